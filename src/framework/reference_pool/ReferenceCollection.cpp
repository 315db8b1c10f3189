/*
 * Stores the free records of one class and moves them through a cycle: `Acquire` pops one or makes
 * one, and `Recycle` clears it and queues it again. The lock guards the queue, the counters and
 * the touched flag, and is not held while a record is constructed, cleared or freed. `BeginUse`
 * and `EndUse` switch a record's state, which tells a first release from a second.
 */
#include "framework/reference_pool/ReferenceCollection.h"

#include <limits>
#include <mutex>

#include "framework/reference_pool/ReferencePool.h"

namespace Framework {

int ReferenceCollection::UnusedReferenceCount() const {
    const std::scoped_lock lock(mLock);
    return static_cast<int>(mReferences.Count());
}

int ReferenceCollection::UsingReferenceCount() const {
    const auto counters = Read();
    // Stays right after a counter wraps: with 32 bits, 2 acquired minus 4294967290 released gives
    // 8.
    return static_cast<int>(counters.acquired - counters.released);
}

ReferenceCollection::Counters ReferenceCollection::Read() const {
    const std::scoped_lock lock(mLock);
    return mCounters;
}

std::shared_ptr<IReference> ReferenceCollection::Make() {
    auto reference = mReferenceType.Create().Cast<std::shared_ptr<IReference>>();
    // Only a collection that lives for the whole process may be remembered, since a record can
    // outlive others.
    if (mIsShared) reference->mCollection = this;
    return reference;
}

std::shared_ptr<IReference> ReferenceCollection::Acquire() {
    std::unique_lock lock(mLock);
    mIsTouched = true;
    if (!mReferences.IsEmpty()) {
        ++mCounters.acquired;
        auto reference = mReferences.Pop();
        reference->BeginUse();
        return reference;
    }
    // The constructor may acquire from this same collection, which would wait forever on a lock
    // held here. Counting after `Make` leaves the counters unchanged if it throws.
    lock.unlock();
    auto reference = Make();
    lock.lock();
    ++mCounters.acquired;
    ++mCounters.added;
    return reference;
}

void ReferenceCollection::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw FrameworkException("Reference is invalid.");
    CheckType(reference->GetType());
    Recycle(std::move(reference));
}

void ReferenceCollection::Recycle(std::shared_ptr<IReference>&& reference) {
    // The use ends before Clear, so that a release from inside Clear is seen as the second one.
    if (!reference->EndUse()) {
        // Returning here keeps the record from being queued twice and later handed to two users.
        if (!ReferencePool::EnableStrictCheck()) return;
        throw FrameworkException(Base::Format("The reference has been released. {0}", *reference));
    }
    // Comes before the push, because a queued record can be taken by another thread at once.
    reference->Clear();
    const std::scoped_lock lock(mLock);
    mIsTouched = true;
    mReferences.Push(std::move(reference));
    ++mCounters.released;
}

void ReferenceCollection::Add(int count) {
    for (int i = 0; i < count; ++i) {
        auto reference = Make();
        // A new record starts in use, so that state must end before it is queued as free.
        reference->EndUse();
        const std::scoped_lock lock(mLock);
        mReferences.Push(std::move(reference));
    }
    const std::scoped_lock lock(mLock);
    mIsTouched = true;
    mCounters.added += count;
}

void ReferenceCollection::Remove(int count) {
    Base::Queue<std::shared_ptr<IReference>> dropped;  // Freed outside the lock: a destructor may use the pool.
    const std::scoped_lock lock(mLock);
    mIsTouched = true;
    // Stops when the queue is empty: asked for 5 with 3 free, it removes and counts 3.
    for (; count > 0 && !mReferences.IsEmpty(); --count) dropped.Push(mReferences.Pop());
    mCounters.removed += dropped.Count();
}

void ReferenceCollection::RemoveAll() {
    Remove(std::numeric_limits<int>::max());
}

void ReferenceCollection::Forget() {
    // Goes first, because it raises the removed counter and sets the flag that are reset below.
    RemoveAll();
    const std::scoped_lock lock(mLock);
    mCounters = {};
    mIsTouched = false;
}

}  // namespace Framework
