/*
 * Puts mirrored images, gradients and shrinking text on squares of 100 units and compares pixels,
 * vertices and sizes with fixed values. ShowSquare makes the object, and VerticesOf updates the
 * canvases before it reads the mesh. Two tests hand vertices straight to the effect instead, so
 * that its rounding shows in exact numbers.
 */
#include "visual/VisualFixture.h"
#include "visual/ui_extensions/ColorText.h"
#include "visual/ui_extensions/MirrorImage.h"
#include "visual/ui_extensions/MirrorRawImage.h"
#include "visual/ui_extensions/ShrinkText.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Visual;

struct MeshEffectsTest : VisualFixture {
    template <class T>
    Base::Ref<T> ShowSquare() {
        return Show(R"({"components": [{"type": "Engine.RectTransform", "mSizeDelta": [100, 100]}]})")
            ->AddComponent<T>();
    }

    static std::span<const Vertex> VerticesOf(const Graphic& graphic) {
        // Brings pending changes into the mesh first. The span owns nothing, so read it before the
        // mesh is built again.
        Canvas::UpdateAll();
        return graphic.CanvasRenderer().Mesh().Vertices();
    }

    /// 8 pixels square and black, but for a red top left quarter.
    static std::shared_ptr<Texture> Corner() {
        Bitmap pixels(8, 8);
        for (int i = 0; i < 64; ++i) pixels.At(i % 8, i / 8)[3] = 255;
        // These 16 steps cover x and y from 0 to 3: i = 6 is x 2, y 1.
        for (int i = 0; i < 16; ++i) pixels.At(i % 4, i / 4)[0] = 255;
        return std::make_shared<Texture>(std::move(pixels));
    }
};

TEST_F(MeshEffectsTest, BothMirrorsRepeatThePictureInTheCornersOfTheirType) {
    const auto image = ShowSquare<Image>();
    image->SetSprite(std::make_shared<Sprite>(Corner()));
    const auto raw = ShowSquare<RawImage>();
    raw->SetTexture(Corner());
    const Base::Ref<MirrorModifier> mirrors[] = {raw->Owner().AddComponent<MirrorRawImage>(),
                                                 image->Owner().AddComponent<MirrorImage>()};
    // Corners go top left, top right, bottom left, bottom right, with y growing upwards. A quad
    // takes 6 vertices, so two copies make 12 and four make 24.
    const std::tuple<MirrorType, std::size_t, std::array<int, 4>> cases[] = {
        {MirrorType::HORIZONTAL, 12, {255, 255, 0, 0}},
        {MirrorType::VERTICAL, 12, {255, 0, 255, 0}},
        {MirrorType::ALL, 24, {255, 255, 255, 255}}};
    for (const auto& mirror : mirrors) {
        for (const auto& [type, count, corners] : cases) {
            mirror->SetMirrorType(type);
            const auto frame = Capture();
            const auto red = [&](int x, int y) -> int { return PixelOf(frame, x, y).r; };
            EXPECT_EQ((std::array{red(55, 145), red(145, 145), red(55, 55), red(145, 55)}), corners);
            EXPECT_EQ(red(100, 100), 0);
            EXPECT_EQ(VerticesOf(*mirror->Graphic()).size(), count);
        }
        // Both squares lie in the same place, so the finished one must not show in the next one's
        // frames.
        mirror->Owner().SetActive(false);
    }

    image->RectTransform().SetAnchors(FillParent);
    // The loop ended with ALL, which doubles the 8 pixels both ways, whatever the stretched
    // anchors say. VERTICAL, below, doubles the height alone.
    mirrors[1].As<MirrorImage>()->SetNativeSize();
    EXPECT_EQ(image->RectTransform().Size(), Vector2(16, 16));
    mirrors[0]->SetMirrorType(MirrorType::VERTICAL);
    mirrors[0].As<MirrorRawImage>()->SetNativeSize();
    EXPECT_EQ(raw->RectTransform().Size(), Vector2(8, 16));
}

TEST_F(MeshEffectsTest, AnImageIsSqueezedToWholeUnitsAndLosesTheTrianglesThatCollapse) {
    SimpleMirror mirror;
    mirror.Init(MirrorType::HORIZONTAL, ShowSquare<Image>());
    // In the left half x becomes (x - 50) / 2, rounded: 25.3 gives -12 and 55 gives 2; the
    // reflection adds 12 and -2. In the first triangle 10 and 10.2 both end at -20, and the third
    // has two equal corners, so both are dropped.
    MirrorUtil::Vertices vertices{{{10, 0, 0}},  {{10.2f, 0, 0}}, {{0, 9, 0}}, {{25.3f, 0, 0}}, {{55, 5, 0}},
                                  {{-50, 9, 0}}, {{1, 1, 0}},     {{1, 1, 0}}, {{30, 3, 0}}};
    mirror.Draw(vertices);
    std::vector<float> xs;
    for (const auto& vertex : vertices) xs.push_back(vertex.position.x);
    EXPECT_THAT(xs, ElementsAre(-12, 2, -50, 12, -2, 50));
    EXPECT_THAT(ErrorOf<std::out_of_range>([&] { MirrorUtil::MirrorVertex({}, vertices, MirrorType{3}); }),
                HasSubstr("mirrorType"));
}

TEST_F(MeshEffectsTest, TheGradientRunsFromEndToStartAndTruncates) {
    const auto gradient = ShowSquare<Image>()->Owner().AddComponent<ColorText>();
    // Reds run from the lowest vertex to the highest. The middle is 0.5 * 255 = 127.5, cut to 127;
    // an offset of 0.25 leaves 0.25 * 255 = 63.75, cut to 63. Shares outside 0 to 1 are clamped.
    // The horizontal case has vertices of equal x, and expects the start colour.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"{}", {0, 127, 255}},
        {R"({"Offset": 0.25})", {0, 63, 191}},
        {R"({"Offset": -1.5})", {255, 255, 255}},
        {R"({"Offset": 1.5, "EndColor": "#100000"})", {16, 16, 16}},
        {R"({"GradientType": "Horizontal", "StartColor": "#200000"})", {32, 32, 32}}};
    for (const auto& [fields, reds] : cases) {
        Set(*gradient, fields);
        MeshBuilder mesh;
        mesh.AddTriangleList({{Vertex{{0, -20, 0}}, Vertex{{0, 0, 0}}, Vertex{{0, 20, 0}}}});
        gradient->ModifyMesh(mesh);
        const auto vertices = mesh.Vertices();
        EXPECT_EQ((std::array<int, 3>{vertices[0].color.r, vertices[1].color.r, vertices[2].color.r}), reds) << fields;
    }
}

TEST_F(MeshEffectsTest, AShrinkingTextTakesTheLargestSizeThatShowsAllOfIt) {
    const auto text = ShowSquare<ShrinkText>();
    text->SetTruncates(true);
    text->SetContent("<b>東南</b>西北白發中一");
    const auto layout = [&](bool bestFit, int min, int max) {
        text->SetBestFit(bestFit, min, max);
        const auto glyphs = static_cast<int>(VerticesOf(*text).size() / 4);
        return std::array{glyphs, text->VisibleLines(), static_cast<int>(text->Lines().Size().x + 0.5f)};
    };
    // Each glyph is as wide as the font size, so at 25 four of them fill a line of 100. At 30 a
    // line holds three, and two glyphs are cut. A minimum of 12 wins over a maximum of 5: 8 * 12 =
    // 96, on one line.
    EXPECT_THAT(layout(true, 10, 40), ElementsAre(8, 2, 100));
    EXPECT_THAT(layout(true, 30, 40), ElementsAre(6, 2, 90));
    EXPECT_THAT(layout(true, 12, 5), ElementsAre(8, 1, 96));
    EXPECT_THAT(layout(false, 10, 40), ElementsAre(8, 2, 96));
    text->SetContent("");
    EXPECT_THAT(layout(true, 10, 40), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace Tests
