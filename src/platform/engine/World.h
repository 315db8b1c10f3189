#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/NetworkWatch.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace Engine {

/// Private to the engine: everything that a `Runtime` owns.
class World {
public:
    World(ApplicationSettings applicationSettings, std::shared_ptr<IClock> realClock);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    void RunFrame();
    /// Calls back every component that is awake on an active object.
    void Broadcast(void (Component::*callback)(bool), bool value);
    void TellOfPause() { Broadcast(&Component::OnAppPause, isPaused); }
    void TellOfFocus() { Broadcast(&Component::OnAppFocus, isFocused); }

    Base::Ref<Scene> Load(const SceneAsset& asset, SceneMode mode);
    void Unload(Scene& scene);

    ApplicationSettings settings;
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitting = false;
    PreferenceStore preferences;
    FolderAssets resources;
    /// Made by the first question for the host's network.
    std::unique_ptr<NetworkWatch> networkWatch;

    std::shared_ptr<IClock> clock;
    std::chrono::nanoseconds startedAt;
    std::uint64_t frameCount = 0;
    float timeScale = 1;
    double delta = 0;
    double unscaledDelta = 0;
    double scaledSeconds = 0;
    double unscaledSeconds = 0;

    Scheduler scheduler;
    std::array<Base::Multicast<void()>, static_cast<std::size_t>(FrameStage::Shutdown) + 1> stages;

    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> activeScene;
    std::shared_ptr<Scene> keptScene = std::make_shared<Scene>("Kept");
    std::shared_ptr<SceneAsset> requestedScene;

    std::vector<Base::Action> destructions;
    /// What was destroyed in this frame. A callback that destroys its own object goes on in valid memory.
    std::vector<std::shared_ptr<Base::Object>> remains;

private:
    void AdvanceTime();
    void RunFixedSteps();
    void RunStage(FrameStage stage);
    void RunDestructions();
    void FreeRemains();
    void DestroyScenes();

    double mUnsteppedSeconds = 0;
    bool mIsInFrame = false;
};

}  // namespace Engine
