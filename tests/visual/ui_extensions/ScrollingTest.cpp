/*
 * Drives scroll views and a list of reused rows with mouse input and counted frames, then checks
 * where the content lies and which rows exist. Build comes first in each test, because it fills
 * the references that the test and the helpers use. Input moves the content, the list makes or
 * refills rows as frames run, and Item records what was done to each row.
 */
#include "platform/canvas/Button.h"
#include "visual/VisualFixture.h"
#include "visual/ui_extensions/LoopScroll.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Visual;
using enum PointerInput::Action;

struct Number final : IUIItemData {
    int value = 0;
};

// Counts the calls that the list makes, so that a reused row can be told from a new one.
struct Item final : UIItemBase {
    using UIItemBase::Init;
    void Init() override { ++inits; }
    void SetItemData(std::shared_ptr<IUIItemData> data) override {
        // Data gives index + 7, so a row with the right data shows 7 at any index: row 3 gets 10,
        // less 3. Stale data or a stale index gives another number, and null gives -1.
        shown = data ? std::dynamic_pointer_cast<Number>(data)->value - m_Index : -1;
    }
    void AddListener() override { ++listeners; }
    // Set to 0 rather than counted down, so a count of 1 proves that no listener was added twice
    // without a removal between.
    void RemoveListener() override { listeners = 0; }
    void Clear() override {}

    int inits = 0;
    int listeners = 0;
    int shown = 0;  // Its data less its index.
};

/// A view that fills the screen, over content of 1000 units square, with a template for rows of 40 units square.
struct ScrollingTest : VisualFixture {
    // Braces are doubled because the text goes through Format. The content hangs from its top left
    // corner, so its y is 0 at the top and grows as the list scrolls on. A second call points the
    // references at a new view.
    void Build(std::string_view viewType = "Engine.ScrollView") {
        const auto object = Show(Base::Format(R"({{"components": [{{"type": "{0}", "mContent": "@Content"}},
            {{"type": "Visual.UIEventCaster"}}, {{"type": "Engine.RectClip"}},
            {{"type": "Visual.LoopScroll", "m_PrefabName": "Row", "mRowTemplates": ["@Row"]}}], "children": [
            {{"name": "Content", "components": [{{"type": "Engine.RectTransform", "mAnchors": "TopLeft",
                                                  "mPivot": [0, 1], "mSizeDelta": [1000, 1000]}}]}},
            {{"name": "Row", "active": false,
              "components": [{{"type": "Engine.RectTransform", "mSizeDelta": [40, 40]}}]}}]}})",
                                              viewType));
        view = object->GetComponent<ScrollView>();
        list = object->GetComponent<LoopScroll>();
        content = view->Content();
        row = object->Transform().Find("Row")->Owner();
    }

    float Y() const { return content->AnchoredPosition().y; }

    /// Upwards, by 20 pixels in each of 5 frames.
    void Fling() {
        Mouse(Down, {100, 20});
        for (int i = 1; i <= 6; ++i) {
            // The first of the six moves only starts the drag, so 120 pixels of travel scroll the
            // content by 100.
            Mouse(Move, {100, 20 + i * 20});
            RunFrame();
        }
        // No frame runs between the last move and the release, so the content is let go while it
        // still has speed.
        Mouse(Up, {100, 140});
    }

    static std::shared_ptr<IUIItemData> Data(int index) {
        const auto number = std::make_shared<Number>();
        number->value = index + 7;
        return number;
    }

    Base::Ref<ScrollView> view;
    Base::Ref<LoopScroll> list;
    Base::Ref<RectTransform> content;
    Base::Ref<SceneObject> row;
};

TEST_F(ScrollingTest, AFlingCoastsToRestAndIsAnnounced) {
    Build();
    Vector2 announced(0);
    view->ValueChanged().Add([&](Vector2 position) { announced = position; });
    Fling();
    EXPECT_EQ(Y(), 100);
    RunFor(4);
    const float rest = Y();
    EXPECT_GT(rest, 400);
    RunFor(1);
    EXPECT_EQ(Y(), rest);
    // The view is 200 high, so 1000 units of content can travel 800. The announced value is 1 at
    // the top and 0 at the end: a rest at 400 would give 0.5.
    EXPECT_FLOAT_EQ(announced.y, 1 - rest / 800);
}

TEST_F(ScrollingTest, EachMovementTreatsTheEdgeItsOwnWay) {
    Build();
    // The drag of 80 pixels loses 20 to its start and pulls 60 past the top. Elastic shows half of
    // that and springs back, Clamped stays at the edge, and Unrestricted keeps it all.
    const std::tuple<ScrollView::MovementType, float, float> cases[] = {
        {ScrollView::MovementType::Elastic, -30, 0},
        {ScrollView::MovementType::Clamped, 0, 0},
        {ScrollView::MovementType::Unrestricted, -60, -60}};
    for (const auto& [movement, pulled, settled] : cases) {
        view->SetMovement(movement);
        Drag({100, 180}, {100, 100});
        EXPECT_EQ(Y(), pulled);
        RunFor(1);
        EXPECT_EQ(Y(), settled);
    }
}

TEST_F(ScrollingTest, TheOptimizedViewStepsOnlyWhenElasticAndAwayFromTheOrigin) {
    Build("Visual.OptimizedScrollRect");
    const auto settle = [&](Vector2 from) {
        content->SetAnchoredPosition(from);
        RunFor(1);
        return content->AnchoredPosition();
    };
    // An offset of 0.04 is left alone while 0.06 is brought to the origin, so the limit lies
    // between them. An offset across the direction of the rows is left too, until the arrangement
    // turns.
    EXPECT_EQ(settle({0, -0.04f}), Vector2(0, -0.04f));
    EXPECT_EQ(settle({0, -0.06f}), Vector2(0, 0));
    EXPECT_EQ(settle({9, 0}), Vector2(9, 0));
    Set(*list, R"({"mArrangement": "LeftToRight"})");
    EXPECT_EQ(settle({9, 0}), Vector2(0, 0));
    view->SetMovement(ScrollView::MovementType::Clamped);
    EXPECT_EQ(settle({9, -9}), Vector2(9, -9));
}

TEST_F(ScrollingTest, RowsAreReusedSetUpOnceAndFilledForEachIndex) {
    Build();
    row->AddComponent<Item>();
    list->InitView(100'000, &Data);
    Fling();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrame();
        // These are the first and last visible units. At Y = 100 they fall in rows 2 and 7 (299 /
        // 40), so six rows have to be there at once.
        for (const float edge : {Y(), Y() + 199}) ASSERT_TRUE(list->RowAt(static_cast<int>(edge / 40)));
    }
    view->SetNormalizedPosition({0, 0});
    RunFrame();
    EXPECT_EQ(list->RowAt(99'999)->RectTransform().ScreenBounds().y, 0);
    // The jump over nearly 100,000 rows must leave the same number of objects: five fill the view,
    // and one more covers a row cut at either edge.
    EXPECT_EQ(content->Transform().ChildCount(), 6);
    for (const auto& item : content->Owner().GetComponentsInTree<Item>()) {
        EXPECT_THAT((std::array{item->inits, item->listeners, item->shown}), ElementsAre(1, 1, 7));
    }

    list->InitView(2, nullptr);
    const auto items = content->Owner().GetComponentsInTree<Item>();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0]->shown, -1);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollingTest, EachArrangementBeginsAtItsOwnEdge) {
    // The edge is the lower or left one of the second row. Rows that start at the top put it at
    // 200 - 2 * 40 = 120, and rows that start at the bottom put it at 40; the same holds sideways.
    const std::tuple<int, Axis, float> cases[] = {{0, AxisY, 120}, {1, AxisY, 40}, {2, AxisX, 40}, {3, AxisX, 120}};
    for (const auto& [arrangement, axis, secondRowAt] : cases) {
        Build();
        row->AddComponent<Item>();
        Set(*list, Base::Format(R"({{"mArrangement": {0}}})", arrangement));
        list->InitView(50, nullptr);
        RunFor(0.2);
        EXPECT_EQ(list->RowAt(1)->RectTransform().ScreenBounds().Min()[axis], secondRowAt) << arrangement;
        // Rows 0 to 4 fill the 200 units exactly, so there must be no sixth.
        EXPECT_FALSE(list->RowAt(5));
    }
}

TEST_F(ScrollingTest, ADataCallbackMayThrowStartOverOrDestroyTheList) {
    Build();
    row->AddComponent<Item>();
    // The row whose data throws is left out, the other four visible ones are still filled, and two
    // frames report the error once.
    list->InitView(9, [](int index) { return index == 0 ? throw std::runtime_error("no data") : Data(index); });
    RunFrames(2);
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("no data")));
    EXPECT_EQ(content->Owner().GetComponentsInTree<Item>().size(), 4U);

    // The comma runs the nested call before null is returned, so the list starts over in the
    // middle of its own filling. The new list of one row must win.
    list->InitView(9, [&](int) { return list->InitView(1, &Data), nullptr; });
    RunFrame();
    EXPECT_EQ(content->Owner().GetComponentsInTree<Item>().size(), 1U);

    list->InitView(9, [&](int) { return list->Owner().DestroyImmediate(), nullptr; });
    RunFrame();
    EXPECT_FALSE(list);
}

TEST_F(ScrollingTest, ADragOnAnAnimatedButtonScrollsTheViewAndDoesNotClick) {
    Build();
    const auto button = Make(R"({"components": [{"type": "Visual.UIEventCaster"}, {"type": "Engine.Button"},
                                                {"type": "Visual.ButtonAnimationTarget"}]})",
                             {.parent = content->Transform()});
    int clicks = 0;
    button->GetComponent<Button>()->Clicked().Add([&] { ++clicks; });
    Drag({100, 100}, {100, 180});
    // The button lies inside the content and gets the press first, yet the drag must reach the
    // view: 80 pixels less the 20 that start it. The tap below shows that the button still clicks.
    EXPECT_EQ(Y(), 60);
    EXPECT_EQ(clicks, 0);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Tests
