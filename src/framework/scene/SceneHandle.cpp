/*
 * Links a scene request to the asset module's load, whose completion completes the request, while
 * a public release only goes to the scene module, which drops the load later.
 */
#include "framework/scene/SceneHandle.h"

#include "framework/base/FrameworkManager.h"
#include "framework/scene/ISceneManager.h"

namespace Framework::Scene {

std::shared_ptr<SceneHandle> SceneHandle::Create(std::shared_ptr<Asset::AssetHandle> assetHandle,
                                                 std::string packageName, std::string sceneName, bool isMainScene,
                                                 bool suppendLoad, Base::Any userData) {
    auto handle = std::make_shared<SceneHandle>();
    handle->mPackageName = std::move(packageName);
    handle->mName = std::move(sceneName);
    handle->mUserData = std::move(userData);
    handle->mIsMainScene = isMainScene;
    handle->mSuppendLoad = suppendLoad;
    handle->SetAssetHandle(std::move(assetHandle));
    return handle;
}

void SceneHandle::Release() {
    // Without a scene module the request is left as it is.
    if (const auto scenes = FrameworkManager::GetManager<ISceneManager>()) scenes->UnloadScene(Base::Share(*this));
}

void SceneHandle::SetAssetHandle(std::shared_ptr<Asset::AssetHandle> assetHandle) {
    // Otherwise the old load could still complete the request after it was replaced or abandoned.
    if (mAssetHandle) mAssetHandle->CompletedCallback().Remove({this, &SceneHandle::OnLoaded});
    mAssetHandle = std::move(assetHandle);
    if (mAssetHandle) mAssetHandle->CompletedCallback().Add({this, &SceneHandle::OnLoaded});
}

void SceneHandle::Abandon() {
    SetAssetHandle(nullptr);
    ResetCompletion();
}

void SceneHandle::ReleaseInternal() {
    // A copy, since `Abandon` clears the field. The listener is gone before the load is released.
    const auto load = mAssetHandle;
    Abandon();
    if (load) load->Release();
}

}  // namespace Framework::Scene
