#pragma once

#include <memory>

#include "framework/asset/ForwardingAssetHandle.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Asset {

/// An `AssetHandle` that knows the type of its asset. It wraps the backend's untyped handle, so a backend serves every
/// `T` without a template of its own. `Completed` listeners run before those of `CompletedCallback`.
template <class T>
class IAssetHandle final : public Base::HandleOf<IAssetHandle<T>, ForwardingAssetHandle> {
public:
    /// Takes `load` over: releasing the result releases it. Null for null.
    static std::shared_ptr<IAssetHandle> Create(std::shared_ptr<AssetHandle> load) {
        if (!load) return nullptr;
        auto handle = ReferencePool::Acquire<IAssetHandle>();
        handle->Adopt(std::move(load));
        return handle;
    }

    /// Null before the load ends, after a failure, and when the asset is of another type.
    std::shared_ptr<T> AssetObject() const { return this->Object().template Share<T>(); }
};

}  // namespace Framework::Asset
