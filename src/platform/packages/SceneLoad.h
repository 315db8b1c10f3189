#pragma once

#include <memory>

#include "platform/engine/Scene.h"
#include "platform/packages/Load.h"

namespace Platform::Packages {

/// A load of a scene. A suspended one stops at a progress of 0.9, before any of its objects exists. Releasing it
/// unloads an added scene in the next frame, and leaves a main scene as it is.
class SceneLoad final : public Load {
public:
    SceneLoad(LoadTarget target, Engine::SceneMode mode, bool isSuspended)
        : Load(std::move(target)), mMode(mode), mIsSuspended(isSuspended) {}

    /// Null until the load has succeeded.
    const Base::Ref<Engine::Scene>& Scene() const { return mScene; }
    /// Lets the load go on, also before it has reached its stop. False when it has failed or is no longer valid.
    bool UnSuspend();

private:
    void OnLoaded(Engine::AssetList objects) override;
    void Abandon() override;

    void Activate();
    void UnloadIfAdded();

    Engine::SceneMode mMode;
    bool mIsSuspended;
    std::shared_ptr<Engine::SceneAsset> mAsset;
    Base::Ref<Engine::Scene> mScene;
};

}  // namespace Platform::Packages
