/*
 * Wraps a package load as a pooled handle that serves either the main asset or the sub-objects,
 * never both. The two factories set a flag that decides this, and the accessors of the other kind
 * then return nothing. The accessors for sub-objects all go through SubObjects, which holds that
 * check.
 */
#include "engine_framework/asset/BundleAssetHandle.h"

#include <algorithm>

#include "framework/reference_pool/ReferencePool.h"

namespace EngineFramework {

using Platform::Packages::AssetLoad;

std::shared_ptr<BundleAssetHandle> BundleAssetHandle::CreateAssetHandle(const std::string& packageName,
                                                                        const std::string& assetName,
                                                                        std::shared_ptr<AssetLoad> load,
                                                                        Base::Any userData) {
    auto handle = Framework::ReferencePool::Acquire<BundleAssetHandle>();
    // Set explicitly, since a handle from the pool may still carry the flag of its earlier use.
    handle->mIsForSubAssets = false;
    handle->Adopt(packageName, assetName, std::move(load), std::move(userData));
    return handle;
}

std::shared_ptr<BundleAssetHandle> BundleAssetHandle::CreateSubAssetHandle(const std::string& packageName,
                                                                           const std::string& assetName,
                                                                           std::shared_ptr<AssetLoad> load,
                                                                           Base::Any userData) {
    auto handle = CreateAssetHandle(packageName, assetName, std::move(load), std::move(userData));
    // Has to follow the call above, which clears the flag.
    handle->mIsForSubAssets = true;
    return handle;
}

Base::Any BundleAssetHandle::Object() const {
    const auto* load = LoadAs<AssetLoad>();
    return load && !mIsForSubAssets ? load->AssetObject() : nullptr;
}

Base::Any BundleAssetHandle::SubAsset(std::string_view assetName) const {
    const auto objects = SubObjects();
    // If several sub-objects share a name, the first one is returned; an unknown name gives an
    // empty value.
    const auto found = std::ranges::find(objects, assetName, &Engine::Asset::Name);
    return found == objects.end() ? nullptr : *found;
}

std::vector<Base::Any> BundleAssetHandle::SubAssets() const {
    const auto objects = SubObjects();
    return std::vector<Base::Any>(objects.begin(), objects.end());
}

// The span only views the list inside the load, so it must not outlive it. Without a load it is
// empty.
std::span<const std::shared_ptr<Engine::Asset>> BundleAssetHandle::SubObjects() const {
    const auto* load = LoadAs<AssetLoad>();
    if (!load || !mIsForSubAssets) return {};
    return load->Objects();
}

}  // namespace EngineFramework
