// Ten thousand openings of a pooled window with widgets, from a real package, and what they leave behind.

#include <array>

#include "base/TypeRegistry.h"
#include "engine_framework/asset/BundleAssetHandle.h"
#include "engine_framework/ui/CanvasUIHelper.h"
#include "engine_framework/ui/UIWidget.h"
#include "framework/object_pool/IObjectPoolManager.h"
#include "platform/canvas/RegisterTypes.h"
#include "support/AssetScope.h"
#include "support/Bench.h"

namespace Scripts {

// Nothing here publishes it: it gives the window and its rows something to subscribe to, which
// TenWidgets then counts.
struct Ping : Framework::Event::EventArgs<Ping> {};

struct Row final : EngineFramework::UIWidget {
    void OnInit() override {
        RegisterButtonClickEvent(GameObject(), [] {});
        Subscribe(Ping::EventId(), {this, [](auto&, auto&) {}});
    }
};

struct List final : EngineFramework::UIWindow {
    // Raised in OnWake and not in OnOpen, so that opening a pooled window again does not count as
    // a new instance.
    static inline int sInstances = 0;

    void OnWake() override { ++sInstances; }
    void OnOpen(const Base::Any& rowCount) override {
        Subscribe(Ping::EventId(), [](auto&, auto&) {});
        // The vector's length matters, not its zeros. The callback has to come for an empty list
        // too, since OpenAndClose(0) waits for isFull.
        CreateWidgets<Row>("Row", Transform(), std::vector<int>(rowCount.Cast<int>()), [this](int) { isFull = true; });
    }
    // A pooled window keeps its fields. Were this left true, the next opening would look full
    // before its rows were there.
    void OnClose() override { isFull = false; }

    bool isFull = false;
};

}  // namespace Scripts

namespace {

using namespace Framework;

// Holds one UI with a single window group and drives it frame by frame. Members are built in the
// order of their declaration, so mScope is there before the managers and the scene root, and
// outlives them.
class Screen {
public:
    Screen() {
        Engine::RegisterCanvasTypes();
        Base::TypeRegistry::Add<Scripts::List, Scripts::Row>("Bench");
        FrameworkManager::CreateManager<ObjectPool::IObjectPoolManager>();
        mUI = FrameworkManager::CreateManager<UI::IUIManager>();
        // One List is open at a time, so room for one is enough to reuse it.
        mUI->SetCapacity(1);
        mRoot->AddComponent<Engine::Canvas>();
        mUI->SetUIHelper(mRoot->AddComponent<EngineFramework::CanvasUIHelper>().Lock());
        const auto group = Engine::SceneObject::Create("Group", mRoot->Transform());
        mUI->AddGroup("Default", 0, group->AddComponent<EngineFramework::CanvasUIGroupHelper>().Lock());
    }

    // OpenWindow gives an id before the window is there, so frames are run until the window exists
    // and reports its rows. The last frame lets the closing finish before anything is counted.
    void OpenAndClose(int rowCount) {
        const int id = mUI->OpenWindow<Scripts::List>("List", "Default", rowCount);
        while (!mUI->GetWindow(id) || !mUI->GetWindow(id).As<Scripts::List>()->isFull) mScope.RunFrame();
        mUI->CloseWindow(id);
        mScope.RunFrame();
    }

    // The lookup throws while no handle has been pooled yet, so open a window once before calling
    // this.
    static const ReferenceCollection& Handles() {
        return *ReferencePool::Pools().at(Base::TypeOf<EngineFramework::BundleAssetHandle>());
    }
    /// Scene objects, asset handles and subscriptions.
    std::array<int, 3> Counts() const {
        // Inactive objects are included, so closed windows and rows that pile up would show.
        return {static_cast<int>(mRoot->GetComponentsInTree<Engine::Transform>(Engine::Inactive::Include).size()),
                Handles().UsingReferenceCount(), mEvents->EventHandlerCount()};
    }

private:
    Tests::AssetScope mScope{Tests::SourceFiles{
        {"ui/List.template", R"({"components": [{"type": "Engine.Canvas"}, {"type": "Scripts.List"}]})"},
        {"ui/Row.template", R"({"components": [{"type": "Engine.Image"}, {"type": "Scripts.Row"}]})"}}};
    std::shared_ptr<Event::IEventManager> mEvents = FrameworkManager::CreateManager<Event::IEventManager>();
    std::shared_ptr<UI::IUIManager> mUI;
    Base::Ref<Engine::SceneObject> mRoot = Engine::SceneObject::Create("Root");
};

void Reopen(benchmark::State& state) {
    Screen screen;
    // The first opening has to load and create, so it comes before the baseline.
    screen.OpenAndClose(0);
    // Handles acquired and windows woken are added up: a rise in either misses the goal of 0.
    const auto made = [] { return Screen::Handles().AcquireReferenceCount() + Scripts::List::sInstances; };
    const int before = made();
    // The warm-up calls inside Measure come after the baseline, so they count towards "made" as
    // well.
    Bench::Measure(state, [&] { screen.OpenAndClose(0); });
    state.counters["made"] = made() - before;
}
BENCHMARK(Reopen)->Unit(benchmark::kMicrosecond);

void TenWidgets(benchmark::State& state) {
    Screen screen;
    screen.OpenAndClose(10);
    const auto before = screen.Counts();
    for (auto _ : state) screen.OpenAndClose(10);
    const auto after = screen.Counts();
    state.counters["objects"] = after[0] - before[0];
    state.counters["handles"] = after[1] - before[1];
    state.counters["subscriptions"] = after[2] - before[2];
}
// The count is fixed because the counters are totals: one object left per opening would show as
// 10,000.
BENCHMARK(TenWidgets)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"Reopening a pooled window, loads and instances", "Reopen", "", "made", 0},
                       {"10,000 openings with widgets, scene objects left", "TenWidgets", "", "objects", 0},
                       {"10,000 openings with widgets, asset handles left", "TenWidgets", "", "handles", 0},
                       {"10,000 openings with widgets, subscriptions left", "TenWidgets", "", "subscriptions", 0}});
}
