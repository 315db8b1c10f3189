/*
 * Carries data and events between the main thread and the socket thread. Written begins the next
 * queued write, and Received the next read unless too much is still unreported. Closed and Failed
 * both go through Cut, whose mHasEnded makes WhileOpen skip later completions.
 */
#include "platform/net/SocketLink.h"

#include "base/MainThread.h"

namespace Platform::Net {
namespace {

constexpr std::chrono::seconds TimeLimit(30);
// Reading pauses while the main thread is this far behind, so that a peer can not fill the memory.
constexpr std::size_t MaxUnreportedBytes = 4 << 20;
// Makes small messages count too: 16384 empty ones reach the limit.
constexpr std::size_t BytesPerReport = 256;

}  // namespace

void SocketLink::Send(Base::ByteSpan data) {
    // Writing directly while something is queued would let the new bytes overtake it.
    const auto rest = mUnwrittenSends == 0 ? WriteAtOnce(data) : data;
    if (!rest) return;
    ++mUnwrittenSends;
    Transport::Post([self = shared_from_this(), bytes = Base::Bytes(rest->begin(), rest->end())]() mutable {
        self->Enqueue(std::move(bytes));
    });
}

void SocketLink::Enqueue(Base::Bytes data) {
    if (mHasEnded) return;
    mOutbox.push_back(std::move(data));
    if (mOutbox.size() == 1) WriteNext();
}

void SocketLink::Close() {
    if (mHasEnded) return;
    mIsClosing = true;
    StartTimeLimit();
    if (mOutbox.empty()) WriteNext();
}

void SocketLink::Cut() {
    mHasEnded = true;
    mTransport.Close();
}

void SocketLink::WriteNext() {
    if (!mOutbox.empty()) {
        Write(mOutbox.front());
    } else if (mIsClosing) {
        Shutdown();
    }
}

// After a failed write the reading side ends the connection, once it has taken what the peer sent before that.
void SocketLink::Written(Transport::Error error) {
    if (error) {
        if (error != boost::system::errc::operation_canceled) mWriteError = error.message();
        // The failed piece stays at the front, which keeps Enqueue from starting another write.
        return;
    }
    mOutbox.pop_front();
    --mUnwrittenSends;
    WriteNext();
}

void SocketLink::StartTimeLimit() {
    mTransport.SetAlarm(TimeLimit, WhileOpen([this] { Failed("The connection timed out."); }));
}

void SocketLink::Opened() {
    mTransport.CancelAlarm();
    Report([](const SocketEvents& events) { events.opened(); });
    Read();
}

void SocketLink::Received(Base::ByteSpan data, bool isText) {
    const auto cost = data.size() + BytesPerReport;
    mUnreportedBytes += cost;
    Base::MainThread::Post([self = shared_from_this(), bytes = Base::Bytes(data.begin(), data.end()), isText, cost] {
        const auto before = self->mUnreportedBytes.fetch_sub(cost);
        // Holds for the one report that crosses the limit: 4,200,000 less 65,792 leaves 4,134,208,
        // below 4,194,304. The socket thread still checks mIsPaused, because ReadUnlessBehind may
        // have gone on reading by itself, and a second read must not start.
        if (before >= MaxUnreportedBytes && before - cost < MaxUnreportedBytes) {
            Transport::Post([self] {
                if (self->mIsPaused && !self->mHasEnded) self->ReadUnlessBehind();
            });
        }
        if (self->mEvents.received) self->mEvents.received(bytes, isText);
    });
    ReadUnlessBehind();
}

void SocketLink::ReadUnlessBehind() {
    mIsPaused = mUnreportedBytes >= MaxUnreportedBytes;
    if (!mIsPaused) Read();
}

void SocketLink::Closed(int code, std::string reason) {
    // Code 0 is the end of a TCP stream; after a failed write it is reported as that failure.
    if (code == 0 && !mWriteError.empty()) return Failed(mWriteError);
    Cut();
    Report([code, text = std::move(reason)](const SocketEvents& events) { events.closed(code, text); });
}

void SocketLink::Failed(std::string error) {
    Cut();
    Report([text = std::move(error)](const SocketEvents& events) { events.failed(text); });
}

void SocketLink::Report(Base::Delegate<void(const SocketEvents&)> report) {
    Base::MainThread::Post([self = shared_from_this(), call = std::move(report)] {
        // StopReporting empties all events together, so testing one is enough.
        if (self->mEvents.opened) call(self->mEvents);
    });
}

}  // namespace Platform::Net
