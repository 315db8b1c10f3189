#include "platform/packages/SceneLoad.h"

#include "base/Format.h"
#include "base/MainThread.h"
#include "platform/engine/Template.h"

namespace Platform::Packages {

bool SceneLoad::UnSuspend() {
    if (!IsValid() || !Error().empty()) return false;
    if (std::exchange(mIsSuspended, false) && mAsset) Base::MainThread::Post({this, &SceneLoad::Activate});
    return true;
}

void SceneLoad::OnLoaded(Engine::AssetList objects) {
    mAsset = std::dynamic_pointer_cast<Engine::SceneAsset>(objects.front());
    if (!mAsset) return Finish(Base::Format("The asset '{0}' is not a scene.", Location()));
    SetProgress(ReadyProgress);
    if (!mIsSuspended) Activate();
}

void SceneLoad::Activate() {
    FinishAfter([&] {
        const auto asset = std::move(mAsset);
        mScene = Engine::Scenes::Load(*asset, mMode);
        // One of the scene's own components may have released this load as it woke.
        if (!IsAlive()) UnloadIfAdded();
    });
}

void SceneLoad::UnloadIfAdded() {
    const auto scene = std::exchange(mScene, nullptr);
    if (!scene || mMode != Engine::SceneMode::Add) return;
    Base::MainThread::Post({scene.Get(), [scene] { Engine::Scenes::Unload(*scene); }});
}

void SceneLoad::Abandon() {
    mAsset.reset();
    UnloadIfAdded();
    Load::Abandon();
}

}  // namespace Platform::Packages
