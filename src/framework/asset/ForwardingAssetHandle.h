#pragma once

#include <memory>

#include "framework/asset/AssetHandle.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::Asset {

/// A pooled handle that stands for another one, which it owns. It is all of `IAssetHandle<T>` that needs no `T`.
class ForwardingAssetHandle : public AssetHandle, public IReference {
public:
    const std::string& PackageName() const override;
    const std::string& AssetName() const override;
    float Progress() const override { return mLoad ? mLoad->Progress() : 0; }
    bool IsValid() const override { return mLoad && mLoad->IsValid(); }
    const Base::Any& UserData() const override;

    Base::Any Object() const override { return mLoad ? mLoad->Object() : Base::Any(); }
    Base::Any SubAsset(std::string_view assetName) const override;
    std::vector<Base::Any> SubAssets() const override;

    bool UnSuspend() override { return mLoad && mLoad->UnSuspend(); }
    /// A second call does nothing.
    void Release() override;
    void Clear() override;

protected:
    void Adopt(std::shared_ptr<AssetHandle> load);

private:
    void OnLoaded(AssetHandle& load) { Complete(load.Error()); }

    std::shared_ptr<AssetHandle> mLoad;
};

}  // namespace Framework::Asset
