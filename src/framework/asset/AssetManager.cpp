/*
 * Keeps the asset and package helpers and gives access to them behind null checks, so a missing
 * helper ends in a `FrameworkException` rather than a null dereference. `Init` has to come before
 * the calls that need a helper.
 */
#include "framework/asset/AssetManager.h"

namespace Framework::Asset {

void AssetManager::Init(std::shared_ptr<IAssetHelper> assetHelper, std::shared_ptr<IPackageHelper> packageHelper,
                        Asset::PlayMode playMode, const std::string& serverUrl) {
    mAssetHelper = std::move(assetHelper);
    mPackageHelper = std::move(packageHelper);
    // Throws for a null `assetHelper`, after both members were replaced but before the play mode
    // changes.
    const auto helper = AssetHelper();
    mPlayMode = playMode;
    helper->Init(playMode, serverUrl);
}

std::string AssetManager::GetPackageName(const std::string& assetName) {
    if (!mPackageHelper) throw FrameworkException("PackageHelper is invalid.");
    return mPackageHelper->GetPackageName(assetName);
}

// A repeated call returns at once. The package helper stays set, so `GetPackageName` still answers
// afterwards.
void AssetManager::Shutdown() {
    if (!mAssetHelper) return;
    AssetHelper()->Destroy();
    mAssetHelper = nullptr;
}

std::shared_ptr<IAssetHelper> AssetManager::AssetHelper() const {
    if (!mAssetHelper) throw FrameworkException("AssetHelper is invalid.");
    return mAssetHelper;
}

std::string AssetManager::PackageOf(const std::string& assetName) {
    auto packageName = GetPackageName(assetName);
    if (packageName.empty()) throw FrameworkException("AssetPackage is invalid.");
    return packageName;
}

}  // namespace Framework::Asset
