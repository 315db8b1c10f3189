/*
 * Gives typed access to pools that are stored without their type. The templates turn `T` into a
 * `Base::Type` key and leave lookup, insertion and removal to three virtual functions, which deal
 * in `IObjectPoolBase`. Type and name together identify a pool, so one name can serve several
 * types.
 */
#pragma once

#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "framework/log/Log.h"
#include "framework/object_pool/ObjectPool.h"

namespace Framework::ObjectPool {

/// The object pools, by the type that they hold and their name. Main thread only.
class IObjectPoolManager : public virtual Base::Object {
public:
    using Table = tsl::ordered_map<Base::Type, tsl::ordered_map<std::string, std::shared_ptr<IObjectPoolBase>>>;

    /// Over all types.
    virtual int Count() const = 0;
    virtual const Table& Pools() const = 0;

    template <class T>
    bool HasObjectPool(const std::string& name) const {
        return GetObjectPool<T>(name) != nullptr;
    }

    template <class T>
    std::shared_ptr<IObjectPool<T>> GetObjectPool(const std::string& name) const {
        // The cast is not checked at run time. It holds because `CreateObjectPool` files an
        // `ObjectPool<T>` under the key of that same `T`, and the lookup uses the same key.
        return std::static_pointer_cast<IObjectPool<T>>(Find(Base::Type::From(typeid(T)), name));
    }

    /// The factory and the callbacks may be null. A pool that exists is returned as it is, with an error line.
    template <class T>
    std::shared_ptr<IObjectPool<T>> CreateObjectPool(const std::string& name, bool canMultiSpawn, int capacity,
                                                     typename IObjectPool<T>::Factory createFunc = nullptr,
                                                     typename IObjectPool<T>::Callback actionDestroy = nullptr,
                                                     typename IObjectPool<T>::Callback actionSpawn = nullptr,
                                                     typename IObjectPool<T>::Callback actionUnspawn = nullptr) {
        // The other arguments are dropped for a pool that exists: asking for capacity 20 where the
        // pool was made with 10 returns the one with 10.
        if (auto existing = GetObjectPool<T>(name)) {
            Log::Error("Create pool has exist name is {0} type is {1}.", name, existing->ObjectType());
            return existing;
        }
        auto pool =
            std::make_shared<ObjectPool<T>>(name, canMultiSpawn, capacity, std::move(createFunc),
                                            std::move(actionDestroy), std::move(actionSpawn), std::move(actionUnspawn));
        Add(pool);
        return pool;
    }

    template <class T>
    void DestroyObjectPool(const std::shared_ptr<IObjectPool<T>>& objectPool) {
        // Goes by name and not by identity: what is destroyed is the pool now listed under this
        // type and name. A null pointer is ignored.
        if (objectPool) DestroyObjectPool<T>(objectPool->Name());
    }
    template <class T>
    void DestroyObjectPool(const std::string& poolName) {
        Destroy(Base::Type::From(typeid(T)), poolName);
    }

protected:
    virtual std::shared_ptr<IObjectPoolBase> Find(Base::Type type, const std::string& name) const = 0;
    virtual void Add(std::shared_ptr<IObjectPoolBase> pool) = 0;
    virtual void Destroy(Base::Type type, const std::string& name) = 0;
};

}  // namespace Framework::ObjectPool
