#pragma once

#include <memory>

#include "framework/asset/AssetHandle.h"
#include "framework/scene/ISceneHandle.h"

namespace Framework::Scene {

/// A scene request, which follows the asset module's handle once it is started.
class SceneHandle final : public ISceneHandle {
public:
    static std::shared_ptr<SceneHandle> Create(std::shared_ptr<Asset::AssetHandle> assetHandle, std::string packageName,
                                               std::string sceneName, bool isMainScene, bool suppendLoad,
                                               Base::Any userData);

    const std::string& PackageName() const override { return mPackageName; }
    const std::string& Name() const override { return mName; }
    const Base::Any& UserData() const override { return mUserData; }
    bool IsMainScene() const override { return mIsMainScene; }
    bool SuppendedLoad() const override { return mSuppendLoad; }
    float Progress() const override { return mAssetHandle ? mAssetHandle->Progress() : 0; }
    bool IsValid() const override { return mAssetHandle && mAssetHandle->IsValid(); }

    bool UnSuspend() override { return mAssetHandle && mAssetHandle->UnSuspend(); }
    void Release() override;

    const std::shared_ptr<Asset::AssetHandle>& AssetHandle() const { return mAssetHandle; }
    void SetAssetHandle(std::shared_ptr<Asset::AssetHandle> assetHandle);
    /// Does nothing when the request is done already.
    void Fail(std::string error) { Complete(std::move(error)); }
    /// Forgets the load without releasing it. What still waits is dropped.
    void Abandon();
    void ReleaseInternal();

private:
    void OnLoaded(Asset::AssetHandle& load) { Complete(load.Error()); }

    std::string mPackageName;
    std::string mName;
    Base::Any mUserData;
    bool mIsMainScene = false;
    bool mSuppendLoad = false;
    std::shared_ptr<Asset::AssetHandle> mAssetHandle;
};

}  // namespace Framework::Scene
