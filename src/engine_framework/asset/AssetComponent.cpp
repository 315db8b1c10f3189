/*
 * Turns the helper type names of the component into objects and hands them to the asset manager;
 * without that module nothing is set up.
 */
#include "engine_framework/asset/AssetComponent.h"

#include "framework/asset/IAssetManager.h"

namespace EngineFramework {

void AssetComponent::OnInit() {
    using namespace Framework::Asset;
    const auto assets = CreateModule<IAssetManager>("Asset manager is invalid.");
    if (!assets) return;
    auto assetHelper = CreateHelper<IAssetHelper>(mAssetHelperTypeName, "Create AssetHelper failed.");
    auto packageHelper =
        mPackageHelperTypeName.empty() ? nullptr : CreateHelper<IPackageHelper>(mPackageHelperTypeName);
    assets->Init(std::move(assetHelper), std::move(packageHelper), mPlayMode, mHostServerUrl);
    // Unlike the two helpers above, this one is handed over as a type and not as an object.
    assets->SetDecryptionHelper(
        mDecryptionHelperTypeName.empty() ? nullptr : Framework::Utility::Assembly::GetType(mDecryptionHelperTypeName));
}

}  // namespace EngineFramework
