#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Delegate.h"

namespace Platform::Net {

class SocketLink;

/// What a socket reports: on the main thread, in order, and never inside a call to the socket. The last report is
/// either `closed` or `failed`. All four must be set, and any of them may destroy the socket.
struct SocketEvents {
    Base::Action opened;
    /// TCP: the next bytes of the stream. WebSocket: one message.
    Base::Delegate<void(Base::ByteSpan data, bool isText)> received;
    /// An orderly end. The code and the reason are those of a WebSocket's close frame; over TCP the code is 0.
    Base::Delegate<void(int code, const std::string& reason)> closed;
    /// Also for a connection that could not be made.
    Base::Delegate<void(const std::string& error)> failed;
};

/// A TCP or WebSocket connection to a server. All of them share one thread, started by the first. Main thread only.
class Socket {
public:
    static constexpr int NormalClosure = 1000;

    /// Throws std::invalid_argument unless `address` is a numeric IPv4 or IPv6 address, and std::out_of_range for a
    /// port that does not exist.
    static std::unique_ptr<Socket> OpenTcp(const std::string& address, int port, SocketEvents events);
    /// `url` is a `ws` or `wss` one. Certificates and host names are verified.
    static std::unique_ptr<Socket> OpenWebSocket(std::string url, SocketEvents events);

    explicit Socket(std::shared_ptr<SocketLink> link);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    /// Nothing is reported any more. The connection is cut, unless `Close` is already ending it.
    ~Socket();

    /// Once opened. It never waits: what can not go out at once is copied. A WebSocket sends one binary message.
    void Send(Base::ByteSpan data);
    /// Once opened: ends the connection in an orderly way, after what was sent before.
    void Close();

private:
    std::shared_ptr<SocketLink> mLink;
    bool mIsClosing = false;
};

}  // namespace Platform::Net
