/*
 * Sends pointer input to a canvas and checks which listeners hear of it and in what order. The
 * scene is a panel that fills the screen with a button in its middle, covering x from 60 to 140
 * and y from 30 to 70. The listeners write words into one shared trace, which a test takes and
 * thereby empties after each group of steps. Later steps depend on where the earlier ones left the
 * pointer.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Slider.h"
#include "support/CanvasScope.h"

namespace Tests {
namespace {

using namespace Engine;
using enum PointerInput::Action;

struct EventSystemTest : testing::Test, CanvasScope {
    EventSystemTest() : CanvasScope({.screenSize = {200, 100}}) {
        button->Clicked().Add([this] { trace.emplace_back("clicked"); });
    }

    // The scene goes first because its listeners write into the trace, and the members of this
    // class are gone before the base class cleans up.
    ~EventSystemTest() override { Root().DestroyImmediate(); }

    void TracePanel() {
        const auto trigger = panel->AddComponent<EventTrigger>();
        // The position of a name is cast to the kind of event, so this list has to follow the
        // order of EventTrigger::Kind.
        for (int kind = 0; const auto* name : {"enter", "exit", "press", "release", "click", "begin", "drag", "end"}) {
            trigger->On(static_cast<EventTrigger::Kind>(kind++)).Add([=, this](auto&) { trace.emplace_back(name); });
        }
    }
    Trace Take() { return std::exchange(trace, {}); }
    Color Tint() const { return button->Owner().GetComponent<CanvasRenderer>()->Tint(); }

    Trace trace;
    Base::Ref<SceneObject> panel = Show(R"({"components": [{"type": "Engine.Image"}], "children": [
        {"components": [{"type": "Engine.RectTransform", "mSizeDelta": [80, 40]}, {"type": "Engine.Image"},
            {"type": "Engine.Button"}], "children": [{"components": [{"type": "Engine.Image"}]}]}]})");
    Base::Ref<Button> button = panel->GetComponentInTree<Button>();
};

TEST_F(EventSystemTest, AButtonClicksOnlyForAPressAndReleaseOnItself) {
    EXPECT_TRUE(Tap(button->Owner()));
    // Press and release are 60 pixels apart but both on the button, which still makes a click.
    // Nothing above the button listens for drags here.
    Drag({70, 50}, {130, 50});
    EXPECT_THAT(Take(), ElementsAre("clicked", "clicked"));

    // From here to the check no input may click: leaving before the release, entering after the
    // press, a cancelled press, an unusable button and one scaled to nothing.
    Drag({100, 50}, {10, 50});
    Drag({10, 50}, {100, 50});
    Mouse(Down, {100, 50});
    EXPECT_LT(Tint().r, 0.8f);
    Mouse(Cancel, {});
    Mouse(Up, {100, 50});
    button->SetUsable(false);
    Tap({100, 50});
    button->SetUsable(true);
    button->Transform().SetLocalScale({0, 0, 0});
    Tap({100, 50});
    button->Transform().SetLocalScale({1, 1, 1});

    // An image that is fully transparent still takes the pointer from what lies behind it, until
    // it is told not to.
    const auto cover = Show(R"({"components": [{"type": "Engine.Image", "mColor": "#0000"}]})");
    EXPECT_FALSE(Tap(button->Owner()));
    EXPECT_THAT(Take(), IsEmpty());

    cover->GetComponent<Graphic>()->SetReceivesPointer(false);
    Tap({100, 50});
    EXPECT_THAT(Take(), ElementsAre("clicked"));
}

TEST_F(EventSystemTest, EventsComeInOrderAndADragOfThePanelTakesThePressFromTheButton) {
    TracePanel();
    Tap({10, 10});
    EXPECT_THAT(Take(), ElementsAre("enter", "press", "release", "click", "exit"));

    Drag({100, 50}, {104, 50});
    // Four pixels are too few to begin a drag, so the button gets its click. The panel hears that
    // the pointer entered, even over its child, but the press and the click stay with the button.
    EXPECT_THAT(Take(), ElementsAre("enter", "clicked"));

    // The pointer is still over the panel, hence no second "enter". With a drag listener on the
    // panel, this movement within the button becomes a drag and no longer a click, and the button
    // drops its pressed tint.
    Drag({70, 50}, {130, 50}, 2);
    EXPECT_THAT(Take(), ElementsAre("begin", "drag", "drag", "end"));
    EXPECT_GT(Tint().r, 0.8f);
}

TEST_F(EventSystemTest, FingersAreFollowedApart) {
    Pointer::Send({Down, {100, 50}, 1});
    Pointer::Send({Down, {10, 10}, 2});
    // The second finger is released over the button but was pressed on the panel, so it neither
    // clicks nor ends the press of the first.
    Pointer::Send({Up, {100, 50}, 2});
    EXPECT_THAT(Take(), IsEmpty());
    Pointer::Send({Up, {100, 50}, 1});
    EXPECT_THAT(Take(), ElementsAre("clicked"));
}

TEST_F(EventSystemTest, DisablingReleasesThePressAndStopsInput) {
    const auto events = Root().GetComponent<EventSystem>();
    Mouse(Down, {100, 50});
    events->SetEnabled(false);
    EXPECT_EQ(Tint(), Color());
    Tap({100, 50});
    events->SetEnabled(true);
    // The press was dropped with the disabling, so this release has nothing to complete.
    Mouse(Up, {100, 50});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(EventSystemTest, AClickMayDestroyItsWindowAndTheEventSystem) {
    TracePanel();
    Capture();
    // The canvas and its event system vanish in the middle of the click. The panel still gets its
    // "exit", the remaining listener is still called, and the second tap finds nobody to answer.
    button->Clicked().Add([&] { Root().DestroyImmediate(); });
    button->Clicked().Add([&] { trace.emplace_back("second listener"); });
    Tap({100, 50});
    EXPECT_EQ(Pixel(100, 50), (ByteColor{0, 0, 0, 255}));
    Tap({100, 50});
    EXPECT_THAT(Take(), ElementsAre("enter", "clicked", "exit", "second listener"));
}

TEST_F(EventSystemTest, ASliderFollowsThePointerAndMovesItsFill) {
    const auto slider = Show(R"({"components": [{"type": "Engine.Image"},
            {"type": "Engine.RectTransform", "mSizeDelta": [100, 20]},
            {"type": "Engine.Slider", "mMaxValue": 10, "mRoundsValue": true, "mFill": "@fill"}],
        "children": [{"name": "fill", "components": [{"type": "Engine.RectTransform", "mAnchors": "Fill"}]}]})")
                            ->GetComponent<Slider>();
    const auto fill = SceneObject::Find("fill")->GetComponent<RectTransform>();
    slider->ValueChanged().Add([&](float value) { trace.push_back(Base::ToText(value)); });
    EXPECT_EQ(fill->Size().x, 0);

    // The slider spans x from 50 to 150 for values up to 10, and the pointer passes 71, 103, 135,
    // 167 and 199. That gives 2.1, 5.3 and 8.5, rounded to 2, 5 and 9, and then twice the limit of
    // 10, which is reported once.
    Drag({71, 50}, {199, 50}, 4);
    EXPECT_THAT(Take(), ElementsAre("2", "5", "9", "10"));

    slider->SetUsable(false);
    // Being unusable stops the pointer but not the code: the value becomes 5 and the tap at 60
    // changes nothing, so the fill covers half of the 100 pixels.
    slider->SetValue(5);
    Tap({60, 50});
    EXPECT_EQ(fill->ScreenBounds(), (Rect{50, 40, 50, 20}));
}

}  // namespace
}  // namespace Tests
