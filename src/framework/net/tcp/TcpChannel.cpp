#include "framework/net/tcp/TcpChannel.h"

#include <stdexcept>

#include "base/ScopeExit.h"
#include "framework/log/Log.h"

namespace Framework::Net {
namespace {

constexpr std::size_t HeaderLength = 2;

// Never empty, since an empty error means a normal close.
template <class Step>
std::string FailureOf(Step step) {
    try {
        step();
        return {};
    } catch (const std::exception& error) {
        return *error.what() ? error.what() : Base::DescribeException(std::current_exception());
    } catch (...) {
        return Base::DescribeException(std::current_exception());
    }
}

}  // namespace

void TcpChannel::SetOption(const ConnectOptionBase& option) {
    const auto* own = dynamic_cast<const TcpConnectOption*>(&option);
    mOption = own ? std::optional(*own) : std::nullopt;
}

void TcpChannel::CheckOption() const {
    if (!mOption) throw FrameworkException("TcpConnectOption is invalid.");
}

std::unique_ptr<Platform::Net::Socket> TcpChannel::OpenSocket(Platform::Net::SocketEvents events) {
    const auto protocol = mOption->ProtocolType();
    if (protocol != ProtocolType::Tcp && protocol != ProtocolType::Unspecified) {
        throw std::invalid_argument("The protocol offers no stream.");
    }
    mLoss.reset();
    return Platform::Net::Socket::OpenTcp(mOption->IP(), mOption->Port(), std::move(events));
}

void TcpChannel::OnReceived(Base::ByteSpan data, bool) {
    mReceived.erase(mReceived.begin(), mReceived.begin() + static_cast<std::ptrdiff_t>(mReceivedPosition));
    mReceivedPosition = 0;
    mReceived.insert(mReceived.end(), data.begin(), data.end());
}

void TcpChannel::OnClosed(int, const std::string&) {
    mLoss = "received no data...";
}

void TcpChannel::OnFailed(const std::string& error) {
    if (State() != SocketState::Connecting) {
        mLoss = error;
        return;
    }
    Disconnect();
    PublishConnected(error);
    Log::Error("Connect failured error msg = {0}", error);
}

void TcpChannel::Update(float, float) {
    if (State() != SocketState::Connected) return;
    if (mLoss) return Close(*mLoss);
    auto error = FailureOf([this] { ProcessSend(); });
    ReleaseSpent();
    if (error.empty()) error = ProcessReceived();
    if (!error.empty()) Close(std::move(error));
}

void TcpChannel::ProcessSend() {
    mBatch.Clear();
    mIsFraming = true;
    const Base::ScopeExit done([this] { mIsFraming = false; });
    // By position, because the encoder and a refused package's listeners may send or close.
    for (std::size_t i = 0; i < mSendPackages.size(); ++i) AppendFrame(*mSendPackages[i]);
    mSendPackages.clear();
    if (!mBatch.Data().empty() && State() == SocketState::Connected) Socket().Send(mBatch.Data());
}

void TcpChannel::AppendFrame(IPackage& package) {
    const auto& body = Encode(package);
    if (body.size() > MaxBodyLength) {
        return Refuse(package,
                      Base::Format("Package body of {0} bytes is over the limit of {1}.", body.size(), MaxBodyLength));
    }
    mBatch.Write<std::uint16_t>(static_cast<std::uint16_t>(body.size()), std::endian::big);
    mBatch.WriteBytes(body);
}

std::string TcpChannel::ProcessReceived() {
    auto error = FailureOf([this] {
        while (const auto body = TakeFrame()) {
            if (auto package = Decode(*body)) Dispatch(std::move(package));
        }
    });
    if (!error.empty()) DropReceived();
    return error;
}

std::optional<Base::ByteSpan> TcpChannel::TakeFrame() {
    const auto unread = Base::ByteSpan(mReceived).subspan(mReceivedPosition);
    if (unread.size() < HeaderLength) return std::nullopt;
    const std::size_t length = unread[0] << 8 | unread[1];
    if (unread.size() - HeaderLength < length) return std::nullopt;
    mReceivedPosition += HeaderLength + length;
    return unread.subspan(HeaderLength, length);
}

// The bytes stay where they are, since a decoder may be reading them.
void TcpChannel::DropReceived() {
    mReceivedPosition = mReceived.size();
}

void TcpChannel::Close(std::string error) {
    if (State() == SocketState::Closing) return;
    if (State() != SocketState::Connected) {
        if (State() == SocketState::Connecting) PublishConnected("The connection attempt was cancelled.");
        Disconnect();
        return LogOut();
    }
    BeginClosing();
    mSendPackages.clear();
    ReleaseSpent();
    if (auto failure = ProcessReceived(); !failure.empty() && !error.empty()) error = std::move(failure);
    DropReceived();
    if (State() == SocketState::Closing) EndConnection(error);  // Unless a listener has destroyed the channel.
}

void TcpChannel::DropQueues() {
    mSendPackages.clear();
    DropReceived();
}

}  // namespace Framework::Net
