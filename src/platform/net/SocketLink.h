#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Socket.h"
#include "platform/net/Transport.h"

namespace Platform::Net {

/// The side of a `Socket` that lives on the socket thread: its send queue, its time limits and its way back to the
/// main thread. A derived class speaks the protocol. Private to this library.
class SocketLink : public std::enable_shared_from_this<SocketLink> {
public:
    explicit SocketLink(SocketEvents events) : mEvents(std::move(events)) {}
    virtual ~SocketLink() = default;

    // Main thread.
    void StopReporting() { mEvents = {}; }
    void Send(Base::ByteSpan data);

    /// Begins to connect.
    virtual void Open() = 0;
    void Close();
    void Cut();

protected:
    /// Main thread, while nothing is queued: sends what the connection takes without waiting, which spares a change of
    /// threads. Gives the rest, or nothing when all is gone.
    virtual std::optional<Base::ByteSpan> WriteAtOnce(Base::ByteSpan data) { return data; }

    // Each of these begins a step, and calls one of the functions below when that is over.
    virtual void Read() = 0;
    virtual void Write(Base::ByteSpan data) = 0;
    virtual void Shutdown() = 0;

    void Opened();
    void Received(Base::ByteSpan data, bool isText);
    void Written(Transport::Error error);
    void Closed(int code, std::string reason);
    void Failed(std::string error);

    /// Fails the connection unless it opens or ends in time.
    void StartTimeLimit();
    bool IsClosing() const { return mIsClosing; }
    Transport& Wire() { return mTransport; }

    /// A completion handler that keeps this link alive, and is skipped once the connection is over.
    template <class Handler>
    auto WhileOpen(Handler handler) {
        return [self = shared_from_this(), inner = std::move(handler)](auto... results) {
            if (!self->mHasEnded) inner(results...);
        };
    }

private:
    void Enqueue(Base::Bytes data);
    void ReadUnlessBehind();
    void WriteNext();
    void Report(Base::Delegate<void(const SocketEvents& events)> report);

    SocketEvents mEvents;  // Main thread only.
    std::atomic<std::size_t> mUnreportedBytes = 0;
    std::atomic<std::size_t> mUnwrittenSends = 0;  // In the outbox, or on their way to it.

    Transport mTransport;
    std::deque<Base::Bytes> mOutbox;  // The first is being written.
    std::string mWriteError;
    bool mIsPaused = false;
    bool mIsClosing = false;
    bool mHasEnded = false;
};

}  // namespace Platform::Net
