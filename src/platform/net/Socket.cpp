/*
 * Passes the main thread's calls on to a shared link: opening, closing and cutting are posted to
 * the socket thread, while sends call the link directly.
 */
#include "platform/net/Socket.h"

#include "platform/net/SocketLink.h"

namespace Platform::Net {

Socket::Socket(std::shared_ptr<SocketLink> link) : mLink(std::move(link)) {
    Transport::Post([opening = mLink] { opening->Open(); });
}

Socket::~Socket() {
    // Done at once, so that reports already queued for the main thread find no events to call.
    mLink->StopReporting();
    if (!mIsClosing) Transport::Post([link = std::move(mLink)] { link->Cut(); });
}

void Socket::Send(Base::ByteSpan data) {
    if (!mIsClosing) mLink->Send(data);
}

void Socket::Close() {
    if (!std::exchange(mIsClosing, true)) Transport::Post([link = mLink] { link->Close(); });
}

}  // namespace Platform::Net
