#pragma once

#include <memory>
#include <string>

#include "framework/asset/AssetHandle.h"
#include "framework/reference_pool/IReference.h"
#include "platform/packages/Load.h"

namespace EngineFramework {

/// A pooled handle over one load of the package system, which it holds until it is released.
class BundleLoadHandle : public Framework::Asset::AssetHandle, public Framework::IReference {
public:
    const std::string& PackageName() const override { return mPackageName; }
    const std::string& AssetName() const override { return mAssetName; }
    float Progress() const override { return mLoad ? mLoad->Progress() : 0; }
    bool IsValid() const override { return mLoad && mLoad->IsValid(); }
    const Base::Any& UserData() const override { return mUserData; }

    /// A second call does nothing.
    void Release() override;
    void Clear() override;

protected:
    void Adopt(const std::string& packageName, const std::string& assetName,
               std::shared_ptr<Platform::Packages::Load> load, Base::Any userData);

    /// What was adopted; null while the handle rests in its pool.
    template <class Kind>
    Kind* LoadAs() const {
        return static_cast<Kind*>(mLoad.get());
    }

private:
    std::shared_ptr<Platform::Packages::Load> mLoad;
    Base::Any mUserData;
    std::string mAssetName;
    std::string mPackageName;
};

}  // namespace EngineFramework
