/*
 * Tests what a script can do from inside a window: register for pointer and framework events, load
 * data before it shows, and manage groups of widgets. The fixture opens window A in advance and
 * clears the trace, so a test sees only its own lines. Widget groups are made and changed
 * asynchronously, so tests settle the loads before they compare the listed rows with the objects
 * under the window.
 */
#include "base/ScopeExit.h"
#include "engine_framework/asset/Loaders.h"
#include "engine_framework/audio/DefaultAudioAgentHelper.h"
#include "engine_framework/audio/DefaultAudioHelper.h"
#include "engine_framework/ui/UIFixture.h"
#include "framework/audio/IAudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "support/SoundFiles.h"

namespace Tests {
namespace {

struct Ping : Framework::Event::EventArgs<Ping> {};

// The data load below does its work in a plain lambda and returns this coroutine, so the work is
// done during the call and only the wait is left for later.
Base::Routine WaitAFrame() {
    co_yield Base::NextFrame{};
}

class UIWindowTest : public UIFixture {
protected:
    UIWindowTest() { Take(); }

    int Create(Framework::UI::WidgetItems items) {
        // The callback logs the group's id, so "done 0" in a trace marks the end of the first
        // group's request.
        const int id = window->CreateWidgets<Row>("Row", window->Transform(), std::move(items), done);
        Settle();
        return id;
    }

    /// The group's widgets, which must stand in the same order among their siblings.
    std::string Rows(int id) {
        // Widgets closed just before may linger until the frame ends, so one is run before the
        // children are read.
        canvas.RunFrame();
        std::string listed, shown;
        for (const auto& row : *window->GetWidgets(id)) listed += row.As<Row>()->Name();
        for (const auto& child : window->Transform().Children()) {
            // Inactive children are left out, as they do not belong to the group's visible order.
            if (child->Owner().IsActive()) shown += child->Name();
        }
        EXPECT_EQ(listed, shown);
        return listed;
    }

    Base::Ref<Window> window = Open("A");
    Framework::UI::WidgetCallback done = [this](int id) { trace.push_back(Base::Format("done {0}", id)); };
};

TEST_F(UIWindowTest, HearsThePointerAndEventsOnlyWhileOpenAndUnlocked) {
    // The returned lambda takes any arguments, so it fits button, pointer and event callbacks
    // alike.
    const auto note = [&](const char* what) { return [this, what](auto&&...) { trace.push_back(what); }; };
    const auto row = window->GetWidget<Row>(Create({"x"}));
    row->RegisterButtonClickEvent(row->GameObject(), note("button"));
    row->Subscribe(Ping::EventId(), note("ping"));
    window->RegisterMouseDownEvent(window->GameObject(), note("down"));
    window->RegisterMouseUpEvent(window->GameObject(), note("up"));
    // Kept as one value because unregistering has to name the same callback. It is registered
    // twice and removed once, so a tap logs one click.
    const Window::PointerCallback click = note("click");
    window->RegisterClickEvent(window->GameObject(), click);
    window->RegisterClickEvent(window->GameObject(), click);
    window->UnRegisterClickEvent(window->GameObject(), click);
    const auto poke = [&] {
        Take();
        canvas.RunFrame();
        // The first tap lands on the row in the centre, which takes it, and the second near the
        // corner reaches the window behind.
        canvas.Tap({640, 360});
        canvas.Tap({10, 10});
        events->PublishNow(nullptr, Ping::Create());
        return Take();
    };
    EXPECT_THAT(poke(), ElementsAre("button", "down", "up", "click", "ping"));

    // Locking through the row silences the window's pointer callbacks too, while published events
    // still arrive.
    row->Lock();
    EXPECT_THAT(poke(), ElementsAre("ping"));
    window->UnLock();
    const auto cover = Open("B");
    EXPECT_THAT(poke(), ElementsAre("ping"));
    cover->CloseWindow();

    // A throw from the Close hook is reported but must not stop the closing: the same object comes
    // back from the pool, without the callbacks registered before.
    hooks["A.Close"] = [](Window&) { throw std::runtime_error("broken"); };
    window->CloseWindow();
    EXPECT_THAT(canvas.TakeConsole(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(Open("A"), window);
    EXPECT_THAT(poke(), IsEmpty());
    EXPECT_EQ(Create({}), 1) << "group ids go on counting";
}

// B carries a loader and a sound that start by themselves when they wake.
TEST_F(UIWindowTest, ADataLoadFindsOnlyTheScriptAwakeAndTheRestStartsWhenTheWindowShows) {
    Engine::Audio::Configure({Engine::AudioOutput::Memory});
    // Puts the audio output back on leaving the test, even if an assertion ends it early.
    const Base::ScopeExit restoreOutput([] { Engine::Audio::Configure({}); });
    const auto audio = Framework::FrameworkManager::CreateManager<Framework::Audio::IAudioManager>();
    audio->SetAudioHelper(std::make_shared<EngineFramework::DefaultAudioHelper>());
    audio->AddGroup("Music", false, 1);
    audio->AddAgent("Music",
                    Engine::SceneObject::Create()->AddComponent<EngineFramework::DefaultAudioAgentHelper>().Lock());
    assets->assets["Clip"] = std::make_shared<Engine::AudioClip>(Base::ToBytes(SteadyWave(5)));
    assets->assets["Face"] = std::make_shared<Engine::Texture>(Engine::Bitmap(1, 1));
    UseScripts(R"(, {"type": "Tests.UIFixture.Window"}, {"type": "EngineFramework.RawImageLoader", "mAutoLoad": true},
                  {"type": "EngineFramework.PlayAudio", "mAutoPlay": true, "mAssetName": "Clip", "mAudioGroup": "Music"})",
               R"(, {"type": "Tests.UIFixture.Row"})");
    // Looks for the loads that the two self-starting components would ask for.
    const auto started = [&] {
        return std::ranges::any_of(
            assets->loads, [](const auto& load) { return load->assetName == "Clip" || load->assetName == "Face"; });
    };
    // After the frame that ends the data load.
    const auto loudness = [&] {
        // One frame ends the data load, the loads it allowed are then finished, and another frame
        // lets the sound start before a frame of audio is rendered.
        canvas.RunFrame();
        assets->FinishLoads();
        canvas.RunFrame();
        return Engine::Audio::Render(EngineScope::FrameSeconds).back().x;
    };
    const Framework::Event::EventHandler onPing = [&](auto&, auto&) { trace.push_back("ping"); };
    auto status = Framework::UI::LoadDataStatus::Failure;
    // Runs with the window's instance already in the hierarchy but not yet shown: the script must
    // be awake, while the loader only remembers its request. The status is read by reference, so
    // the same delegate serves the failing and the succeeding request.
    loadData = [&](auto result) {
        const auto instance = root->Transform().Find("Group-Top/B");
        const auto script = instance->Owner().GetComponent<Window>();
        trace.push_back(script->isAwake ? "awake" : "asleep");
        instance->Owner().GetComponent<EngineFramework::RawImageLoader>()->Load("Face");
        script->Subscribe(Ping::EventId(), onPing);
        result->SetStatus(status);
        return WaitAFrame();
    };

    ui->OpenWindow<Window>("B", "Top");
    // Ends the asset load only, which leaves B waiting in its data load with nothing started.
    assets->FinishLoads();
    EXPECT_FALSE(started());
    EXPECT_EQ(loudness(), 0);
    EXPECT_FALSE(ui->GetWindow("B", "Top"));
    EXPECT_FALSE(started()) << "a window that fails to load shows nothing and starts nothing";
    events->PublishNow(nullptr, Ping::Create());

    status = Framework::UI::LoadDataStatus::Success;
    ui->OpenWindow<Window>("B", "Top");
    EXPECT_FALSE(started());
    EXPECT_GT(loudness(), 0.1);
    EXPECT_THAT(assets->Held(), testing::Contains("Face"));
    events->PublishNow(nullptr, Ping::Create());
    // Both data loads subscribed to the event, but one ping is logged, so the failed window's
    // subscription was dropped.
    EXPECT_THAT(trace, ElementsAre("awake", "awake", "B.Init", "B.Open", "ping"));

    // With no room in the pool, the closed B is released while the memory output is still
    // configured.
    ui->SetCapacity(0);
    ui->CloseGroup("Top");
    canvas.RunFrame();
}

TEST_F(UIWindowTest, AScriptThatNothingHasBoundWorksOrThrows) {
    // These scripts are added by hand, so no manager has opened them: looking up a window works,
    // destroying does nothing, and subscribing throws.
    const auto loose = Engine::SceneObject::Create("Loose");
    EXPECT_EQ(loose->AddComponent<Window>()->GetWindow("A", "Main"), window);
    const auto row = loose->AddComponent<Row>();
    row->DestroyWidget();
    EXPECT_THROW(row->Subscribe(1, [](auto&, auto&) {}), Base::NullError);
    EXPECT_THROW(row->RegisterButtonClickEvent(loose, [] {}), Base::NullError);
}

TEST_F(UIWindowTest, RefreshingReopensShrinksAndGrows) {
    EXPECT_EQ(window->CreateWidget<Row>("Missing", nullptr, 1), -1);
    const int id = Create(std::vector{1, 2});
    EXPECT_THAT(Take(), ElementsAre("Row.Init", "Row.Init", "1.Open", "2.Open", "done 0"));
    // One item for a group of two reopens the first widget at once with the new data, then closes
    // and releases the second.
    window->RefreshWidget(id, "a", done);
    EXPECT_THAT(Take(), ElementsAre("a.Open", "2.Close", "2.Release", "done 0"));

    window->RefreshWidgets(id, {"b", "c"}, done);
    // Growing needs a load, and until it ends even the existing widget is left as it was.
    EXPECT_THAT(trace, IsEmpty());
    Settle();
    EXPECT_THAT(Take(), ElementsAre("a.Init", "Row.Init", "b.Open", "c.Open", "done 0"));

    window->RefreshWidgets(id, {"d", "e", "f", "g"}, done);
    assets->loads.back()->Finish();
    // This refresh overtakes the previous one while its loads are under way, so d to g never open
    // and the earlier callback is not called.
    window->RefreshWidgets(id, {"h", "i", "j"});
    Settle();
    EXPECT_THAT(Take(), ElementsAre("Row.Init", "h.Open", "i.Open", "j.Open"));
    EXPECT_EQ(Rows(id), "hij");

    // A null item stands for no items, so the group is emptied.
    window->RefreshWidget(id, nullptr);
    EXPECT_EQ(Rows(id), "");
}

TEST_F(UIWindowTest, InsertsWhereItIsTold) {
    const int id = Create({});
    // A negative index inserts at the front and one past the end appends. Index 3 in "abcf" puts d
    // and e before f, giving "abcdef".
    const std::tuple<int, Framework::UI::WidgetItems, const char*> cases[] = {
        {5, {"c", "f"}, "cf"}, {-1, {"a", "b"}, "abcf"}, {3, {"d", "e"}, "abcdef"}, {99, {"g"}, "abcdefg"}};
    for (const auto& [index, items, expected] : cases) {
        Take();
        window->InsertWidgets(id, index, items);
        Settle();
        EXPECT_EQ(Rows(id), expected);
        // Each new widget logs Init and Open, so two lines per item mean that no existing widget
        // was reopened.
        EXPECT_EQ(trace.size(), 2 * items.values.size()) << "the others are left alone";
    }

    Take();
    window->InsertWidgets(id, 1, {"x", "y"}, done);
    // Refused with a log entry, because the insertion before it has not finished.
    window->AddWidget(id, "z");
    // The second item's load yields nothing, so x opens, y is skipped and the callback still runs.
    assets->loads.back()->asset = nullptr;
    Settle();
    EXPECT_THAT(Take(), ElementsAre("Row.Init", "x.Open", "done 0"));
    window->DestroyWidget(id, 0);
    // Seven widgets remain, numbered 0 to 6, so index 7 is refused and logged.
    window->DestroyWidget(id, 7);
    EXPECT_EQ(Rows(id), "xbcdefg");
    EXPECT_THAT(framework.TakeLog(),
                ElementsAre(HasSubstr("please wait for complete"), HasSubstr("create gameObject is invalid"),
                            HasSubstr("index is invalid")));
}

TEST_F(UIWindowTest, DestroyingAGroupCancelsItsLoads) {
    const int id = window->CreateWidgets<Row>("Main", "Row", window->Transform(), {1, 2}, done);
    // Destroyed before its loads end, the group must open no row, call no callback and hold no row
    // asset.
    window->DestroyWidgetGroup(id);
    Settle();
    EXPECT_FALSE(window->HasWidgetGroup(id));
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(assets->Held(), ElementsAre("A"));
}

TEST_F(UIWindowTest, AWidgetMayDestroyItselfOrItsWindowAsItOpens) {
    // The row leaves the group while the group is still opening its items, and b and c must open
    // all the same.
    rowHooks["a.Open"] = [](Row& row) { row.DestroyWidget(); };
    const int id = Create({"a", "b", "c"});
    EXPECT_EQ(Rows(id), "bc");

    Take();
    rowHooks["d.Open"] = [](Row& row) { row.CloseAllWindows(); };
    window->RefreshWidgets(id, {"d", "e"}, done);
    // The two existing rows serve the refresh without a load, so d opens at once and closes
    // everything. The refresh stops there: e does not open and the callback is not called.
    EXPECT_THAT(trace, ElementsAre("d.Open", "d.Close", "d.Release", "c.Close", "c.Release", "A.Close"));
}

}  // namespace
}  // namespace Tests
