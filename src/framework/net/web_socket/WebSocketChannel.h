#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/net/NetChannelBase.h"
#include "framework/net/web_socket/WebSocketConnectOption.h"

namespace Framework::Net {

/// Packages over a WebSocket, each as one binary message. They are encoded inside `Send`, and dispatched as they reach
/// the main thread. A failed connection attempt is logged, and publishes no event.
class WebSocketChannel final : public NetChannelBase {
public:
    explicit WebSocketChannel(std::string name) : NetChannelBase(std::move(name)) {}

    /// Only while connected. What was sent before still goes out, and the Closed event follows the server's answer.
    void Close() override;
    void Update(float, float) override {}

private:
    void SetOption(const ConnectOptionBase& option) override;
    void CheckOption() const override;
    std::unique_ptr<Platform::Net::Socket> OpenSocket(Platform::Net::SocketEvents events) override;
    void Transmit(IPackage& package) override;
    bool HasQueuedPackages() const override { return false; }
    bool SendsRepeatedSerial() const override { return false; }
    void DropQueues() override {}

    void OnReceived(Base::ByteSpan data, bool isText) override;
    void OnClosed(int code, const std::string& reason) override;
    void OnFailed(const std::string& error) override;

    std::optional<WebSocketConnectOption> mOption;
};

}  // namespace Framework::Net
