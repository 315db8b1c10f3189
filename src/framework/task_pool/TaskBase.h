#pragma once

#include <string>

#include "base/Any.h"
#include "framework/reference_pool/IReference.h"

namespace Framework {

/// The base of the pooled tasks that a `TaskPool` runs.
class TaskBase : public IReference {
public:
    void Init(int serialId, std::string tag, int priority, Base::Any userData) {
        mSerialId = serialId;
        mTag = std::move(tag);
        mPriority = priority;
        mUserData = std::move(userData);
        mDone = false;
    }
    void Clear() override { Init(0, {}, 0, nullptr); }

    int SerialId() const { return mSerialId; }
    const std::string& Tag() const { return mTag; }
    /// Higher runs first.
    int Priority() const { return mPriority; }
    const Base::Any& UserData() const { return mUserData; }

    /// The agent sets it when the work is over.
    bool Done() const { return mDone; }
    void SetDone(bool done) { mDone = done; }

private:
    int mSerialId = 0;
    std::string mTag;
    int mPriority = 0;
    Base::Any mUserData;
    bool mDone = false;
};

}  // namespace Framework
