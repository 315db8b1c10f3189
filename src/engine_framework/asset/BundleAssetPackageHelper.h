#pragma once

#include "framework/asset/IAssetHelper.h"

namespace EngineFramework {

/// Names the first package, in the order of their creation, that holds an asset.
class BundleAssetPackageHelper final : public Framework::Asset::IPackageHelper {
public:
    std::string GetPackageName(const std::string& assetName) override;
};

}  // namespace EngineFramework
