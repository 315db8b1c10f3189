/*
 * Looks an asset up by asking the existing packages one after another.
 */
#include "engine_framework/asset/BundleAssetPackageHelper.h"

#include "platform/packages/PackageSystem.h"

namespace EngineFramework {

std::string BundleAssetPackageHelper::GetPackageName(const std::string& assetName) {
    for (const auto& package : Platform::Packages::PackageSystem::All()) {
        if (package->Contains(assetName)) return package->PackageName();
    }
    // An empty name means that no package has it.
    return {};
}

}  // namespace EngineFramework
