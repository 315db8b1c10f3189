#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>

#include "base/Delegate.h"

namespace Platform::Net {

/// A stream of bytes over TCP, plain or through TLS, behind functions that are no templates, so that a protocol on top
/// is compiled once for both. Used on the socket thread; each handler must keep it alive. Private to this library.
class Transport {
public:
    using Error = boost::system::error_code;
    using Done = Base::Delegate<void(Error error)>;
    using Transferred = Base::Delegate<void(Error error, std::size_t size)>;
    using Pieces = std::array<boost::asio::const_buffer, 8>;

    /// That of the socket thread, which runs from the first call until the process exits. Any thread.
    static boost::asio::io_context& Context();
    /// Runs `work` on the socket thread. Any thread.
    static void Post(Base::Action work);
    static bool IsNumericAddress(const std::string& host);

    Transport();
    ~Transport();

    void Connect(const std::string& host, std::uint16_t port, Done done);
    /// Once connected: begins TLS, and checks that the peer is `host`.
    void Secure(const std::string& host, Done done);

    void ReadSome(boost::asio::mutable_buffer buffer, Transferred done);
    void WriteSome(const Pieces& pieces, Transferred done);
    /// Once connected, and without TLS: writes what fits without waiting, and returns how much that was. A failure
    /// writes nothing, and is left for the next `WriteSome` to find. Any thread.
    std::size_t TryWritePlain(boost::asio::const_buffer buffer);
    void ShutdownSending();
    /// Ends whatever is under way, the alarm included.
    void Close();

    void SetAlarm(std::chrono::seconds delay, Base::Action alarm);
    void CancelAlarm();

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Platform::Net
