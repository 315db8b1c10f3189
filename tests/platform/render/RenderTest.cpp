/*
 * Draws small scenes and compares single pixels, error texts and console lines with what is
 * expected. Most tests share a temporary content folder with a two-coloured picture, an atlas and
 * a shader, and an engine with a screen of 100 x 100 pixels. Show and Make put template text into
 * the scene, and Pixel or Capture then draws it. Pixel coordinates count from the bottom left,
 * whereas a Bitmap has its first row at the top, so the same y means different places in the two.
 */
#include "base/Files.h"
#include "platform/canvas/RawImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Host.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CanvasScope.h"
#include "support/HeapBytes.h"

namespace Tests {
namespace {

using namespace Engine;

constexpr ByteColor Red{255, 0, 0, 255};
constexpr ByteColor Green{0, 255, 0, 255};
constexpr ByteColor Blue{0, 0, 255, 255};

// Pass 0 paints _Color and pass 1 adds _Added to the green channel. SWAP exchanges red and blue in
// both passes. BROKEN spoils pass 1 alone, so pass 0 of that variant still compiles.
constexpr std::string_view ShaderText = R"(/* {"name": "Test/Flat", "keywords": ["SWAP", "BROKEN"],
    "passes": [{}, {"source": "One", "destination": "One"}]} */
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 _ViewProjection;
void main() { gl_Position = _ViewProjection * vec4(position, 1.0); }
#else
uniform vec4 _Color;
uniform float _Added;
out vec4 pixel;
void main() {
    pixel = PASS == 0 ? _Color : vec4(0.0, _Added, 0.0, 0.0);
#if defined SWAP
    pixel = pixel.bgra;
#elif defined BROKEN && PASS == 1
    nonsense;
#endif
}
#endif
)";

/// 8 pixels square, red above and green below.
Base::Bytes FlagPng() {
    Bitmap pixels(8, 8);
    // i runs through the picture row by row: 0 to 31 are rows 0 to 3 and set the red channel, 32
    // to 63 are rows 4 to 7 and set the green one. Channel 3 is the alpha, full everywhere.
    for (int i = 0; i < 64; ++i) pixels.At(i % 8, i / 8)[i < 32 ? 0 : 1] = pixels.At(i % 8, i / 8)[3] = 255;
    return pixels.EncodePng();
}

struct Content {
    Content() {
        folder.Write("Flag.png", Base::AsText(FlagPng()));
        folder.Write("Flat.shader", ShaderText);
        // Rectangles in an atlas count from the bottom, so "low" is the green half and "high" the
        // red one. At one pixel per unit each sprite is 8 units wide and 4 high.
        folder.Write("Halves.atlas", R"({"texture": "asset:Flag.png", "sprites": [
            {"name": "low", "rect": [0, 0, 8, 4], "pixelsPerUnit": 1}, {"name": "high", "rect": [0, 4, 8, 4], "pixelsPerUnit": 1}]})");
    }
    TempFolder folder;
};

// Content stands before CanvasScope among the bases because the engine is started with the path of
// its folder, which has to exist by then.
struct RenderTest : testing::Test, Content, CanvasScope {
    RenderTest() : CanvasScope({.contentPaths = {folder.Path()}, .screenSize = {100, 100}}) {}

    Base::Ref<RawImage> ShowRawImage() {
        return Show(R"({"components": [{"type": "Engine.RawImage"}]})")->GetComponent<RawImage>();
    }
};

TEST_F(RenderTest, AnImageFileIsDrawnUprightAndTheFrameIsSavedUpright) {
    Show(R"({"components": [{"type": "Engine.Image", "mSprite": "asset:Flag.png"}]})");
    Capture();
    Display().SavePng(folder / "frame.png");
    const auto saved = Bitmap::Decode(Base::ReadFile(folder / "frame.png"));
    // In the saved file y = 10 is near the top, where the flag is red.
    EXPECT_THAT(saved.At(50, 10).first(4), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(saved.At(50, 90).first(4), ElementsAre(0, 255, 0, 255));
}

TEST_F(RenderTest, AnImageFileIsDrawnAgainByAnotherDisplay) {
    Show(R"({"components": [{"type": "Engine.Image", "mSprite": "asset:Flag.png"}]})");
    Capture();
    // The next Pixel needs a new display, so whatever the first one held of the picture has to be
    // made again.
    CloseDisplay();
    EXPECT_EQ(Pixel(50, 90), Red);
}

TEST_F(RenderTest, APictureDecodedAheadGivesTheSamePixelsOrTheSameError) {
    const auto png = FlagPng();
    const auto broken = Base::ToBytes("\x89PNG broken");
    // Taken before any BitmapAhead exists, so this is the plain decoder's error, to compare with
    // the later one.
    const auto error = ErrorOf<Base::FormatError>([&] { Bitmap::Decode(broken); });
    const BitmapAhead aheadOfPixels(png);
    const BitmapAhead aheadOfError(broken);
    // Never asked for, so this covers giving up work whose result, here an error, nobody takes.
    const BitmapAhead neverTaken(Base::ToBytes("\xFF\xD8 not asked for"));
    EXPECT_THAT(Bitmap::Decode(png).At(0, 7).first(4), ElementsAre(0, 255, 0, 255));
    EXPECT_EQ(ErrorOf<Base::FormatError>([&] { Bitmap::Decode(broken); }), error);

    // A template's pictures are decoded ahead of it, and the one that is broken is still refused by name.
    const auto text = R"({"components": [{"type": "Engine.Image", "mSprite": "asset:Flag.png"}]})";
    // The first 50 bytes still look like a PNG, so the refusal comes from decoding and not from
    // the check of the file type.
    folder.Write("Flag.png", Base::AsText(png).substr(0, 50));
    EXPECT_THAT(ErrorOf<Base::FormatError>([&] { Show(text); }),
                testing::AllOf(HasSubstr("Test.template: Flag.png"), HasSubstr("corrupt")));
    folder.Write("Flag.png", Base::AsText(png));
    Show(text);
    EXPECT_EQ(Pixel(50, 90), Red);
}

TEST_F(RenderTest, AMultisamplingCameraSoftensEdgesOverWhatAnEarlierCameraDrew) {
    Display(4);
    // This camera draws no layers and only fills the screen with blue. The second one clears depth
    // alone, so the blue must survive under its picture.
    Make(R"({"components": [{"type": "Engine.Camera", "mBackground": "#00f", "mLayers": 0}]})");
    // Half a height of 50 around the point (50, 50) shows 0 to 100 units on 100 pixels, so one
    // unit is one pixel.
    const auto camera = Make(R"({"position": [50, 50, -5], "components": [{"type": "Engine.Camera", "mOrder": 1,
        "mClearing": "Depth", "mIsOrthographic": true, "mHalfHeight": 50}]})")
                            ->GetComponent<Camera>();
    const auto mesh = std::make_shared<Mesh>();
    // The right edge at 50.4 covers four tenths of the pixel column 50.
    mesh->Edit().AddQuad({0, 0, 50.4f, 100}, Red.ToColor(), {});
    SceneObject::Create()->AddComponent<SkinnedRenderer>()->SetMesh(mesh);

    EXPECT_EQ(Pixel(49, 50), Red);
    EXPECT_EQ(Pixel(51, 50), Blue);
    // Full coverage would give 255, and 0.4 of it is about 102. The wide margin allows for the few
    // samples: one of four gives 64, two give 128.
    EXPECT_NEAR(Pixel(50, 50).r, 100, 50);
    camera->SetAllowsMultisampling(false);
    // Without multisampling only the pixel's centre counts. It lies at 50.5, just beyond the edge
    // at 50.4, so the pixel stays blue.
    EXPECT_EQ(Pixel(50, 50), Blue);
}

TEST_F(RenderTest, FindingTheDefaultShaderReadsNoOther) {
    // A shader file that cannot be read would leave a line in the console if the search opened it.
    folder.Write("Flat.shader", "broken");
    EXPECT_TRUE(Shader::Find("Sprite/Default"));
    EXPECT_THAT(TakeConsole(), IsEmpty());
}

TEST_F(RenderTest, BrokenFilesAreRefusedByName) {
    const std::string png(Base::AsText(FlagPng()));
    // Each case holds a path, the file's content and a part of the expected reason. The path must
    // appear in the message as well.
    const std::array<std::string, 3> cases[] = {
        {"a.png", "GIF89a", "not a readable PNG or JPEG"},
        {"b.png", png.substr(0, 50), "corrupt"},
        {"c.png", std::string(png).replace(18, 1, "\x40"), "16392 x 8 pixels"},
        {"d.sprite", R"({"texture": "asset:Flag.png", "rect": [4, 4, 8, 8]})", "within its texture"},
        {"e.sprite", R"({"texture": "asset:Flag.png", "border": [5, 0, 5, 0]})", "border"},
        {"f.atlas", R"({"sprites": [{}]})", "needs a texture"},
        {"g.mesh", R"({"positions": [[0, 0, 0]], "subMeshes": [[0, 0, 1]]})", "not there"},
        {"h.shader", "void main() {}", "header"},
        {"i.material", R"({"shader": "Nowhere"})", "no shader 'Nowhere'"},
        {"j.shadervariants", R"({"variants": [{}]})", "needs a shader"}};
    for (const auto& [path, content, reason] : cases) {
        EXPECT_THAT(ErrorOf<Base::FormatError>([&] { Parse<Asset>(content, path); }),
                    testing::AllOf(HasSubstr(path), HasSubstr(reason)));
    }
}

TEST_F(RenderTest, AMaterialDrawsEachPassOfItsVariantAndABrokenOneIsOneError) {
    const auto material = Parse<Material>(
        R"({"shader": "Test/Flat", "keywords": ["SWAP"], "properties": {"_Color": "#f00", "_Added": 1}})",
        "a.material");
    ShowRawImage()->SetMaterial(material);
    // SWAP turns the red of pass 0 into blue and leaves the green of pass 1 alone. Added together
    // they give full green and blue.
    EXPECT_EQ(Pixel(50, 50), (ByteColor{0, 255, 255, 255}));

    material->SetKeyword("SWAP", false);
    material->SetKeyword("BROKEN", true);
    // Several frames are drawn with the broken variant, yet the console may hold only one error.
    RunFrames(2);
    // The pass that failed to compile is left out, so only the red of pass 0 remains.
    EXPECT_EQ(Pixel(50, 50), Red);
    // The "0:16" is the line of "nonsense" in the shader file, counted with the header, so the
    // compiler's messages fit the file as written.
    EXPECT_THAT(TakeConsole(), ElementsAre(testing::ContainsRegex("Pass 1 of the shader 'Test/Flat'.*0:16.*nonsense")));
}

TEST_F(RenderTest, WarmingUpCompilesTheListedVariants) {
    const auto collection = Parse<ShaderVariantCollection>(
        R"({"variants": [{"shader": "asset:Flat.shader"}, {"shader": "asset:Flat.shader", "keywords": ["SWAP"]}]})",
        "all.shadervariants");
    const auto shader = Shader::Find("Test/Flat");
    collection->WarmUp();
    // There is no display yet and so nothing to compile with. The call has to do nothing rather
    // than fail, and must still work later.
    EXPECT_EQ(shader->CompiledCount(), 0);
    Display();
    collection->WarmUp();
    // Two variants with two passes each.
    EXPECT_EQ(shader->CompiledCount(), 4);

    Shader::WarmUpAll();
    // The remaining variant is BROKEN. Its pass 0 compiles and its pass 1 does not, so the count
    // rises by one and one error is reported.
    EXPECT_EQ(shader->CompiledCount(), 5);
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("Test/Flat")));
}

TEST_F(RenderTest, ACameraDrawsItsLayersInOrderToTheScreenOrATarget) {
    const auto camera =
        Make(R"({"position": [0, 0, -10], "components": [{"type": "Engine.Camera", "mBackground": "#00f"}]})")
            ->GetComponent<Camera>();
    // The red sprite is nearer to the camera; the green one is one unit behind it, moved up and to
    // the right, and on another layer.
    const auto near =
        Make(R"({"components": [{"type": "Engine.SpriteRenderer", "mSprite": "asset:Halves.atlas#high"}]})");
    const auto far = Make(R"({"position": [2, 2, 1], "layer": "UI",
        "components": [{"type": "Engine.SpriteRenderer", "mSprite": "asset:Halves.atlas#low"}]})");
    const auto frame = Capture();
    // The three points are where both sprites overlap, where only the green one is, and where
    // there is background alone.
    EXPECT_EQ(PixelOf(frame, 55, 58), Red);
    EXPECT_EQ(PixelOf(frame, 90, 72), Green);
    EXPECT_EQ(PixelOf(frame, 10, 72), Blue);

    // A higher sorting order outweighs the distance, so the sprite behind now covers the one in
    // front.
    far->GetComponent<Renderer>()->SetSortingOrder(1);
    EXPECT_EQ(Pixel(55, 58), Green);

    // Leaves out the UI layer and with it the green sprite.
    camera->SetLayers(1 << Layers::Default);
    // Half a height of 4 shows y from -4 to 4. Moved up by 2, the red sprite, 4 units high, fills
    // 0 to 4, which is the upper half of the target.
    camera->SetOrthographic(4);
    camera->SetTarget(std::make_shared<RenderTarget>(32, 32));
    near->Transform().SetLocalPosition({0, 2, 0});
    ShowRawImage()->SetTexture(camera->Target());
    // The target is shown the right way up: red above and the blue background below.
    EXPECT_EQ(Pixel(55, 75), Red);
    EXPECT_EQ(Pixel(55, 25), Blue);
}

TEST_F(RenderTest, OnlyWebAndStoreAddressesAreOpened) {
    Trace opened;
    const Base::Object listener;
    Host::UrlOpened().Add({&listener, [&](const std::string& url) { opened.push_back(url); }});
    // The last three stand for a local file with its scheme in capitals, a plain path and an
    // address that starts like a program's option. Each leaves one line in the console.
    for (const auto* url : {"https://example.com/a?b", "market://details", "FILE:///etc/passwd", "/bin/sh", "-x://"}) {
        Host::OpenUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/a?b", "market://details"));
    EXPECT_EQ(TakeConsole().size(), 3);
}

TEST_F(RenderTest, AMachineWithoutGlGivesOneErrorAndMayTryAgain) {
    {
        // The variables are set only within this block. After it the libraries can be found again,
        // so the failed attempt must not have left anything that stops a second one.
        EnvironmentScope environment;
        environment.Set("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so");
        environment.Set("SDL_VIDEO_GL_DRIVER", "/nowhere/libGL.so");
        EXPECT_THAT(ErrorOf([&] { Display(); }), HasSubstr("this machine has no OpenGL ES 3.0"));
    }
    ShowRawImage();
    EXPECT_EQ(Pixel(50, 50), ByteColor());
}

// The driver keeps the memory of the longest queue of frames that it was given, so the loop must not outpace it.
TEST(DriverQueueTest, FramesThatOutpaceTheDriverLeaveItsMemoryLevel) {
    CanvasScope engine({.screenSize = {1280, 720}});
    // Ten half-transparent layers over the whole screen make each frame costly to draw but cheap
    // to submit, so the loop could easily run ahead.
    for (int layer = 0; layer < 10; ++layer) {
        engine.Show(R"({"components": [{"type": "Engine.RawImage", "mColor": "#f008"},
            {"type": "Engine.RectTransform", "mAnchors": "Fill"}]})");
    }
    engine.Capture();
    // The first frames may still fill buffers and caches, so they are run before the memory is
    // measured.
    engine.RunFrames(20);
    const auto before = static_cast<std::ptrdiff_t>(HeapBytes());
    engine.RunFrames(150);
    // The values are signed because the heap may also shrink, and an unsigned difference would
    // then wrap round. The limit is 2 MiB over 150 frames, about 14 KB a frame, so even a small
    // amount kept per frame is noticed.
    EXPECT_LT(static_cast<std::ptrdiff_t>(HeapBytes()) - before, 2 << 20);
}

}  // namespace
}  // namespace Tests
