/*
 * Ties the module life cycle to the asset interface. The loading calls inherited from
 * `IAssetManager` reach the backend through `AssetHelper()`, and the forms without a package name
 * ask `PackageOf()` first.
 */
#pragma once

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkModule.h"

namespace Framework::Asset {

/// The asset module. It loads nothing itself, but holds the two helpers that do.
class AssetManager final : public FrameworkModule, public IAssetManager {
public:
    Asset::PlayMode PlayMode() const override { return mPlayMode; }
    void Init(std::shared_ptr<IAssetHelper> assetHelper, std::shared_ptr<IPackageHelper> packageHelper,
              Asset::PlayMode playMode, const std::string& serverUrl) override;
    std::string GetPackageName(const std::string& assetName) override;

private:
    using FrameworkModule::Init;
    void Shutdown() override;
    void ReleaseUnused() override { AssetHelper()->ReleaseUnusedAssets(); }

    std::shared_ptr<IAssetHelper> AssetHelper() const override;
    std::string PackageOf(const std::string& assetName) override;

    // Null before `Init` and after `Shutdown`; `AssetHelper()` throws in both states.
    std::shared_ptr<IAssetHelper> mAssetHelper;
    std::shared_ptr<IPackageHelper> mPackageHelper;
    // Holds this default until `Init` sets the mode that is also passed to the backend.
    Asset::PlayMode mPlayMode = Asset::PlayMode::EditorSimulateMode;
};

}  // namespace Framework::Asset
