#pragma once

#include <atomic>
#include <mutex>
#include <utility>

#include "base/Multicast.h"
#include "base/SpinLock.h"

namespace Base {

/// A `Multicast` that any thread may add to and remove from. Callbacks run on the thread that calls it.
template <class Signature>
class LockedMulticast {
public:
    using List = Multicast<Signature>;
    using Callback = typename List::Callback;

    void Add(Callback callback) {
        Replace([&](List& list) { list.Add(std::move(callback)); });
    }
    void Remove(const Callback& callback) {
        Replace([&](List& list) { list.Remove(callback); });
    }
    void Clear() {
        if (!IsEmpty()) Replace([](List& list) { list = {}; });
    }

    bool IsEmpty() const { return mIsEmpty; }
    /// The list as it is now, to be called or searched.
    List Snapshot() const {
        if (IsEmpty()) return {};
        const std::scoped_lock lock(mLock);
        return mList;
    }

private:
    template <class Edit>
    void Replace(Edit edit) {
        List former;  // Makes the edit work on a copy, and frees what the callbacks captured outside the lock.
        const std::scoped_lock lock(mLock);
        former = mList;
        edit(mList);
        mIsEmpty = mList.IsEmpty();
    }

    mutable SpinLock mLock;
    List mList;
    std::atomic<bool> mIsEmpty = true;
};

}  // namespace Base
