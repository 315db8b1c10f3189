#pragma once

#include <chrono>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Framework::ObjectPool {

/// One pooled object, in a report.
class ObjectInfo {
public:
    ObjectInfo(std::string name, int spawnCount, std::chrono::system_clock::time_point lastUseTime)
        : mName(std::move(name)), mSpawnCount(spawnCount), mLastUseTime(lastUseTime) {}

    const std::string& Name() const { return mName; }
    int SpawnCount() const { return mSpawnCount; }
    std::chrono::system_clock::time_point LastUseTime() const { return mLastUseTime; }

private:
    std::string mName;
    int mSpawnCount;
    std::chrono::system_clock::time_point mLastUseTime;
};

/// A pool, whatever it holds.
class IObjectPoolBase : public virtual Base::Object {
public:
    virtual const std::string& Name() const = 0;
    virtual Base::Type ObjectType() const = 0;
    /// Whether one object is handed out several times at once.
    virtual bool CanMultiSpawn() const = 0;

    /// It counts the objects in use too, and takes effect at the next return.
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int capacity) = 0;
    virtual int UsingCount() const = 0;
    virtual int FreeCount() const = 0;
    virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;

    /// Destroys every object, and drops the factory and the callbacks.
    virtual void Destroy() = 0;
    /// Destroys every object that is free and not locked.
    virtual void ReleaseUnused() = 0;
};

/// Hands costly objects out again instead of making them anew, grouped under entry names. An object that its scene has
/// destroyed is never handed out. The callbacks may use or destroy the pool. Main thread only.
template <class T>
class IObjectPool : public IObjectPoolBase {
public:
    using Factory = Base::Delegate<std::shared_ptr<T>()>;
    using Callback = Base::Delegate<void(const std::string& name, const std::shared_ptr<T>& obj)>;

    /// Names an object by pointer, reference, shared_ptr or `Ref`. One that the pool does not hold is ignored.
    struct Key {
        Key(const T* obj) : address(obj) {}
        Key(const T& obj) : address(&obj) {}
        template <class U>
            requires std::convertible_to<U*, const T*>
        Key(const std::shared_ptr<U>& obj) : address(obj.get()) {}
        template <std::derived_from<T> U>
        Key(const Base::Ref<U>& obj) : address(obj.Get()) {}

        const T* address;
    };

    /// Whether there is an object to hand out without the factory.
    virtual bool CanSpawn(std::string_view name = {}) const = 0;

    /// Calls no callback, and may take the pool over its capacity.
    void Register(std::shared_ptr<T> obj, bool spawned) { Register({}, std::move(obj), spawned); }
    virtual void Register(std::string_view name, std::shared_ptr<T> obj, bool spawned) = 0;
    virtual bool Contains(Key obj) const = 0;

    /// The first free object of that name, or a new one from the factory, or null.
    virtual std::shared_ptr<T> Spawn(std::string_view name = {}) = 0;
    /// Then free objects are destroyed, the newest of each name first, while the pool is over its capacity.
    virtual void Unspawn(Key obj) = 0;
    /// Every object of that name, once.
    virtual void Unspawn(std::string_view name) = 0;

    /// Only `Destroy` destroys a locked object.
    virtual void Lock(Key obj) = 0;
    virtual void UnLock(Key obj) = 0;
    virtual void UnLockAll() = 0;
};

}  // namespace Framework::ObjectPool
