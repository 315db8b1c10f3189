#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Handle.h"

namespace Framework::Asset {

/// One load of an asset, of its sub-objects or of a scene. It belongs to the caller, who gives it back with `Release`.
/// A failed load completes too, with an `Error`.
class AssetHandle : public Base::Handle {
public:
    virtual const std::string& PackageName() const = 0;
    virtual const std::string& AssetName() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Whether the package system still knows the load.
    virtual bool IsValid() const = 0;
    virtual const Base::Any& UserData() const = 0;

    Base::CompletionEvent<AssetHandle&>& CompletedCallback() { return mCompletedCallback; }

    /// The asset or the scene. Null before the load ends, after a failure, and for a load of sub-objects.
    virtual Base::Any Object() const = 0;

    /// The first sub-object of that name, when it is a `TObject`.
    template <class TObject>
    std::shared_ptr<TObject> GetSubAssetObject(std::string_view assetName) const {
        return SubAsset(assetName).Share<TObject>();
    }

    /// The sub-objects that are a `TObject`. Nothing when the load gave no sub-objects of any type.
    template <class TObject>
    std::optional<std::vector<std::shared_ptr<TObject>>> GetSubAssetObjects() const {
        const auto all = SubAssets();
        if (all.empty()) return std::nullopt;
        std::vector<std::shared_ptr<TObject>> matching;
        for (const auto& object : all) {
            if (auto typed = object.Share<TObject>()) matching.push_back(std::move(typed));
        }
        return matching;
    }

    /// The untyped forms of the two above.
    virtual Base::Any SubAsset(std::string_view) const { return {}; }
    virtual std::vector<Base::Any> SubAssets() const { return {}; }

    /// Resumes a scene load that was started suspended. True for every other load.
    virtual bool UnSuspend() { return true; }
    virtual void Release() {}

private:
    Base::CompletionEvent<AssetHandle&> mCompletedCallback{
        *this, [](Base::Handle& handle) -> AssetHandle& { return static_cast<AssetHandle&>(handle); }};
};

}  // namespace Framework::Asset
