/*
 * Implements the link for plain TCP, where each completion leads to the next step. Open leads to
 * Opened, which starts the first Read; Received copies the buffer before it reads again, so one
 * buffer serves for all reads. Every handler goes through WhileOpen, which keeps the link alive
 * until it has run.
 */
#include <stdexcept>
#include <utility>

#include <boost/asio/error.hpp>

#include "platform/net/SocketLink.h"

namespace Platform::Net {
namespace {

class TcpLink final : public SocketLink {
public:
    TcpLink(std::string address, std::uint16_t port, SocketEvents events)
        : SocketLink(std::move(events)), mAddress(std::move(address)), mPort(port) {}

private:
    static constexpr std::size_t ReceiveBufferSize = 64 * 1024;

    void Open() override {
        Wire().Connect(mAddress, mPort, WhileOpen([this](Transport::Error error) {
                           if (error) return Failed(error.message());
                           Opened();
                       }));
    }

    void Read() override {
        Wire().ReadSome(boost::asio::buffer(mBuffer), WhileOpen([this](Transport::Error error, std::size_t size) {
                            if (error == boost::asio::error::eof) return Closed(0, {});
                            if (error) return Failed(error.message());
                            Received({mBuffer.data(), size}, false);
                        }));
    }

    std::optional<Base::ByteSpan> WriteAtOnce(Base::ByteSpan data) override {
        // If the connection takes 100 of 150 bytes, the last 50 are returned for the queue. A
        // failed attempt counts as 0 bytes, and the queued write then meets the error.
        const auto rest = data.subspan(Wire().TryWritePlain(boost::asio::buffer(data.data(), data.size())));
        return rest.empty() ? std::nullopt : std::optional(rest);
    }

    void Write(Base::ByteSpan data) override {
        Wire().WriteSome({boost::asio::buffer(data.data(), data.size())},
                         WhileOpen([this, data](Transport::Error error, std::size_t size) {
                             if (error || size == data.size()) return Written(error);
                             // A write may take just a part, so it is repeated with the rest. The
                             // span points into the front of the outbox, which stays there until
                             // Written.
                             Write(data.subspan(size));
                         }));
    }

    // Reading goes on, and the peer's own end then arrives as eof and leads to Closed.
    void Shutdown() override { Wire().ShutdownSending(); }

    const std::string mAddress;
    const std::uint16_t mPort;
    std::array<std::uint8_t, ReceiveBufferSize> mBuffer{};
};

}  // namespace

std::unique_ptr<Socket> Socket::OpenTcp(const std::string& address, int port, SocketEvents events) {
    if (!Transport::IsNumericAddress(address)) throw std::invalid_argument("'" + address + "' is not an IP address.");
    // Checked before the cast, which would turn 65536 into 0.
    if (!std::in_range<std::uint16_t>(port)) throw std::out_of_range("The port is out of range.");
    return std::make_unique<Socket>(
        std::make_shared<TcpLink>(address, static_cast<std::uint16_t>(port), std::move(events)));
}

}  // namespace Platform::Net
