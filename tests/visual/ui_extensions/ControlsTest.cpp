/*
 * Tests small interface controls by real pointer input and by the layout that results. ShowControl
 * puts the component under test on a square from 50 to 150 on both axes, together with a caster
 * that receives the pointer. Expected positions and scales follow from the sizes written in each
 * test, so changing a size means working out its numbers again.
 */
#include "platform/canvas/CanvasRenderer.h"
#include "visual/VisualFixture.h"
#include "visual/ui_extensions/BattlePermitFollowContent.h"
#include "visual/ui_extensions/DoubleClickButton.h"
#include "visual/ui_extensions/LayoutGroupChildFitter.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Visual;
using enum PointerInput::Action;

struct ControlsTest : VisualFixture {
    /// 100 units square in the middle of the screen.
    Base::Ref<SceneObject> ShowControl(std::string_view component) {
        return Show(Base::Format(R"({{"name": "Control", "components": [
            {{"type": "Engine.RectTransform", "mSizeDelta": [100, 100]}}, {{"type": "Visual.UIEventCaster"}}, {0}]}})",
                                 component));
    }

    static Base::Ref<SceneObject> AddCell(SceneObject& parent) {
        return Make(R"({"components": [{"type": "Engine.RectTransform", "mSizeDelta": [100, 20]}]})",
                    {.parent = parent.Transform()});
    }
};

TEST_F(ControlsTest, AButtonShrinksWhilePressedAndSpringsBackEvenWhileTimeStands) {
    const auto button = ShowControl(R"({"type": "Engine.Button"}, {"type": "Visual.ButtonAnimationTarget"})");
    const auto scale = [&] { return button->Transform().LocalScale().x; };
    Time::SetScale(0);
    for (const bool leaves : {false, true}) {
        Mouse(Down, {100, 140});
        RunFor(0.32);
        EXPECT_EQ(scale(), 0.95f);
        // 149 is inside the full button, which ends at 150, but outside the shrunk one, which ends
        // at 100 + 50 * 0.95 = 147.5. So the pointer leaves without a release.
        leaves ? Mouse(Move, {100, 149}) : Mouse(Up, {100, 140});
        std::vector<float> scales;
        for (int frame = 0; frame < 31; ++frame) scales.push_back((RunFrame(), scale()));
        EXPECT_NEAR(std::ranges::max(scales), 1.1, 0.01);
        // The first ten frames are left out, since the rise from 0.95 would hide the later dip to
        // 0.98.
        EXPECT_NEAR(*std::min_element(scales.begin() + 10, scales.end()), 0.98, 0.005);
        EXPECT_EQ(scale(), 1);
    }
    // A release after the pointer has left must not start a second bounce.
    Mouse(Up, {100, 149});
    RunFrames(3);
    EXPECT_EQ(scale(), 1);

    Mouse(Down, {100, 100});
    RunFrames(3);
    button->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(scale(), 1);
}

struct Counter final : Component {
    void Count() { ++count; }
    int count = 0;
    // Described, so that the event can find Count by its name.
    BOOST_DESCRIBE_CLASS(Counter, (), (Count), (), ())
};

TEST_F(ControlsTest, EachClickSoonAfterAnotherIsADoubleClickButNeverTheFirst) {
    const auto button = ShowControl(
        R"({"type": "Visual.DoubleClickButton", "m_onDoubleClick": [{"target": "@Control", "message": "Count"}]})");
    const auto counter = button->AddComponent<Counter>();
    int raised = 0;
    button->GetComponent<DoubleClickButton>()->onDoubleClick().Add([&] { ++raised; });
    // The pause before each click, and the total after it. The third click counts with the second,
    // although that one has already completed a double click. A pause of 0.5 is too long.
    for (const auto& [pause, expected] : {std::pair(0.0, 0), {0.3, 1}, {0.3, 2}, {0.5, 2}}) {
        RunFor(pause);
        Tap(*button);
        EXPECT_EQ(raised, expected);
        EXPECT_EQ(counter->count, expected);
    }
}

TEST_F(ControlsTest, AnInvisibleCasterIsDraggedAlong) {
    const auto object = ShowControl(R"({"type": "Visual.UIImageDrag"})");
    Drag({100, 100}, {160, 60});
    EXPECT_EQ(object->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(60, -40));
    EXPECT_THAT(object->GetComponent<CanvasRenderer>()->Mesh().Vertices(), IsEmpty());
}

TEST_F(ControlsTest, ChildrenAreScaledToFitTheirGroup) {
    // Least scale, group width, whether the cells are active, and the expected scale. Three cells
    // of 100 with two gaps of 10 fit into 250 at (250 - 20) / 300 = 0.767. A least scale of 0.8
    // wins over that, -1 leaves the cells at 1, and a wide group does not enlarge them.
    const std::tuple<float, float, bool, float> cases[] = {{0, 250, true, 230.0f / 300},
                                                           {0.8f, 250, true, 0.8f},
                                                           {-1, 250, true, 1},
                                                           {0, 900, true, 1},
                                                           {0, 10, false, 1}};
    for (const auto& [min, width, areActive, scale] : cases) {
        const auto group =
            ShowControl(Base::Format(R"({{"type": "Visual.LayoutGroupChildFitter", "m_minChildSize": {0}}},
            {{"type": "Engine.LayoutGroup", "mIsHorizontal": true, "mSpacing": 10, "mUsesChildScale": true}})",
                                     min));
        group->GetComponent<RectTransform>()->SetSizeDelta({width, 20});
        for (int i = 0; i < 3; ++i) AddCell(*group)->SetActive(areActive);
        RunFrame();
        const auto& last = group->Transform().Child(2);
        EXPECT_FLOAT_EQ(last.LocalScale().x, scale);
        // From the left edge, the last cell's middle is two and a half scaled cells and two gaps
        // away. Half the width is taken off because positions count from the group's middle.
        if (areActive) EXPECT_NEAR(last.LocalPosition().x, 250 * scale + 20 - width / 2, 0.01);

        // The count stays at three, so a cell that joins later must get the same scale.
        group->Transform().Child(0).Owner().DestroyImmediate();
        const auto joined = AddCell(*group);
        joined->SetActive(areActive);
        RunFrame();
        EXPECT_FLOAT_EQ(joined->Transform().LocalScale().x, scale);
    }
}

TEST_F(ControlsTest, AChangeOfSizeLaysTheParentOutAtOnce) {
    const auto group = ShowControl(R"({"type": "Engine.LayoutGroup"})");
    constexpr auto Watched =
        R"({"components": [{"type": "Engine.RectTransform"}, {"type": "Visual.UIRectChangeRebuild"}]})";
    const auto first = Make(Watched, {.parent = group->Transform()});
    const auto second = AddCell(*group);
    first->GetComponent<RectTransform>()->SetSizeDelta({10, 30});
    // No frame has run since the change. The first child is 30 high and the second 20, so its
    // middle is at -30 - 10 = -40.
    EXPECT_EQ(second->GetComponent<RectTransform>()->AnchoredPosition().y, -40);
    // The same change without a parent to lay out must pass quietly.
    Make(Watched)->GetComponent<RectTransform>()->SetSizeDelta({10, 30});
}

TEST_F(ControlsTest, TheStripSpansItsCellsAndFollowsTheScroll) {
    const auto object = Show(R"({"components": [{"type": "Engine.RectTransform", "mAnchoredPosition": [0, 7]},
        {"type": "Visual.BattlePermitFollowContent", "m_bg_img": "@Back", "m_progress_img": "@Fill"}], "children": [
        {"name": "Back", "components": [{"type": "Engine.RectTransform", "mSizeDelta": [1, 12]}]},
        {"name": "Fill", "components": [{"type": "Engine.RectTransform"}]}]})");
    const auto strip = object->GetComponent<BattlePermitFollowContent>();
    strip->SetContentInfo(5, 400, {100, 80}, {20, 0});
    // From the first cell's middle to the last's are four steps of 100 + 20, which makes 480. The
    // height of 12 is that of Back.
    EXPECT_EQ(object->Transform().Child(1).Owner().GetComponent<RectTransform>()->Size(), Vector2(480, 12));
    strip->OnScroll({0.5f, 0});
    // Half of the 480 - 400 = 80 that do not fit moves the strip by -40, and y keeps its 7.
    EXPECT_EQ(strip->RectTransform().AnchoredPosition(), Vector2(-40, 7));
}

}  // namespace
}  // namespace Tests
