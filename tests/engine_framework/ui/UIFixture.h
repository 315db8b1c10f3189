/*
 * Builds a working UI module on a test canvas and records what its windows and widgets go through.
 * Hooks of the scripted windows and rows pass through one static function, which appends a line to
 * the trace and then runs the action a test has stored for that line. Because the UI module makes
 * the scripts itself, they find the running fixture through a static pointer. Tests request
 * windows, call Settle to finish the loads, and compare the trace, the assets held and the pool's
 * count. Destruction shuts the framework down and checks that no asset stays held.
 */
#pragma once

#include <map>

#include "base/TypeRegistry.h"
#include "engine_framework/RegisterTypes.h"
#include "engine_framework/ui/UIComponent.h"
#include "engine_framework/ui/UIWidget.h"
#include "framework/object_pool/IObjectPoolManager.h"
#include "support/CanvasScope.h"
#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {

/// The UI module over the real canvas, with the groups "Main" and "Top". The windows "A" to "C" and the widget "Row"
/// record their hooks as "A.Open(data)", and then run once what `hooks` holds for "A.Open".
class UIFixture : public testing::Test {
public:
    // The answers come from the fixture's fields at the moment of the call, so a test can change
    // them before or after a window is made.
    struct Window : EngineFramework::UIWindow {
        bool IsUnique() const override { return sSelf->isUnique; }
        bool IsPersist() const override { return sSelf->isPersist; }
        // A window asks for a data load exactly when a test has set the delegate.
        bool IsLoadDataEnable() const override { return static_cast<bool>(sSelf->loadData); }
        Base::Routine OnLoadData(std::shared_ptr<Framework::UI::LoadDataResult> result) override {
            return sSelf->loadData(result);
        }

        void OnWake() override { isAwake = true; }
        void OnInit() override { Hook("Init"); }
        void OnOpen(const Base::Any& data) override { Hook("Open", data); }
        void OnClose() override { Hook("Close"); }
        void OnCover() override { Hook("Cover"); }
        void OnReveal(const Base::Any& data) override { Hook("Reveal", data); }
        void OnRelease() override { Hook("Release"); }

        void Hook(const std::string& hook, const Base::Any& data = {}) {
            Run(Name() + "." + hook, data, sSelf->hooks, *this);
        }

        bool isAwake = false;
    };

    /// Its object takes the name of its item.
    struct Row : EngineFramework::UIWidget {
        void OnInit() override { Hook("Init"); }
        void OnOpen(const Base::Any& data) override {
            // Renaming comes before the hook, so a new row given "x" logs "Row.Init" and then
            // "x.Open".
            Owner().SetName(data.ToString());
            Hook("Open");
        }
        void OnClose() override { Hook("Close"); }
        void OnRelease() override { Hook("Release"); }

        void Hook(const std::string& hook) { Run(Name() + "." + hook, {}, sSelf->rowHooks, *this); }
    };

protected:
    template <class Script>
    using Hooks = std::map<std::string, Base::Delegate<void(Script&)>>;

    UIFixture() {
        // Set first, since the scripts reach the fixture through this pointer as soon as one is
        // made.
        sSelf = this;
        // The canvas JSON below names its components by type, so the types must be registered
        // before it is shown.
        EngineFramework::RegisterTypes();
        Base::TypeRegistry::Add<Window, Row>("Tests");
        Framework::FrameworkManager::CreateManager<Framework::Event::IEventManager>();
        Framework::FrameworkManager::CreateManager<Framework::ObjectPool::IObjectPoolManager>();
        root = canvas.Show(R"({"name": "Root", "components": [{"type": "Engine.RectTransform", "mAnchors": "Fill"},
            {"type": "EngineFramework.UIComponent", "mUIRoot": "@Root", "mCapacity": 8,
             "mUIGroups": [{"Name": "Main"}, {"Name": "Top", "Depth": 2}]}]})");
        Initialiser::Run(*root->GetComponent<EngineFramework::UIComponent>());
        Framework::FrameworkManager::InitDone();
        UseScripts(R"(, {"type": "Tests.UIFixture.Window"})", R"(, {"type": "Tests.UIFixture.Row"})");
    }
    ~UIFixture() override {
        // Actions that a test left unused must not run while the shutdown closes the remaining
        // windows.
        hooks.clear();
        rowHooks.clear();
        Framework::FrameworkManager::Shutdown();
        // Windows give their assets back during the shutdown itself, while widgets may hold theirs
        // until the next frame has run.
        EXPECT_THAT(assets->Held(), testing::Each(testing::Eq("Row"))) << "only widgets last to the frame's end";
        canvas.RunFrame();
        EXPECT_THAT(assets->Held(), IsEmpty());
    }

    // Each argument is a JSON fragment that brings its own leading comma, because it is spliced in
    // after the last fixed component.
    void UseScripts(const std::string& windowScript, const std::string& rowScript) {
        for (const std::string name : {"A", "B", "C"}) {
            assets->assets[name] = canvas.Parse(R"({"name": ")" + name + R"(", "components": [
                {"type": "Engine.RectTransform"}, {"type": "Engine.Canvas", "mSortingOrder": 5},
                {"type": "Engine.Image"})" + windowScript +
                                                "]}");
        }
        assets->assets["Row"] = canvas.Parse(R"({"name": "Row", "components": [
            {"type": "Engine.RectTransform", "mSizeDelta": [50, 50]}, {"type": "Engine.Image"})" +
                                             rowScript + "]}");
    }

    /// Lets loads end until no more are started.
    void Settle() {
        // Finishing one load may start the next, so rounds go on until the number of loads stops
        // growing. With two loads, 0 differs from 2 and a round runs; if that starts a third, 2
        // differs from 3 and another runs; then 3 equals 3 and the loop ends.
        for (std::size_t count = 0; std::exchange(count, assets->loads.size()) != assets->loads.size();) {
            assets->FinishLoads();
        }
        canvas.RunFrame();
    }
    // The reference is empty if the request left no window under its id, as when a unique window
    // was focused instead.
    Base::Ref<Window> Open(const std::string& name, const std::string& group = "Main") {
        const int id = ui->OpenWindow<Window>(name, group);
        Settle();
        return ui->GetWindow(id).As<Window>();
    }
    /// The open windows, from the top of each group down.
    std::string Shown() const {
        std::string names;
        for (const auto& window : ui->GetAllWindows()) names += window->AssetName();
        return names;
    }
    // Counts the windows taken from the pool and not yet given back, which shows a leak that Shown
    // would miss.
    int WindowsInUse() const { return pools->GetObjectPool<Framework::UI::IUIWindow>("UIPool")->UsingCount(); }
    // Emptying the trace as it is read makes the next expectation cover only what happened since.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
    Hooks<Window> hooks;
    Hooks<Row> rowHooks;
    bool isUnique = false;
    bool isPersist = false;
    Base::Delegate<Base::Routine(std::shared_ptr<Framework::UI::LoadDataResult>)> loadData;

    CanvasScope canvas;
    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> assets = FakeAssetHelper::Install();
    // The fixture's members exist before the constructor body creates the event and pool managers,
    // so these references have to find their modules later, on use.
    Framework::ModuleRef<Framework::UI::IUIManager> ui;
    Framework::ModuleRef<Framework::Event::IEventManager> events;
    Framework::ModuleRef<Framework::ObjectPool::IObjectPoolManager> pools;
    Base::Ref<Engine::SceneObject> root;

private:
    // Deriving from the component gives access to its OnInit, and the member pointer then calls it
    // on an object that is not an Initialiser.
    struct Initialiser : EngineFramework::EngineFrameworkComponent {
        static void Run(EngineFrameworkComponent& component) { (component.*&Initialiser::OnInit)(); }
    };

    template <class Script>
    static void Run(const std::string& name, const Base::Any& data, Hooks<Script>& table, Script& script) {
        // The line is written before the action runs, so whatever the action sets off is listed
        // after it. Data of 7 gives "A.Open(7)", and null data gives the bare name.
        sSelf->trace.push_back(data.IsNull() ? name : Base::Format("{0}({1})", name, data));
        // Taking the entry out first means that an action which triggers the same hook again does
        // not run twice, and the extracted node keeps the action alive during the call. It also
        // lets a test see from an empty table that its hook was reached.
        if (const auto hook = table.extract(name)) hook.mapped()(script);
    }

    static inline UIFixture* sSelf = nullptr;
};

}  // namespace Tests
