#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/NetChannelBase.h"
#include "framework/net/tcp/TcpConnectOption.h"

namespace Framework::Net {

/// Packages over TCP, each as a two-byte big-endian length and its body. Those of one frame go out as one batch in
/// `Update`, which also decodes and dispatches what has arrived.
class TcpChannel final : public NetChannelBase {
public:
    /// A longer body is refused: an error is logged, and its handle fails.
    static constexpr std::size_t MaxBodyLength = 65535;

    explicit TcpChannel(std::string name) : NetChannelBase(std::move(name)) {}

    /// Drops what waits to be sent, and still dispatches what has arrived.
    void Close() override { Close({}); }
    void Update(float elapseSeconds, float realElapseSeconds) override;

private:
    void SetOption(const ConnectOptionBase& option) override;
    void CheckOption() const override;
    std::unique_ptr<Platform::Net::Socket> OpenSocket(Platform::Net::SocketEvents events) override;
    void Transmit(IPackage& package) override { mSendPackages.push_back(&package); }
    bool HasQueuedPackages() const override { return mIsFraming || !mSendPackages.empty(); }
    bool SendsRepeatedSerial() const override { return true; }
    void DropQueues() override;

    void OnReceived(Base::ByteSpan data, bool isText) override;
    void OnClosed(int code, const std::string& reason) override;
    void OnFailed(const std::string& error) override;

    void Close(std::string error);
    void ProcessSend();
    void AppendFrame(IPackage& package);
    /// Returns the error when a frame can not be decoded; those behind it are dropped.
    std::string ProcessReceived();
    std::optional<Base::ByteSpan> TakeFrame();
    void DropReceived();

    std::optional<TcpConnectOption> mOption;
    std::vector<IPackage*> mSendPackages;  // The resend cache gives none back while `HasQueuedPackages`.
    bool mIsFraming = false;
    Base::ByteWriter mBatch;
    Base::Bytes mReceived;
    std::size_t mReceivedPosition = 0;
    // Why the connection is gone. It is acted on in `Update`, behind the packages that came before.
    std::optional<std::string> mLoss;
};

}  // namespace Framework::Net
