/*
 * Tests the window manager from request to release: queueing, stacking, focusing, pooling,
 * preloading, failures and shutdown. Most tests issue requests, settle them and compare the hook
 * trace with the windows shown, the assets held and the pool's count. Together these show that a
 * request is served after the one before it has ended, and that a request which fails or is
 * withdrawn leaves nothing behind.
 */
#include "engine_framework/ui/CanvasUIHelper.h"
#include "engine_framework/ui/UIFixture.h"

namespace Tests {
namespace {

using namespace Framework::UI;
using UIManagerTest = UIFixture;

/// The canvas helper, which notes in a trace each time that it locks or unlocks the UI.
class NotedLocks final : public IUIHelper {
public:
    NotedLocks(std::shared_ptr<IUIHelper> canvas, Trace& trace) : mCanvas(std::move(canvas)), mTrace(trace) {}

    std::shared_ptr<Framework::Asset::AssetHandle> LoadUIAsset(const std::string& packageName,
                                                               const std::string& assetName,
                                                               Base::Any userData) override {
        return mCanvas->LoadUIAsset(packageName, assetName, std::move(userData));
    }
    Base::Ref<IUIWindow> CreateUIWindow(Base::Type type, const Base::Any& uiAsset) override {
        return mCanvas->CreateUIWindow(type, uiAsset);
    }
    void SetGroup(const Base::Ref<IUIWindow>& window, IUIGroup& group) override { mCanvas->SetGroup(window, group); }
    void LoadData(const Base::Ref<IUIWindow>& window, LoadDataCallback callback, Base::Any userData) override {
        mCanvas->LoadData(window, std::move(callback), std::move(userData));
    }
    void LockUI() override {
        // Noted before the call is passed on, so hooks that it might set off would follow it in
        // the trace.
        mTrace.push_back("lock");
        mCanvas->LockUI();
    }
    void UnLockUI() override {
        mTrace.push_back("unlock");
        mCanvas->UnLockUI();
    }
    void SetBorder(BorderType borderType, float borderPercent) override {
        mCanvas->SetBorder(borderType, borderPercent);
    }
    void Destroy() override { mCanvas->Destroy(); }

private:
    std::shared_ptr<IUIHelper> mCanvas;
    // Refers to the fixture's own trace, so locks and window hooks fall into one sequence.
    Trace& mTrace;
};

TEST_F(UIManagerTest, MakesOneWindowAtATimeAndStacksThem) {
    // An unknown group and an unknown asset both give -1, but only the asset is reported in the
    // log.
    EXPECT_EQ(ui->OpenWindow<Window>("A", "Nowhere"), -1);
    EXPECT_EQ(ui->OpenWindow<Window>("Missing", "Main"), -1);
    EXPECT_THAT(framework.TakeLog(),
                ElementsAre("Error: Open window 'Missing' failed error: package name is invalid."));

    hooks["A.Open"] = [&](Window& window) { EXPECT_FALSE(window.IsLocked()); };
    // Ids start at 1 here, so the two refused requests above used none up. The 7 is user data and
    // comes back in the Open hook.
    EXPECT_EQ(ui->OpenWindow<Window>("A", "Top", 7), 1);
    EXPECT_EQ(ui->OpenWindow<Window>("B", "Top"), 2);
    // B has its id already but waits its turn: only A's asset is held until A's request has ended.
    EXPECT_THAT(assets->Held(), ElementsAre("A"));
    EXPECT_TRUE(ui->IsLocked());
    Settle();
    EXPECT_THAT(Take(), ElementsAre("A.Init", "A.Open(7)", "B.Init", "A.Cover", "B.Open"));
    EXPECT_FALSE(ui->IsLocked());

    const auto order = [&](int id) {
        return ui->GetWindow(id).As<Window>()->GameObject()->GetComponent<Engine::Canvas>()->SortingOrder();
    };
    // The values fit 500 for each step of group depth, 20 for each place from the bottom and the
    // template's own 5. At depth 2, A is 1000 + 0 + 5 and B is 1000 + 20 + 5. Once A is focused
    // and the depth is 1, A is 500 + 20 + 5 and B is 500 + 0 + 5.
    EXPECT_EQ(std::pair(order(1), order(2)), std::pair(1005, 1025));
    ui->GetWindow(1)->FocusWindow("back");
    EXPECT_THAT(Take(), ElementsAre("A.Reveal(back)", "B.Cover"));
    ui->GetGroup("Top")->SetDepth(1);
    EXPECT_EQ(std::pair(order(1), order(2)), std::pair(525, 505));

    const auto closed = ui->GetWindow(1);
    closed->CloseWindow();
    // Focusing a window that is already closed has no effect: the trace shows A's close and B's
    // reveal and nothing more.
    closed->FocusWindow();
    EXPECT_THAT(Take(), ElementsAre("A.Close", "B.Reveal"));
    EXPECT_EQ(Shown(), "B");
}

TEST_F(UIManagerTest, EachFormMeansWhatItsCallerWrote) {
    const auto type = Base::TypeOf<Window>();
    // Expected texts join B's Open line to the windows shown, so "BA" means that A stayed and "B"
    // that the request closed it. The first bool after the group is the flag that closes the
    // others, and a second one is data. A 0 or a text in that place is data, and nullptr is no
    // data.
    const std::pair<Base::Action, const char*> cases[] = {
        {[&] { ui->OpenWindow<Window>("Main", "B", "Main"); }, "B.Open BA"},
        {[&] { ui->OpenWindow<Window>("Main", "B", "Main", "text"); }, "B.Open(text) BA"},
        {[&] { ui->OpenWindow<Window>("Main", "B", "Main", true); }, "B.Open B"},
        {[&] { ui->OpenWindow(type, "Main", "B", "Main", true, false); }, "B.Open(False) B"},
        {[&] { ui->OpenWindow(type, "B", "Main", 0); }, "B.Open(0) BA"},
        {[&] { ui->OpenWindow(type, "B", "Main", nullptr); }, "B.Open BA"},
        {[&] { ui->OpenWindow<Window>("B", "Main", Base::Any("text")); }, "B.Open(text) BA"},
        {[&] { ui->OpenWindow<Window>("B", "Main", true); }, "B.Open B"},
        {[&] { ui->OpenWindow<Window>("B", "Main", false, "text"); }, "B.Open(text) BA"},
    };
    for (const auto& [open, expected] : cases) {
        Open("A");
        open();
        Settle();
        const auto opened = std::ranges::find_if(trace, [](auto& line) { return line.starts_with("B.Open"); });
        // Stops the test here, because the next line dereferences the iterator.
        ASSERT_NE(opened, trace.end()) << expected;
        EXPECT_EQ(*opened + " " + Shown(), expected);
        ui->CloseAllWindows();
        // Old lines must go, or the search in the next round would find this round's B.Open.
        Take();
    }
}

// A and B are open in "Main", B on top; each call is made on the window object B, the module or a widget.
TEST_F(UIManagerTest, EachFocusFormMeansWhatItsCallerWrote) {
    // An unscoped enum converts to int implicitly, so it has to be taken as an id like the integer
    // types below.
    enum Place : int {};
    // A number, whatever its integer type, is the id of the window to focus. A text, a bool or a
    // number wrapped in Any is data for the window the call is made on, so Any(2) gives
    // "A.Reveal(2)". An id that belongs to no window does nothing.
    const std::pair<Base::Delegate<void(Window & a, Window & b)>, Trace> cases[] = {
        {[](Window& a, Window& b) { b.FocusWindow(static_cast<short>(a.Id())); }, {"A.Reveal", "B.Cover"}},
        {[](Window& a, Window& b) { b.FocusWindow(static_cast<long>(a.Id())); }, {"A.Reveal", "B.Cover"}},
        {[](Window& a, Window& b) { b.FocusWindow(static_cast<unsigned>(a.Id()), "x"); }, {"A.Reveal(x)", "B.Cover"}},
        {[](Window& a, Window& b) { b.FocusWindow(static_cast<Place>(a.Id())); }, {"A.Reveal", "B.Cover"}},
        {[](Window& a, Window& b) { b.FocusWindow(Base::Ref<IUIWindow>(&a)); }, {"A.Reveal", "B.Cover"}},
        {[](Window& a, Window&) { a.FocusWindow(Base::Any(2)); }, {"A.Reveal(2)", "B.Cover"}},
        {[](Window& a, Window&) { a.FocusWindow("text"); }, {"A.Reveal(text)", "B.Cover"}},
        {[](Window& a, Window&) { a.FocusWindow(true); }, {"A.Reveal(True)", "B.Cover"}},
        {[&](Window& a, Window&) { ui->FocusWindow(static_cast<short>(a.Id())); }, {"A.Reveal", "B.Cover"}},
        {[](Window&, Window& b) { b.FocusWindow(-7); }, {}},
    };
    // The loop variable must stay a reference, since its address minus the array gives the case
    // number.
    for (const auto& entry : cases) {
        const auto& [focus, expected] = entry;
        SCOPED_TRACE(Base::Format("case {0}", &entry - cases));
        const auto a = Open("A");
        const auto b = Open("B");
        Take();
        focus(*a, *b);
        EXPECT_EQ(Take(), expected);
        ui->CloseAllWindows();
        Take();
    }
}

TEST_F(UIManagerTest, PoolsClosedWindowsUpToItsCapacity) {
    Open("A")->CloseWindow();
    Take();
    // The pooled window serves this request at once, even in another group: no Settle is needed,
    // Init does not run again and the load count stays at 1.
    ui->OpenWindow<Window>("A", "Top");
    EXPECT_THAT(Take(), ElementsAre("A.Open"));
    EXPECT_EQ(assets->loads.size(), 1);

    ui->SetCapacity(0);
    // A was made before the flag was set and is released on closing, while B, made after it,
    // outlives a capacity of 0.
    isPersist = true;
    Open("B");
    ui->CloseAllWindows();
    EXPECT_THAT(Take(), ElementsAre("B.Init", "B.Open", "B.Close", "A.Close", "A.Release"));
    EXPECT_THAT(assets->Held(), ElementsAre("B"));
}

TEST_F(UIManagerTest, AUniqueWindowIsFocusedInsteadOfOpenedAgain) {
    isUnique = true;
    Open("A");
    Open("B");
    Take();
    // The request hands its data to the open A and ends, so the id it returned leads to no window.
    EXPECT_FALSE(ui->GetWindow(ui->OpenWindow<Window>("A", "Main", 3)));
    EXPECT_THAT(Take(), ElementsAre("A.Reveal(3)", "B.Cover"));
    EXPECT_EQ(ui->GetWindows("A", "Main")->size(), 1);
    EXPECT_EQ(ui->GetWindows("", "A", "Main"), std::nullopt);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: PackageName is invalid."));
}

// The play logic may close a window itself, which leaves it in its group's list.
TEST_F(UIManagerTest, AListedWindowThatIsNotOpenedIsFocusedAndGivenBackAsTheOthersClose) {
    isUnique = true;
    const auto a = Open("A");
    Open("B");
    a->Close();
    const auto loads = assets->loads.size();
    // A is still listed although its own Close has run, so the request opens that object again and
    // brings it to the top without another load.
    ui->OpenWindow<Window>("A", "Main");
    Settle();
    EXPECT_EQ(assets->loads.size(), loads) << "no second copy";
    EXPECT_EQ(Shown(), "AB");
    EXPECT_EQ(WindowsInUse(), 2);

    // Closed directly once more, A must still be given back when C's request closes the others, or
    // the count below would stay at 2.
    a->Close();
    ui->OpenWindow<Window>("C", "Main", true);
    Settle();
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(WindowsInUse(), 1);
    EXPECT_EQ(Open("A"), a) << "from the pool";
}

TEST_F(UIManagerTest, ClosingWithdrawsARequestAtAnyStep) {
    // Waiting for a frame holds A's request at its data step long enough to be withdrawn there.
    loadData = [](auto) -> Base::Routine { co_yield Base::NextFrame{}; };
    const int loadingData = ui->OpenWindow<Window>("A", "Main");
    const int loading = ui->OpenWindow<Window>("B", "Main");
    ui->OpenWindow<Window>("C", "Top");
    assets->FinishLoads();
    // The requests are withdrawn at three different steps: A during its data load, C while still
    // queued, and B during its asset load.
    ui->CloseWindow(loadingData);
    ui->CloseGroup("Top");
    canvas.RunFrame();
    ui->CloseWindow(loading);
    Settle();

    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(assets->Held(), ElementsAre("A"));
    // Only A and B were ever loaded, because C left the queue before its turn. A's asset stays
    // held although no window is in use.
    EXPECT_EQ(assets->loads.size(), 2);
    EXPECT_EQ(WindowsInUse(), 0);
    EXPECT_FALSE(ui->IsLocked());
}

TEST_F(UIManagerTest, AFailureEndsItsOwnRequestOnly) {
    const auto fail = [](auto&&...) { throw std::runtime_error("broken"); };
    // The data load applies to A alone: the delegate is cleared on its first call, so B's request
    // after it opens without one.
    const auto loadOnce = [&](Base::Routine (*routine)(std::shared_ptr<LoadDataResult>)) {
        loadData = [this, routine](auto result) {
            loadData = nullptr;
            return routine(result);
        };
    };
    const auto source = assets->assets["A"];
    const std::pair<const char*, Base::Action> cases[] = {
        {"no template", [&] { assets->assets["A"] = nullptr; }},
        {"no script", [&] { assets->assets["A"] = canvas.Parse("{}"); }},
        {"broken template", [&] { assets->assets["A"] = canvas.Parse(R"({"components": [{"type": "No"}]})"); }},
        {"OnInit throws", [&] { hooks["A.Init"] = fail; }},
        {"OnOpen throws", [&] { hooks["A.Open"] = fail; }},
        {"data fails",
         [&] {
             loadOnce([](std::shared_ptr<LoadDataResult> result) -> Base::Routine {
                 co_yield Base::NextFrame{};
                 result->SetStatus(LoadDataStatus::Failure);
             });
         }},
        {"data throws",
         [&] {
             loadOnce([](std::shared_ptr<LoadDataResult>) -> Base::Routine {
                 co_yield Base::NextFrame{};
                 throw std::runtime_error("broken");
             });
         }},
        {"data waits for what is abandoned",
         [&] {
             loadOnce([](std::shared_ptr<LoadDataResult>) -> Base::Routine {
                 // The temporary source is gone once this statement ends, so nobody can complete
                 // the task. The wait has to end as a failure, or B behind it would never open.
                 const auto abandoned = Base::TaskSource().Task();
                 co_yield abandoned;
             });
         }},
    };
    // With no room in the pool, closed windows are released, so the assets held show exactly what
    // a failed request left.
    ui->SetCapacity(0);
    for (const auto& [name, breakIt] : cases) {
        SCOPED_TRACE(name);
        assets->assets["A"] = source;
        breakIt();
        ui->OpenWindow<Window>("A", "Main");
        ui->OpenWindow<Window>("B", "Main");
        Settle();
        // The first round may end with A failing in its frame, which is when B's load starts; the
        // second round finishes that load.
        Settle();
        EXPECT_EQ(Shown(), "B");
        EXPECT_FALSE(ui->IsLocked());
        EXPECT_THAT(assets->Held(), ElementsAre("B"));
        ui->CloseAllWindows();
        canvas.RunFrame();
        // A failed request must not leave a half-made instance in the canvas hierarchy, nor a
        // window counted as in use.
        EXPECT_EQ(root->Transform().Child(0).ChildCount(), 0);
        EXPECT_EQ(WindowsInUse(), 0);
        canvas.TakeConsole();
    }
}

// A's data load destroys its window, so that the helper answers without one.
TEST_F(UIManagerTest, ARequestWhoseWindowIsGoneEndsBeforeTheUIUnlocks) {
    ui->SetUIHelper(std::make_shared<NotedLocks>(root->GetComponent<EngineFramework::CanvasUIHelper>().Lock(), trace));
    loadData = [&](auto) {
        loadData = nullptr;
        // Removes the instance while its own data load is being started, before the request can
        // reach Init.
        root->Transform().Find("Group-Main/A")->Owner().DestroyImmediate();
        return Base::Routine();
    };
    ui->OpenWindow<Window>("A", "Main");
    ui->OpenWindow<Window>("B", "Main");
    Settle();
    // A adds no hook line, as its window went before Init. The two locks are followed by a single
    // unlock, which precedes B's hooks.
    EXPECT_THAT(trace, ElementsAre("lock", "lock", "unlock", "B.Init", "B.Open"));
    EXPECT_FALSE(ui->IsLocked());
}

TEST_F(UIManagerTest, AnyHookMayCloseAnything) {
    const Base::Delegate<void(Window&)> closings[] = {[](Window& window) { window.CloseWindow(); },
                                                      [](Window& window) { window.CloseGroup("Main"); },
                                                      [](Window& window) { window.CloseAllWindows(); }};
    ui->SetCapacity(0);
    // Together with the three closings this makes 24 runs. The steps below reach each hook in
    // turn: C covers B, closing C reveals B, and closing B follows.
    for (const auto* hook : {"B.Init", "B.Open", "A.Cover", "B.Cover", "B.Reveal", "B.Close", "C.Close", "C.Release"}) {
        for (const auto& closing : closings) {
            SCOPED_TRACE(Base::Format("{0}, closing {1}", hook, &closing - closings));
            hooks[hook] = closing;
            Open("A");
            const auto b = Open("B");
            ui->CloseWindow(Open("C"));
            ui->CloseWindow(b);
            // A hook is removed when it runs, so an empty table proves that the steps really
            // reached it. A name added to the list above must be reached as well.
            EXPECT_THAT(hooks, IsEmpty());
            // Whichever hook did the closing, windows taken from the pool and windows listed must
            // agree, and the group's top window must not be left covered.
            EXPECT_EQ(WindowsInUse(), Shown().size());
            if (const auto top = ui->GetGroup("Main")->CurrentWindow()) EXPECT_FALSE(top->Covered());

            ui->CloseAllWindows();
            const auto lines = Take();
            for (const std::string name : {"A", "B", "C"}) {
                // A window closes as often as it opened, even if it was withdrawn at Init and did
                // neither, and with a capacity of 0 it is released exactly once.
                EXPECT_EQ(std::ranges::count(lines, name + ".Close"), std::ranges::count(lines, name + ".Open"));
                EXPECT_EQ(std::ranges::count(lines, name + ".Release"), 1);
            }
        }
    }
}

TEST_F(UIManagerTest, ALongQueueOfInstantRequestsNeedsNoStack) {
    isUnique = true;
    // Once A is open, the remaining requests are answered at once by focusing it. If one request
    // served the next by a nested call, this queue would nest about 50,000 calls deep.
    for (int i = 0; i < 50'000; ++i) ui->OpenWindow<Window>("A", "Main");
    EXPECT_TRUE(Open("B"));
    EXPECT_EQ(Shown(), "BA");
}

TEST_F(UIManagerTest, PreloadingCompletesOnceWhateverFails) {
    // A string literal converts to bool implicitly, so without this refusal a misplaced text would
    // compile as a lock flag of true.
    static_assert(!std::is_constructible_v<PreloadWindowInfo, Base::Type, const char*, const char*, const char*>,
                  "a text where the lock flag goes is refused");
    assets->assets["C"] = nullptr;
    int completions = 0;
    // Two entries load, one gets a null asset and one name is unknown. The callback waits until
    // the last has ended, then runs once despite the failures.
    ui->PreloadWindows({{nullptr, "", "A", true},
                        {nullptr, "Main", "B", false},
                        {nullptr, "", "C", false},
                        {nullptr, "", "Missing", false}},
                       [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(assets->Held(), ElementsAre("A", "B"));

    // Frees the preloaded B but not A, whose last field is the lock flag. A then opens without a
    // further load, and its Init runs only now, not at preloading.
    Framework::FrameworkManager::ReleaseUnused();
    ui->OpenWindow<Window>("A", "Top");
    EXPECT_THAT(Take(), ElementsAre("B.Release", "A.Init", "A.Open"));
    // With nothing to wait for, the callback runs before the call returns.
    ui->PreloadWindows({}, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(UIManagerTest, TheDynamicModeMakesScriptsFromTheRequestedTypes) {
    ui->SetScriptMode(UIScriptMode::Dynamic);
    // The templates now carry no script, so the type named in the request decides which one is
    // added.
    UseScripts("", "");
    // Row is a widget and not a window, so this request leaves no trace, and A behind it still
    // opens.
    ui->OpenWindow(Base::TypeOf<Row>(), "B", "Main");
    const auto window = Open("A");
    window->CreateWidget<Row>("Row", window->Transform(), "x");
    Settle();
    EXPECT_THAT(trace, ElementsAre("A.Init", "A.Open", "Row.Init", "x.Open"));
}

TEST_F(UIManagerTest, ShutsDownFromInsideAHookWithWorkUnderWay) {
    struct Wallet : ModuleBase {
        void OnDestroy() override { ++destructions; }
        int destructions = 0;
    };
    // The manager and a window must hand out the same module instance, which the shutdown then
    // destroys once.
    const auto wallet = ui->GetModule<Wallet>();
    EXPECT_EQ(Open("A")->GetModule<Wallet>(), wallet);

    // Shuts down while B is in the middle of opening, C is still queued and a preload is pending.
    // The preload's callback must not run after that.
    hooks["B.Open"] = [](Window&) { Framework::FrameworkManager::Shutdown(); };
    ui->OpenWindow<Window>("B", "Main", true);
    ui->OpenWindow<Window>("C", "Main");
    ui->PreloadWindows({{nullptr, "", "C", false}}, [] { ADD_FAILURE(); });
    Take();
    Settle();
    // A is only covered when B opens, so the others are closed after the new window's Open hook,
    // and here the shutdown does it. B is released last because its own hook is still running.
    EXPECT_THAT(trace, ElementsAre("B.Init", "A.Cover", "B.Open", "B.Close", "A.Close", "A.Release", "B.Release"));
    EXPECT_EQ(wallet->destructions, 1);
}

TEST_F(UIManagerTest, BordersCombine) {
    ui->SetBorder(BorderType::Top, 0.25f);
    ui->SetBorder(BorderType::Left, 0.5f);
    // The result fits a canvas of 1280 by 720: the left border takes half the width, 640, and the
    // top border a quarter of the height, 180, which leaves 540 above y = 0.
    EXPECT_EQ(Open("A")->GameObject()->GetComponent<Engine::RectTransform>()->ScreenBounds(),
              (Engine::Rect{640, 0, 640, 540}));
}

}  // namespace
}  // namespace Tests
