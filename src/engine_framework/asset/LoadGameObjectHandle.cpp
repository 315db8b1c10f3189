#include "engine_framework/asset/LoadGameObjectHandle.h"

namespace EngineFramework {

void LoadGameObjectHandle::Init(std::shared_ptr<TemplateHandle> assetHandle) {
    Cancle();
    if (!IsAlive()) BeginUse();
    if (IsDone()) ResetCompletion();
    mAssetHandle = assetHandle;
    mAssetHandle->Completed().Add([self = Base::Share(*this)](TemplateHandle&) { self->OnTemplateLoaded(); });
}

void LoadGameObjectHandle::Cancle() {
    const auto assetHandle = std::exchange(mAssetHandle, nullptr).Lock();
    if (!assetHandle) return;
    const auto held = shared_from_this();
    EndUse();
    ResetCompletion();
    assetHandle->Release();
}

void LoadGameObjectHandle::OnTemplateLoaded() {
    const auto assetHandle = std::exchange(mAssetHandle, nullptr).Lock();
    if (!assetHandle) return;
    auto error = mParent.HasEnded() ? "The parent has been destroyed." : assetHandle->Error();
    Base::Ref<Engine::SceneObject> instance;
    if (error.empty()) {
        try {
            instance = InstantiateOwning(assetHandle, {mParent, mLocalPosition, mLocalRotation});
            if (!instance) error = "The instance was destroyed as it woke.";
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    } else {
        assetHandle->Release();
    }
    LoadComplete(instance, std::move(error));
}

void LoadGameObjectHandle::LoadComplete(Base::Ref<Engine::SceneObject> go, std::string error) {
    mAssetHandle = nullptr;
    mGameObject = std::move(go);
    Complete(std::move(error), Base::CompletionOrder::ListenersFirst);
}

}  // namespace EngineFramework
