#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/net/HttpClient.h"

namespace Platform::Net {

/// The receivers of one `HttpClient`, shared with the HTTP thread. A transfer is wanted while its receiver is here.
class HttpTransferGroup {
public:
    using Id = std::uint64_t;

    Id Add(std::shared_ptr<IHttpReceiver> receiver);
    bool Contains(Id id) const;
    void Remove(Id id);

    /// Calls `visit` with the receiver unless it has been cancelled, and holds off `Cancel` meanwhile.
    template <class Visit>
    void Call(Id id, Visit visit) {
        const std::scoped_lock lock(mCallMutex);
        if (const auto receiver = Find(id)) visit(*receiver);
    }

    /// Drops every receiver, and returns whether there was one.
    bool Cancel();
    /// Changes with every `Cancel`.
    std::uint32_t Round() const { return mRound; }

private:
    std::shared_ptr<IHttpReceiver> Find(Id id) const;

    // Two locks, so that starting a transfer never waits for a receiver.
    std::recursive_mutex mCallMutex;
    mutable std::mutex mTableMutex;
    std::map<Id, std::shared_ptr<IHttpReceiver>> mReceivers;
    Id mLastId = 0;
    std::atomic<std::uint32_t> mRound = 0;
};

}  // namespace Platform::Net
