/*
 * Keeps receivers in a table under rising ids, so an id that was removed stays absent. Cancel
 * takes the same call lock as Call, so once it returns no receiver is still being called on
 * another thread.
 */
#include "platform/net/HttpTransferGroup.h"

namespace Platform::Net {

HttpTransferGroup::Id HttpTransferGroup::Add(std::shared_ptr<IHttpReceiver> receiver) {
    const std::scoped_lock lock(mTableMutex);
    mReceivers.emplace(++mLastId, std::move(receiver));
    return mLastId;
}

bool HttpTransferGroup::Contains(Id id) const {
    const std::scoped_lock lock(mTableMutex);
    return mReceivers.contains(id);
}

void HttpTransferGroup::Remove(Id id) {
    const auto removed = Find(id);  // Freed outside the lock: its destructor may use the client.
    const std::scoped_lock lock(mTableMutex);
    mReceivers.erase(id);
}

bool HttpTransferGroup::Cancel() {
    // Declared before the locks, so that the receivers are destroyed after both are released.
    decltype(mReceivers) dropped;
    const std::scoped_lock calls(mCallMutex);
    const std::scoped_lock table(mTableMutex);
    ++mRound;
    dropped.swap(mReceivers);
    return !dropped.empty();
}

std::shared_ptr<IHttpReceiver> HttpTransferGroup::Find(Id id) const {
    const std::scoped_lock lock(mTableMutex);
    const auto found = mReceivers.find(id);
    return found == mReceivers.end() ? nullptr : found->second;
}

}  // namespace Platform::Net
