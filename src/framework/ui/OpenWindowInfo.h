/*
 * Carries the arguments of one open request from the moment it is queued until the request ends.
 * `Create` takes an object from the reference pool and sets every field anew, the steps of the
 * request read them, and `ReferencePool::Release` gives the object back.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/reference_pool/ReferencePool.h"
#include "framework/ui/UIGroup.h"

namespace Framework::UI {

/// What one call of `OpenWindow` asked for. Pooled.
class OpenWindowInfo final : public IReference {
public:
    static std::shared_ptr<OpenWindowInfo> Create(int id, Base::Type type, const std::string& packageName,
                                                  const std::string& assetName, std::shared_ptr<UIGroup> group,
                                                  bool closeOther, Base::Any userData) {
        auto info = ReferencePool::Acquire<OpenWindowInfo>();
        info->mId = id;
        info->mType = type;
        info->mPackageName = packageName;
        info->mAssetName = assetName;
        info->mGroup = std::move(group);
        info->mCloseOthers = closeOther;
        info->mUserData = std::move(userData);
        return info;
    }

    int Id() const { return mId; }
    Base::Type Type() const { return mType; }
    const std::string& PackageName() const { return mPackageName; }
    const std::string& AssetName() const { return mAssetName; }
    std::shared_ptr<UIGroup> Group() const { return mGroup; }
    bool IsCloseOthers() const { return mCloseOthers; }
    Base::Any UserData() const { return mUserData; }

    // Lets go of the group and the user data, which a resting object would otherwise keep alive.
    // The names, the type and the flag stay as they are, since `Create` overwrites them on the
    // next use.
    void Clear() override {
        mId = -1;
        mGroup = nullptr;
        mUserData = nullptr;
    }

private:
    int mId = -1;
    std::string mPackageName;
    std::string mAssetName;
    std::shared_ptr<UIGroup> mGroup;
    bool mCloseOthers = false;
    Base::Any mUserData;
    Base::Type mType;
};

}  // namespace Framework::UI
