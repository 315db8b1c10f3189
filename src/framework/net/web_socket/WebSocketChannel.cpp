/*
 * Runs a connection on which one binary message carries one package. `SetOption` and `CheckOption`
 * must come before `OpenSocket`, which reads the URL without testing the option. After that
 * `Transmit` encodes and sends at once, `OnReceived` decodes and dispatches, and `OnClosed` or
 * `OnFailed` ends it.
 */
#include "framework/net/web_socket/WebSocketChannel.h"

#include "framework/log/Log.h"

namespace Framework::Net {

void WebSocketChannel::SetOption(const ConnectOptionBase& option) {
    const auto* own = dynamic_cast<const WebSocketConnectOption*>(&option);
    // An option of another kind is stored as none, so an earlier URL is not reused and
    // `CheckOption` throws.
    mOption = own ? std::optional(*own) : std::nullopt;
}

void WebSocketChannel::CheckOption() const {
    if (!mOption) throw FrameworkException("WebSocketConnectOption is invalid.");
}

std::unique_ptr<Platform::Net::Socket> WebSocketChannel::OpenSocket(Platform::Net::SocketEvents events) {
    return Platform::Net::Socket::OpenWebSocket(mOption->Url(), std::move(events));
}

void WebSocketChannel::Transmit(IPackage& package) {
    const auto& message = Encode(package);
    if (State() == SocketState::Connected) Socket().Send(message);  // The encoder may have closed the channel.
}

void WebSocketChannel::Close() {
    if (State() == SocketState::Connected) BeginClosing();
}

void WebSocketChannel::OnReceived(Base::ByteSpan data, bool isText) {
    if (isText) throw FrameworkException("Only support binary.");
    if (auto package = Decode(data)) Dispatch(std::move(package));
}

void WebSocketChannel::OnClosed(int code, const std::string& reason) {
    // A normal closure passes an empty error. Code 1006 without a reason gives "The server closed
    // the connection with code 1006."
    if (code == Platform::Net::Socket::NormalClosure) return EndConnection({});
    EndConnection(reason.empty() ? Base::Format("The server closed the connection with code {0}.", code) : reason);
}

void WebSocketChannel::OnFailed(const std::string& error) {
    if (State() != SocketState::Connecting) return EndConnection(error);
    Disconnect();
    LogOut();
    Log::Error("Connect failured error msg = {0}", error);
}

}  // namespace Framework::Net
