/*
 * Carries WebSocket messages over a `Transport`, with Beast speaking the protocol through a thin
 * stream adapter. Opening goes in steps, each begun by the handler of the one before: parse the
 * URL, connect, begin TLS for wss, then ask for the upgrade. After that `Read` and `Write` handle
 * one whole message per call and report through `Received` and `Written`. A failed read and a
 * finished close both come to `End`, which picks the code and reason to report.
 */
#include <optional>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <curl/curl.h>

#include "base/Text.h"
#include "platform/net/SocketLink.h"

namespace Platform::Net {
namespace {

namespace Asio = boost::asio;
namespace Beast = boost::beast;

// 16 << 20 is 16,777,216 bytes, or 16 MiB. Beast fails the read of a longer message, which then
// ends the link through `End`.
constexpr std::size_t MaxMessageSize = 16 << 20;
// The WebSocket standard reserves this code for a close frame that carried none; it is never sent
// itself.
constexpr int NoStatusCode = 1005;

// `host` has no brackets, as connecting and the TLS check want it; `authority` keeps them, along
// with a port that the URL names.
struct Address {
    bool isSecure = false;
    std::string host;
    std::uint16_t port = 0;
    std::string authority;
    std::string target;
};

std::optional<Address> ParseAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    // Without this flag curl refuses schemes that it can not transfer itself. It lets others
    // through too, so the scheme is checked below.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(url.get(), which, &value, 0);
        // curl allocates each part, so it must go back through `curl_free`. A part that the URL
        // lacks leaves the pointer null and becomes an empty string.
        const std::unique_ptr<char, decltype(&curl_free)> owner(value, &curl_free);
        return std::string(value ? value : "");
    };
    const auto scheme = Base::ToLowerAscii(part(CURLUPART_SCHEME));
    const auto host = part(CURLUPART_HOST);
    const auto port = part(CURLUPART_PORT);
    const auto query = part(CURLUPART_QUERY);
    if ((scheme != "ws" && scheme != "wss") || host.empty()) return {};
    const bool isSecure = scheme == "wss";
    return Address{.isSecure = isSecure,
                   .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
                   .port = Base::ParseNumber<std::uint16_t>(port).value_or(isSecure ? 443 : 80),
                   .authority = port.empty() ? host : host + ":" + port,
                   .target = part(CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

// A `Transport` under the names that Beast expects of a stream.
struct Stream {
    using executor_type = Asio::io_context::executor_type;

    executor_type get_executor() const { return Transport::Context().get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        // `ReadSome` takes a single buffer, so the first one with room is used. Filling less than
        // was offered is allowed, as the caller reads again for the rest.
        Asio::mutable_buffer first;
        for (const auto buffer : Beast::buffers_range_ref(buffers)) {
            if (first.size() == 0) first = buffer;
        }
        transport.ReadSome(first, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        // Empty buffers are skipped, and those beyond the eighth are left out. The handler learns
        // how much was written, and Beast offers the remainder again.
        Transport::Pieces pieces;
        std::size_t count = 0;
        for (const auto buffer : Beast::buffers_range_ref(buffers)) {
            if (count < pieces.size() && buffer.size() > 0) pieces[count++] = buffer;
        }
        transport.WriteSome(pieces, std::forward<Handler>(handler));
    }

    // The close frames have said all there is to say, and the link cuts the connection right after.
    template <class Handler>
    friend void async_teardown(Beast::role_type, Stream&, Handler&& handler) {
        // Posted, not called directly, because an Asio handler must not run inside the function
        // that starts its operation.
        Transport::Post([done = std::forward<Handler>(handler)]() mutable { done(Transport::Error()); });
    }

    friend void beast_close_socket(Stream& stream) { stream.transport.Close(); }

    Transport& transport;
};

class WebSocketLink final : public SocketLink {
public:
    WebSocketLink(std::string url, SocketEvents events) : SocketLink(std::move(events)), mUrl(std::move(url)) {
        mStream.binary(true);
        // Each message goes out as a single frame, however long it is.
        mStream.auto_fragment(false);
        mStream.read_message_max(MaxMessageSize);
    }

private:
    void Open() override {
        const auto address = ParseAddress(mUrl);
        if (!address) return Failed("The address is not a ws or wss URL.");
        mAddress = *address;
        StartTimeLimit();
        Wire().Connect(mAddress.host, mAddress.port, Then([this] {
                           if (!mAddress.isSecure) return Upgrade();
                           Wire().Secure(mAddress.host, Then([this] { Upgrade(); }));
                       }));
    }

    void Upgrade() {
        // The authority becomes the Host header, so a port named in the URL must be part of it.
        mStream.async_handshake(mAddress.authority, mAddress.target, Then([this] { Opened(); }));
    }

    // Wraps one step of opening: an error fails the link and the step is skipped, so later steps
    // can rely on the earlier ones.
    Transport::Done Then(Base::Action next) {
        return WhileOpen([this, step = std::move(next)](Transport::Error error) {
            if (error) return Failed(error.message());
            step();
        });
    }

    void Read() override {
        // Beast appends to the buffer, so the last message has to go first. The bytes given to
        // `Received` lie in this buffer and are overwritten by later reads.
        mBuffer.clear();
        mStream.async_read(mBuffer, Transport::Transferred(WhileOpen([this](Transport::Error error, std::size_t size) {
                               if (error) return End(error);
                               Received({static_cast<const std::uint8_t*>(mBuffer.data().data()), size},
                                        mStream.got_text());
                           })));
    }

    void Write(Base::ByteSpan data) override {
        // `Asio::buffer` only refers to the bytes, so they must stay in place until `Written` is
        // called.
        mStream.async_write(
            Asio::buffer(data.data(), data.size()),
            Transport::Transferred(WhileOpen([this](Transport::Error error, std::size_t) { Written(error); })));
    }

    void Shutdown() override {
        mStream.async_close(Beast::websocket::close_code::normal,
                            Transport::Done(WhileOpen([this](Transport::Error error) { End(error); })));
    }

    // When a read and a close are both under way, one of them gets the outcome and the other is aborted.
    void End(Transport::Error error) {
        if (error == Asio::error::operation_aborted && IsClosing()) return;
        if (error && error != Beast::websocket::error::closed) return Failed(error.message());
        const auto& frame = mStream.reason();
        // A close frame may lack a code. It then counts as a normal closure if this side was
        // closing, and as 1005 if the peer began. A stated code, such as 1001, is passed on
        // unchanged.
        const int unstated = IsClosing() ? Socket::NormalClosure : NoStatusCode;
        Closed(frame ? frame.code : unstated, {frame.reason.data(), frame.reason.size()});
    }

    const std::string mUrl;
    Address mAddress;
    // `Wire()` belongs to the base class, which is constructed before this member. The `false`
    // leaves out Beast's support for compressed messages.
    Beast::websocket::stream<Stream, false> mStream{Stream{Wire()}};
    Beast::flat_buffer mBuffer;
};

}  // namespace

std::unique_ptr<Socket> Socket::OpenWebSocket(std::string url, SocketEvents events) {
    return std::make_unique<Socket>(std::make_shared<WebSocketLink>(std::move(url), std::move(events)));
}

}  // namespace Platform::Net
