/*
 * Builds small canvases from JSON and checks what they draw, what a pointer would hit and how much
 * work a frame takes. Most tests change a component, let a new frame be drawn and compare single
 * pixels with known colours. Others read the mesh or the screen bounds directly, where a pixel
 * would not show the cause. Screen coordinates start at the bottom left, while the rows of a
 * bitmap start at the top.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "support/CanvasScope.h"

namespace Tests {
namespace {

using namespace Engine;

constexpr ByteColor Black{0, 0, 0, 255};
constexpr ByteColor Red{255, 0, 0, 255};
constexpr ByteColor Green{0, 255, 0, 255};
constexpr ByteColor Blue{0, 0, 255, 255};

/// 12 pixels square: a green middle in a red rim of 4, whose top left corner is blue.
std::shared_ptr<Sprite> FramedSprite() {
    // Integer division splits each side into three bands of 4 pixels, and only band 1 in both
    // directions is green. Row 0 is the top, so the blue corner shows at a high y on screen.
    Bitmap pixels(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const auto color = x / 4 == 1 && y / 4 == 1 ? Green : x < 4 && y < 4 ? Blue : Red;
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixels.At(x, y).begin());
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(pixels), SpriteShape{.border = Vector4(4)});
}

// Leaves the mesh as it is and only counts how often it is built.
struct RebuildCounter final : MeshModifier {
    void ModifyMesh(MeshBuilder&) override { ++count; }
    int count = 0;
};

struct CanvasTest : testing::Test, CanvasScope {
    CanvasTest() : CanvasScope({.screenSize = {200, 100}}) {}

    Base::Ref<Image> ShowImage() {
        return Show(R"({"components": [{"type": "Engine.Image"}]})")->GetComponent<Image>();
    }
};

TEST_F(CanvasTest, DrawsAndHitsInTheOrderOfCanvasesAndThenOfTheHierarchy) {
    const auto group = Show(R"({"children": [
        {"name": "red", "components": [{"type": "Engine.Canvas", "mSortingOrder": 5}, {"type": "Engine.Image", "mColor": "#f00"},
            {"type": "Engine.RectTransform", "mSizeDelta": [50, 50]}]},
        {"name": "green", "components": [{"type": "Engine.Image", "mColor": "#0f0"},
            {"type": "Engine.RectTransform", "mSizeDelta": [50, 50]}]}]})");
    // Takes the drawn pixel and the hit together, since the object seen in front must also be the
    // one that gets the pointer.
    const auto front = [&] { return std::pair(Pixel(100, 50), EventSystem::HitTest({100, 50})->Name()); };
    const auto red = group->GetComponentInTree<Canvas>();
    // Both squares cover the middle of the screen. The order 5 of the red canvas has no effect
    // while it does not override the sorting, so the later sibling lies in front.
    EXPECT_EQ(front(), std::pair(Green, std::string("green")));

    red->SetOverrideSorting(true);
    EXPECT_EQ(front(), std::pair(Red, std::string("red")));

    // A canvas of its own, outside the group. Its order 6 beats the 5 of the red one, and its own
    // raycaster makes it answer to hits.
    const auto other = Make(R"({"name": "blue", "components": [{"type": "Engine.Canvas", "mSortingOrder": 6},
        {"type": "Engine.GraphicRaycaster"}, {"type": "Engine.Image", "mColor": "#00f"}]})");
    EXPECT_EQ(front(), std::pair(Blue, std::string("blue")));

    other->GetComponent<Canvas>()->SetEnabled(false);
    red->SetOverrideSorting(false);
    EXPECT_EQ(front(), std::pair(Green, std::string("green")));

    // With the sorting no longer overridden, only the place among the siblings decides, and red is
    // now the last of the two.
    red->Transform().SetSiblingIndex(1);
    EXPECT_EQ(front(), std::pair(Red, std::string("red")));

    // Destroy waits until later in the frame, but still comes before drawing, so the next pixel
    // already shows the empty background.
    group->Destroy();
    EXPECT_EQ(Pixel(100, 50), Black);
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBorderAndATiledOneRepeatsItsMiddle) {
    const auto image = ShowImage();
    image->SetSprite(FramedSprite());
    image->SetType(Image::DrawType::Sliced);
    const auto frame = Capture();
    // The corner keeps its 4 pixels although the image is stretched to 200 by 100: x = 2 and y =
    // 97 lie within 4 of the left and the top edge.
    EXPECT_EQ(PixelOf(frame, 2, 97), Blue);
    EXPECT_EQ(PixelOf(frame, 40, 97), Red);
    EXPECT_EQ(PixelOf(frame, 197, 2), Red);
    EXPECT_EQ(PixelOf(frame, 40, 50), Green);

    image->SetType(Image::DrawType::Tiled);
    EXPECT_EQ(Pixel(5, 5), Green);
    // Only the 4 pixel middle is repeated: 200 / 4 = 50 columns and 100 / 4 = 25 rows of quads
    // with four vertices each. No quad is left over for a border.
    EXPECT_EQ(image->CanvasRenderer().Mesh().Vertices().size(), 4 * 50 * 25);

    // Narrower than its borders together.
    image->RectTransform().SetSize({6, 6});
    RunFrame();
    // The rectangle reaches 3 to either side of its middle, but the two borders would need 8
    // pixels. A vertex beyond 3 would be drawn outside the image.
    for (const auto& vertex : image->CanvasRenderer().Mesh().Vertices()) EXPECT_LE(std::abs(vertex.position.x), 3);
}

TEST_F(CanvasTest, AFilledImageShowsItsShare) {
    using enum Image::FillDirection;
    // Each case has one point just inside the filled share and one just outside. To the right,
    // 0.25 of 200 pixels ends at x = 50, between 48 and 52. The turning fills start at the top
    // middle: 0.7 of a turn is 252 degrees, and clockwise the point (2, 2) lies at about 244 and
    // (2, 48) at about 269.
    const struct {
        Image::FillDirection direction;
        float amount;
        glm::ivec2 shown, hidden;
    } cases[] = {{Right, 0.25f, {48, 50}, {52, 50}}, {Left, 0.25f, {152, 50}, {148, 50}},
                 {Up, 0.5f, {9, 48}, {9, 52}},       {Down, 0.5f, {9, 52}, {9, 48}},
                 {Clockwise, 0.7f, {2, 2}, {2, 48}}, {Anticlockwise, 0.25f, {1, 98}, {102, 98}}};
    const auto image = ShowImage();
    image->SetType(Image::DrawType::Filled);
    for (const auto& [direction, amount, shown, hidden] : cases) {
        image->SetFillDirection(direction);
        image->SetFillAmount(amount);
        EXPECT_EQ(Pixel(shown.x, shown.y), ByteColor()) << Base::EnumName(direction);
        EXPECT_EQ(Pixel(hidden.x, hidden.y), Black) << Base::EnumName(direction);
    }
}

TEST_F(CanvasTest, NestedClipsCutPixelsAndHits) {
    // The outer clip leaves x from 50 to 150 and y from 30 to 70, the inner one x from 80 to 120
    // over the full height. Only the area common to both, 80 to 120 by 30 to 70, may show the red
    // image or be hit.
    const auto outer = Show(R"({"components": [{"type": "Engine.RectClip"},
            {"type": "Engine.RectTransform", "mSizeDelta": [100, 40]}],
        "children": [{"components": [{"type": "Engine.RectClip"}, {"type": "Engine.RectTransform", "mSizeDelta": [40, 100]}],
            "children": [{"components": [{"type": "Engine.RawImage", "mColor": "#f00"},
                {"type": "Engine.RectTransform", "mSizeDelta": [200, 100]}]}]}]})");
    const auto frame = Capture();
    // The lower and left edges belong to the area, the upper and right ones do not: x = 119 is
    // inside and x = 120 is outside.
    for (const auto [x, y, isInside] :
         {std::tuple(80, 30, true), {119, 69, true}, {79, 50, false}, {120, 50, false}, {100, 70, false}}) {
        EXPECT_EQ(PixelOf(frame, x, y), isInside ? Red : Black) << x << ", " << y;
        EXPECT_EQ(static_cast<bool>(EventSystem::HitTest({x, y})), isInside) << x << ", " << y;
    }
    // A height of 60 moves the upper edge of the outer clip from 70 to 80, so a point that was cut
    // off before now shows.
    outer->GetComponent<RectTransform>()->SetSizeDelta({100, 60});
    EXPECT_EQ(Pixel(100, 70), Red);
}

TEST_F(CanvasTest, TheScalerFollowsTheScreen) {
    const auto image = Show(R"({"components": [{"type": "Engine.Image"},
        {"type": "Engine.RectTransform", "mAnchors": "TopRight", "mPivot": [1, 1], "mSizeDelta": [10, 10]}]})");
    const auto rect = image->GetComponent<RectTransform>();
    const auto scaler = Root().AddComponent<CanvasScaler>();
    scaler->SetDesignSize({100, 100});
    // The width alone decides at first: 200 / 100 = 2, so the 10 unit square covers 20 pixels and
    // starts at 200 - 20 = 180.
    EXPECT_EQ(rect->ScreenBounds(), (Rect{180, 80, 20, 20}));
    EXPECT_EQ(Pixel(181, 81), ByteColor());

    // Now the height alone decides: 300 / 100 = 3, which gives 30 pixels starting at 370 and 270.
    // The pixel is read first, as this draws a frame with the new screen size before the bounds
    // are asked for.
    scaler->SetHeightWeight(1);
    Application::SetScreenSize({400, 300});
    EXPECT_EQ(Pixel(371, 271), ByteColor());
    EXPECT_EQ(rect->ScreenBounds(), (Rect{370, 270, 30, 30}));
}

TEST_F(CanvasTest, ARootCoversTheScreenWhereverItsParentStands) {
    const auto rect = ShowImage()->Owner().GetComponent<RectTransform>();
    auto& holder = SceneObject::Create("Holder")->Transform();
    Root().Transform().SetParent(holder);
    holder.SetLocalScale({0.5f, 0.25f, 1});
    holder.SetLocalPosition({30, 10, 0});
    RunFrame();
    // The scale and the offset of the holder are cancelled out for the root, so its contents still
    // fill the whole screen.
    EXPECT_EQ(rect->ScreenBounds(), (Rect{0, 0, 200, 100}));
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuiltAndOneTextureIsOneDrawCall) {
    const auto sprite = FramedSprite();
    std::vector<Base::Ref<RebuildCounter>> counters;
    for (int i = 0; i < 3; ++i) {
        const auto image = ShowImage();
        // Different parts of one shared texture, so the three images can go into a single draw
        // call.
        image->SetSprite(std::make_shared<Sprite>(sprite->Texture(), SpriteShape{.rect = Rect{4.0f * i, 0, 4, 4}}));
        counters.push_back(image->Owner().AddComponent<RebuildCounter>());
    }
    for (int i = 0; i < 2; ++i) {
        counters.push_back(
            Show(R"({"components": [{"type": "Engine.Text", "mContent": "0"}]})")->AddComponent<RebuildCounter>());
    }
    Capture();
    // One call for the three images and one for the two texts, which share the texture of the
    // font.
    EXPECT_EQ(Display().DrawCallsOfLastFrame(), 2);

    // Moving an image and setting a text to what it already says must not rebuild a mesh. Only the
    // last text really changes, so only its count rises to 2, and it stays there over three
    // frames.
    counters[0]->Transform().SetLocalPosition({5, 0, 0});
    counters[3]->Owner().GetComponent<Text>()->SetContent("0");
    counters[4]->Owner().GetComponent<Text>()->SetContent("1");
    RunFrames(3);
    std::vector<int> counts;
    for (const auto& counter : counters) counts.push_back(counter->count);
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1, 2));
}

}  // namespace
}  // namespace Tests
