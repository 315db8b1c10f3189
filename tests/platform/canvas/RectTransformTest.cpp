/*
 * Checks where rectangles end up on a screen of 400 by 200 pixels, when placed by anchors and
 * offsets, through the plain transform, or by a layout. Objects come from JSON and are found again
 * by name, and the bounds are compared in screen pixels, with y running upwards. Anchored
 * rectangles are read at once after a change, while layouts need a frame or an explicit rebuild
 * before their results can be read.
 */
#include "platform/canvas/RectTransform.h"

#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "support/CanvasScope.h"

namespace Tests {
namespace {

using namespace Engine;

struct RectTransformTest : testing::Test, CanvasScope {
    RectTransformTest() : CanvasScope({.screenSize = {400, 200}}) {}

    static RectTransform& RectOf(std::string_view name) {
        return *SceneObject::Find(name)->GetComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, AnchorsOffsetsAndTheTransformAgree) {
    Show(R"({"name": "bar", "components": [{"type": "Engine.RectTransform", "mAnchors": "FillTop", "mPivot": [0.5, 1],
            "mSizeDelta": [-20, 50]}],
        "children": [{"name": "icon", "components": [{"type": "Engine.RectTransform", "mAnchors": "Right",
            "mAnchoredPosition": [-20, 0], "mSizeDelta": [20, 20]}]}]})");
    auto& bar = RectOf("bar");
    auto& icon = RectOf("icon");
    // The anchors stretch along the top edge, so the size is relative to the parent in width: 400
    // - 20 = 380, centred from x = 10. The pivot at the top hangs the 50 pixels below 200.
    EXPECT_EQ(bar.ScreenBounds(), (Rect{10, 150, 380, 50}));
    // Anchored to the middle of the right edge of the bar, at (390, 175). Its centre is 20 to the
    // left of that, at 370, so it starts at 360.
    EXPECT_EQ(icon.ScreenBounds(), (Rect{360, 165, 20, 20}));

    // Moves only the right edge, to 400 - 100 = 300, while the left one stays at 10. The icon
    // follows its anchor: 300 - 20 - 10 = 270.
    bar.SetOffsetMax({-100, 0});
    EXPECT_EQ(bar.ScreenBounds(), (Rect{10, 150, 290, 50}));
    EXPECT_EQ(icon.ScreenBounds().x, 270);

    // A move through the transform has to reach the anchored position: (-20, 0) becomes (-25, 3).
    // Narrowing the bar afterwards moves the anchor, but the distance from it must stay.
    icon.Transform().SetLocalPosition(icon.Transform().LocalPosition() + Vector3(-5, 3, 0));
    bar.SetAnchors({bar.Anchors().min, {0.5f, 1}});
    EXPECT_EQ(icon.AnchoredPosition(), Vector2(-25, 3));

    // The copy keeps its distance from the anchor rather than its place on the screen, although
    // its new parent is much larger.
    const auto copy = Instantiate(icon.Owner(), {.parent = Root().Transform()});
    EXPECT_EQ(copy->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-25, 3));

    const auto before = icon.ScreenBounds();
    // Here the opposite holds: the place on the screen stays, and the distance from the new anchor
    // has to be worked out from it.
    icon.Transform().SetParent(Root().Transform(), Keep::WorldPlacement);
    EXPECT_EQ(icon.ScreenBounds(), before);
}

TEST_F(RectTransformTest, AWindowMadeInactiveAndPlacedLaterFillsItsParent) {
    const auto window = Make(R"({"name": "window", "active": false, "position": [7, 7, 0],
        "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}],
        "children": [{"name": "corner", "components": [{"type": "Engine.RectTransform", "mAnchors": "TopLeft"}]}]})");
    const auto rect = window->GetComponent<RectTransform>();
    // Everything from here to the activation happens while the window is inactive. The stale
    // position of 7, 7 and the anchors set late must leave no trace in the final bounds.
    window->Transform().SetParent(Root().Transform());
    window->Transform().SetLocalPosition({0, 0, 0});
    rect->SetAnchors(FillParent);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    window->SetActive(true);
    RunFrame();
    EXPECT_EQ(rect->ScreenBounds(), (Rect{0, 0, 400, 200}));
    // The child was never touched, so it has to pick up the new size of its parent: the top left
    // corner is at y = 200.
    EXPECT_EQ(RectOf("corner").ScreenBounds().Min(), Vector2(0, 200));
}

TEST_F(RectTransformTest, ARowLinesUpItsActiveChildren) {
    const auto row = Show(R"({"components": [{"type": "Engine.LayoutGroup", "mIsHorizontal": true, "mSpacing": 10,
            "mAlignment": "Bottom", "mPadding": {"bottom": 5}}], "children": [
        {"name": "a", "components": [{"type": "Engine.RectTransform", "mSizeDelta": [100, 40]}]},
        {"name": "b", "components": [{"type": "Engine.RectTransform", "mSizeDelta": [50, 20], "mPivot": [0, 0]}]}]})");
    // Lays the row out at once, without a frame. The children and their gap need 100 + 10 + 50 =
    // 160 pixels, so the row starts at (400 - 160) / 2 = 120 and the second child at 120 + 100 +
    // 10 = 230. Its different pivot must not shift it.
    Layout::RebuildNow(*row->GetComponent<RectTransform>());
    EXPECT_EQ(RectOf("a").ScreenBounds(), (Rect{120, 5, 100, 40}));
    EXPECT_EQ(RectOf("b").ScreenBounds(), (Rect{230, 5, 50, 20}));

    RunFrame();
    RectOf("a").Owner().SetActive(false);
    RunFrame();
    // An inactive child takes neither room nor spacing, so the other stands alone in the middle:
    // (400 - 50) / 2 = 175.
    EXPECT_EQ(RectOf("b").ScreenBounds().x, 175);
}

TEST_F(RectTransformTest, AFittedColumnGrowsWithItsWrappedText) {
    const auto column =
        Show(R"({"name": "column", "components": [{"type": "Engine.RectTransform", "mSizeDelta": [100, 0]},
            {"type": "Engine.LayoutGroup", "mSizesChildren": true, "mStretchesAcross": true}, {"type": "Engine.SizeFitter"}],
        "children": [{"components": [{"type": "Engine.Text", "mContent": "東", "mFontSize": 20}]},
            {"name": "footer", "components": [{"type": "Engine.RectTransform", "mSizeDelta": [0, 30]}]}]})");
    const auto text = column->GetComponentInTree<Text>();
    RunFrame();
    // Measured from a single line instead of being written as a number, so the test does not
    // depend on the metrics of the font.
    const float lineHeight = text->Lines().Size().y;
    EXPECT_NEAR(RectOf("column").Size().y, lineHeight + 30, 0.01);

    // Seven characters of 20 pixels do not fit into a width of 100, so the text takes a second
    // line. A single frame has to be enough for the width to wrap the text, the text to give its
    // height, and the column to grow around it.
    text->SetContent("東南西北白發中");
    RunFrame();
    EXPECT_EQ(text->Lines().LineCount(), 2);
    EXPECT_NEAR(RectOf("column").Size().y, 2 * lineHeight + 30, 0.01);
    // The footer is the last child and must move down with the growth, to stay on the lower edge
    // of the column.
    EXPECT_NEAR(RectOf("footer").ScreenBounds().y, RectOf("column").ScreenBounds().y, 0.01);
}

}  // namespace
}  // namespace Tests
