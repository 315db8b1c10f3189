/*
 * Holds the state of the one running engine and drives it frame by frame. `RunFrame` advances the
 * time, then runs input, fixed steps, scheduled work, layout and drawing in a fixed order, with
 * destructions and scene changes at set points between. Destroyed scenes and objects wait in
 * `remains` until the frame ends. The destructor takes the engine down in stages while `Current`
 * still answers.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "base/MainThread.h"
#include "base/ScopeExit.h"
#include "platform/engine/Console.h"
#include "platform/engine/TreeBuilder.h"

namespace Engine {
namespace {

// Does not own the world. Set at the end of its constructor and cleared as the last step of its
// destructor.
World* sCurrent = nullptr;

class SystemClock final : public IClock {
    // A steady clock does not jump when the system time is changed, so no frame gets a negative
    // length.
    std::chrono::nanoseconds Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

// Runs for the first member, so a refusal comes before preferences or resources are opened.
ApplicationSettings Prepared(ApplicationSettings settings) {
    if (sCurrent) throw std::logic_error("The engine is running already.");
    if (settings.dataPath.empty()) throw std::invalid_argument("The engine needs a data folder.");
    std::filesystem::create_directories(settings.dataPath);
    return settings;
}

}  // namespace

World::World(ApplicationSettings applicationSettings, std::shared_ptr<IClock> realClock)
    : settings(Prepared(std::move(applicationSettings))),
      preferences(settings.dataPath, settings.secretPreferences),
      resources(settings.contentPaths),
      clock(realClock ? std::move(realClock) : std::make_shared<SystemClock>()),
      startedAt(clock->Now()),
      scenes{std::make_shared<Scene>("Untitled")},
      activeScene(scenes.front()) {
    sCurrent = this;
    Base::SetExceptionReporter(&Console::Uncaught);
}

// Preferences are saved before the scenes die, and again at the end if dying components changed
// them. Destructions still queued are dropped, since their objects are gone by then.
World::~World() {
    isQuitting = true;
    for (const auto& component : SceneObject::FindAll<Component>()) {
        if (component && component->mIsAwake) Base::RunReported([&] { component->OnAppQuit(); });
    }
    preferences.Save();
    DestroyScenes();
    Base::Task::DestroyAll();
    destructions.clear();
    FreeRemains();
    RunStage(FrameStage::Shutdown);
    Base::MainThread::Discard();
    preferences.SaveIfChanged();
    Base::SetExceptionReporter(nullptr);
    sCurrent = nullptr;
}

World& World::Current() {
    if (!sCurrent) throw std::logic_error("The engine is not running.");
    return *sCurrent;
}

bool World::Exists() {
    return sCurrent != nullptr;
}

void World::RunFrame() {
    // This throws before `leave` exists, so the outer frame keeps its flag.
    if (std::exchange(mIsInFrame, true)) throw std::logic_error("A frame can not run inside another.");
    const Base::ScopeExit leave([&] { mIsInFrame = false; });

    AdvanceTime();
    RunStage(FrameStage::Input);
    Base::MainThread::Drain();
    RunStage(FrameStage::Services);

    RunFixedSteps();
    scheduler.RunFrame();
    scheduler.RunRoutines(false);
    scheduler.RunLateFrame();
    // Done before layout and drawing, so that what was destroyed in this frame is not drawn.
    RunDestructions();

    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Draw);

    scheduler.RunRoutines(true);
    RunDestructions();
    // Moving the request out empties it first, so a request made during the load is kept for the
    // next frame.
    if (const auto asset = std::move(requestedScene)) Base::RunReported([&] { Load(*asset, SceneMode::Replace); });
    Base::Task::DestroyOrphans();
    FreeRemains();
    preferences.SaveIfChanged();
}

// Only the scaled time is capped. At a `timeScale` of 2, a frame of 0.01 seconds below the cap
// gives a `delta` of 0.02.
void World::AdvanceTime() {
    const double now = Time::Real();
    unscaledDelta = now - std::exchange(unscaledSeconds, now);
    delta = std::min(unscaledDelta, Time::LongestFrameSeconds) * timeScale;
    scaledSeconds += delta;
    ++frameCount;
}

// During the steps `delta` holds the fixed step, and afterwards the frame's own value again. Time
// left over is carried on: if the step were 0.02, then 0.05 seconds would give two steps and leave
// 0.01. The small tolerance counts a sum that rounding left just short of a step.
void World::RunFixedSteps() {
    const double frameDelta = std::exchange(delta, Time::FixedStepSeconds);
    for (mUnsteppedSeconds += frameDelta; mUnsteppedSeconds > Time::FixedStepSeconds - 1e-9;
         mUnsteppedSeconds -= Time::FixedStepSeconds) {
        scheduler.RunFixedStep();
    }
    delta = frameDelta;
}

void World::RunStage(FrameStage stage) {
    stages[static_cast<std::size_t>(stage)].ForEach([](const Base::Action& work) { Base::RunReported(work); });
}

void World::RunDestructions() {
    // By position: one destruction may ask for more.
    for (std::size_t i = 0; i < destructions.size(); ++i) Base::RunReported(destructions[i]);
    destructions.clear();
}

void World::FreeRemains() {
    while (!remains.empty()) {
        // Taken out of the list before it is freed, because a destructor may add to the list.
        const auto last = std::move(remains.back());
        remains.pop_back();
    }
}

void World::Broadcast(void (Component::*callback)(bool), bool value) {
    for (const auto& component : SceneObject::FindAll<Component>()) {
        if (component && component->mIsAwake) Base::RunReported([&] { ((*component).*callback)(value); });
    }
}

Base::Ref<Scene> World::Load(const SceneAsset& asset, SceneMode mode) {
    // Built before any scene is touched, so a faulty asset leaves the current scenes as they were.
    const auto roots = TreeBuilder::Build(asset);
    const auto scene = std::make_shared<Scene>(asset.Name());
    const auto earlier = scenes;
    // Added before the old scenes go, so that `Unload` does not find the list empty and make an
    // untitled one.
    scenes.push_back(scene);
    if (mode == SceneMode::Replace) {
        activeScene = scene;
        for (const auto& old : earlier) Unload(*old);
    }
    // A dying object may have loaded yet another scene in place of this one.
    if (!scene->IsAlive()) return nullptr;
    // All roots are linked before any is activated, so waking code finds the whole scene.
    for (const auto& root : roots) root->Link(nullptr, scene.get());
    SceneObject::Activate(roots);
    return scene;
}

void World::Unload(Scene& scene) {
    // Keeps the scene alive once it has left the list. A scene that is not listed, such as one
    // already unloaded, is ignored.
    const auto held = Base::Share(scene);
    if (std::erase(scenes, held) == 0) return;
    if (scenes.empty()) scenes.push_back(std::make_shared<Scene>("Untitled"));
    if (activeScene == held) activeScene = scenes.front();
    scene.Destroy();
    remains.push_back(held);
}

void World::DestroyScenes() {
    // A dying component may make another object, such as the host of a singleton that it uses.
    constexpr int MaxRounds = 16;
    // The limit lets shutdown end even if dying objects keep making new ones.
    for (int round = 0; round < MaxRounds; ++round) {
        const auto roots = SceneObject::AllRoots();
        if (roots.empty()) return;
        for (auto* root : roots) root->DestroyImmediate();
    }
}

}  // namespace Engine
