/*
 * Holds the id, type, asset names and parent that a widget group needs for each instance it makes.
 * `Create` takes an object from the reference pool and overwrites every field, and the group hands
 * it back when it is destroyed.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "framework/reference_pool/ReferencePool.h"

namespace EngineFramework {

/// What the widgets of one group are made from. Pooled.
class WidgetGroupInfo final : public Framework::IReference {
public:
    static std::shared_ptr<WidgetGroupInfo> Create(int id, Base::Type type, const std::string& packageName,
                                                   const std::string& assetName, Base::Ref<Base::Object> parent) {
        auto info = Framework::ReferencePool::Acquire<WidgetGroupInfo>();
        info->mId = id;
        info->mType = type;
        info->mPackageName = packageName;
        info->mAssetName = assetName;
        info->mParent = std::move(parent);
        return info;
    }

    int Id() const { return mId; }
    Base::Type Type() const { return mType; }
    const std::string& PackageName() const { return mPackageName; }
    const std::string& AssetName() const { return mAssetName; }
    const Base::Ref<Base::Object>& Parent() const { return mParent; }

    // Nothing is reset on the way back to the pool, so a new field must also be set in `Create`,
    // or a reused object would carry the previous group's value.
    void Clear() override {}

private:
    int mId = 0;
    Base::Type mType;
    std::string mPackageName;
    std::string mAssetName;
    Base::Ref<Base::Object> mParent;
};

}  // namespace EngineFramework
