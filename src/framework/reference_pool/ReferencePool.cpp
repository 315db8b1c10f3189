/*
 * Routes each request to the one collection of the record's class, which is made when first
 * needed. `sMutex` guards the table of collections, while each collection has a lock of its own.
 * Operations over the whole table therefore copy the pointers first and do their work without the
 * mutex. Requests by type pass through `CheckedCollectionOf`; a release uses the collection that
 * the record remembers.
 */
#include "framework/reference_pool/ReferencePool.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "base/Immortal.h"

namespace Framework {
namespace {

std::atomic<bool> sEnableStrictCheck = false;
std::mutex sMutex;

// Collections are emptied but never freed, so records and call sites may remember theirs.
std::unordered_map<Base::Type, ReferenceCollection>& TheCollections() {
    static Base::Immortal<std::unordered_map<Base::Type, ReferenceCollection>> collections;
    return *collections;
}

std::vector<ReferenceCollection*> AllCollections() {
    const std::scoped_lock lock(sMutex);
    std::vector<ReferenceCollection*> all;
    // The pointers stay valid after the mutex is released: `unordered_map` does not move its
    // elements when it grows, and none is erased.
    for (auto& [type, collection] : TheCollections()) all.push_back(&collection);
    return all;
}

}  // namespace

bool ReferencePool::EnableStrictCheck() {
    return sEnableStrictCheck;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    // Governs two things: the type tests in `CheckedCollectionOf`, and whether a second release
    // throws or is ignored.
    sEnableStrictCheck = enable;
}

int ReferencePool::Count() {
    return static_cast<int>(Pools().size());
}

std::unordered_map<Base::Type, const ReferenceCollection*> ReferencePool::Pools() {
    std::unordered_map<Base::Type, const ReferenceCollection*> pools;
    for (const auto* collection : AllCollections()) {
        const std::scoped_lock lock(collection->mLock);
        // After `ClearAll` the collections still exist but are left out here, and from `Count`,
        // until they are used again.
        if (collection->mIsTouched) pools.emplace(collection->ReferenceType(), collection);
    }
    return pools;
}

std::shared_ptr<IReference> ReferencePool::Acquire(Base::Type referenceType) {
    return CheckedCollectionOf(referenceType).Acquire();
}

void ReferencePool::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw FrameworkException("Reference is invalid.");
    // A record made without the pool, by `std::make_shared` for example, joins the collection of
    // its actual type here and remembers it for later releases.
    if (!reference->mCollection) reference->mCollection = &CollectionOf(reference->GetType());
    auto& collection = *reference->mCollection;
    collection.Recycle(std::move(reference));
}

void ReferencePool::Add(Base::Type referenceType, int count) {
    CheckedCollectionOf(referenceType).Add(count);
}

void ReferencePool::Remove(Base::Type referenceType, int count) {
    CheckedCollectionOf(referenceType).Remove(count);
}

void ReferencePool::RemoveAll(Base::Type referenceType) {
    CheckedCollectionOf(referenceType).RemoveAll();
}

void ReferencePool::ClearAll() {
    // Records in use are not in the queues, so they are left alone and come back to the same
    // collection when released.
    for (auto* collection : AllCollections()) collection->Forget();
}

ReferenceCollection& ReferencePool::CollectionOf(Base::Type type) {
    if (!type) throw FrameworkException("ReferenceType is invalid.");
    const std::scoped_lock lock(sMutex);
    // The second `type` is the constructor's argument. A collection is built only for a new key,
    // so an existing one keeps its records and counters.
    const auto [entry, isNew] = TheCollections().try_emplace(type, type);
    // Set before the mutex is released and others can reach the collection, because `Make` reads
    // the flag without a lock.
    if (isNew) entry->second.mIsShared = true;
    return entry->second;
}

ReferenceCollection& ReferencePool::CheckedCollectionOf(Base::Type type) {
    // With the check off, only the null test in `CollectionOf` remains.
    if (sEnableStrictCheck) {
        if (!type) throw FrameworkException("Reference type is invalid.");
        if (!type.IsClass() || type.IsAbstract()) {
            throw FrameworkException("Reference type is not a non-abstract class type.");
        }
        if (!type.IsAssignableTo(Base::TypeOf<IReference>())) {
            throw FrameworkException(Base::Format("Reference type '{0}' is invalid.", type));
        }
    }
    return CollectionOf(type);
}

}  // namespace Framework
