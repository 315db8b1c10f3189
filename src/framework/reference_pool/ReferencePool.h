#pragma once

#include <memory>
#include <unordered_map>

#include "framework/reference_pool/ReferenceCollection.h"

namespace Framework {

/// The process-wide pool of short-lived records, kept by class. A warm pool allocates nothing, and a stale holder finds
/// a cleared object rather than freed memory. Any thread.
class ReferencePool {
public:
    ReferencePool() = delete;

    /// Checks the types that are passed in, and makes a second release of a record an error rather than ignored.
    static bool EnableStrictCheck();
    static void SetEnableStrictCheck(bool enable);

    /// The number of classes used since the last `ClearAll`, and their collections.
    static int Count();
    static std::unordered_map<Base::Type, const ReferenceCollection*> Pools();

    /// The record that has been free longest, or a new one.
    template <Poolable T>
    static std::shared_ptr<T> Acquire() {
        static auto& collection = CollectionOf(Base::TypeOf<T>());
        return collection.template AcquireAs<T>();
    }
    static std::shared_ptr<IReference> Acquire(Base::Type referenceType);

    /// Clears the record and keeps it for the next `Acquire`. A record releases itself with `Base::Share(*this)`.
    static void Release(std::shared_ptr<IReference> reference);

    template <Poolable T>
    static void Add(int count) {
        Add(Base::TypeOf<T>(), count);
    }
    static void Add(Base::Type referenceType, int count);

    template <Poolable T>
    static void Remove(int count) {
        Remove(Base::TypeOf<T>(), count);
    }
    static void Remove(Base::Type referenceType, int count);

    template <Poolable T>
    static void RemoveAll() {
        RemoveAll(Base::TypeOf<T>());
    }
    static void RemoveAll(Base::Type referenceType);

    /// Drops every free record and zeroes the counters. Records in use are not affected.
    static void ClearAll();

private:
    static ReferenceCollection& CollectionOf(Base::Type type);
    static ReferenceCollection& CheckedCollectionOf(Base::Type type);
};

}  // namespace Framework
