/*
 * Declares the handle that gives access to the objects of a finished or running package load.
 */
#pragma once

#include "engine_framework/asset/BundleLoadHandle.h"
#include "platform/packages/AssetLoad.h"

namespace EngineFramework {

/// The handle of a load of one asset or of its sub-objects. `Framework::Asset::IAssetHandle<T>::Create` gives it a
/// type.
class BundleAssetHandle final : public BundleLoadHandle {
public:
    static std::shared_ptr<BundleAssetHandle> CreateAssetHandle(const std::string& packageName,
                                                                const std::string& assetName,
                                                                std::shared_ptr<Platform::Packages::AssetLoad> load,
                                                                Base::Any userData);
    // Object stays empty on a handle made here; its results come from SubAsset and SubAssets.
    static std::shared_ptr<BundleAssetHandle> CreateSubAssetHandle(const std::string& packageName,
                                                                   const std::string& assetName,
                                                                   std::shared_ptr<Platform::Packages::AssetLoad> load,
                                                                   Base::Any userData);

    Base::Any Object() const override;
    // Empty on a handle for a single asset, and when no sub-object has that name.
    Base::Any SubAsset(std::string_view assetName) const override;
    // Returns a copy of the list in the order of the load.
    std::vector<Base::Any> SubAssets() const override;

private:
    std::span<const std::shared_ptr<Engine::Asset>> SubObjects() const;

    // Chosen by the factory on each acquisition, as handles are reused.
    bool mIsForSubAssets = false;
};

}  // namespace EngineFramework
