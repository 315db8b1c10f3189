#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::ObjectPool {

/// The entry of one object in its pool. It is a pooled record itself.
template <class T>
class Object final : public IReference {
public:
    static std::shared_ptr<Object> Create(std::string_view name, std::shared_ptr<T> obj, bool spawned) {
        if (!obj) throw FrameworkException("Object is invalid.");
        auto entry = ReferencePool::Acquire<Object>();
        entry->mName = name;
        entry->mTarget = std::move(obj);
        if (spawned) entry->Spawn();
        return entry;
    }

    const std::string& Name() const { return mName; }
    const std::shared_ptr<T>& Target() const { return mTarget; }
    /// For reports only.
    std::chrono::system_clock::time_point LastUseTime() const { return mLastUseTime; }
    int SpawnCount() const { return mSpawnCount; }
    bool IsInUse() const { return mSpawnCount > 0; }

    /// A locked object is kept even when it is free and the pool is over its capacity.
    bool IsLock() const { return mIsLock; }
    void SetIsLock(bool isLock) { mIsLock = isLock; }

    std::shared_ptr<T> Spawn() {
        ++mSpawnCount;
        mLastUseTime = std::chrono::system_clock::now();
        return mTarget;
    }

    /// A return too many throws, and leaves the entry free.
    void Unspawn() {
        if (!IsInUse()) throw FrameworkException("Object spawn count is less than 0.");
        --mSpawnCount;
        mLastUseTime = std::chrono::system_clock::now();
    }

    void Destroy() { ReferencePool::Release(Base::Share(*this)); }

    void Clear() override {
        mName.clear();
        mTarget = nullptr;
        mSpawnCount = 0;
        mLastUseTime = {};
        mIsLock = false;
    }

private:
    std::string mName;
    std::shared_ptr<T> mTarget;
    int mSpawnCount = 0;
    std::chrono::system_clock::time_point mLastUseTime;
    bool mIsLock = false;
};

}  // namespace Framework::ObjectPool
