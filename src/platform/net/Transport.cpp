/*
 * Wraps a TCP socket, optionally under TLS, with its resolver and one timer, all run by a single
 * shared thread that starts on first use. Connect comes first, then Secure if wanted, after which
 * ReadSome and WriteSome go through the TLS stream. Completions run on the socket thread, while
 * TryWritePlain may be called from another one, so it shares a lock with Close.
 */
#include "platform/net/Transport.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <sys/socket.h>

#include "base/Immortal.h"
#include "platform/net/IoThread.h"
#include "platform/net/Settings.h"

namespace Platform::Net {
namespace {

namespace Asio = boost::asio;
using Tcp = Asio::ip::tcp;

struct SocketLoop {
    SocketLoop() {
        // Its exit handler is registered first, so that it runs after the thread has ended.
        OPENSSL_init_ssl(0, nullptr);
        thread = StartIoThread("sockets", [this] {
            // Keeps run() from returning while there is nothing to do. The loop enters it again if
            // it ends before the context is stopped.
            const auto work = Asio::make_work_guard(context);
            while (!context.stopped()) Base::RunReported([this] { context.run(); });
        });
        std::atexit([] {
            // Stopping comes before joining, since the work guard would otherwise keep the thread
            // running.
            Instance().context.stop();
            Instance().thread.join();
        });
    }

    static SocketLoop& Instance() {
        static Base::Immortal<SocketLoop> loop;
        return *loop;
    }

    Asio::io_context context{1};
    std::thread thread;
};

// Built anew for each connection, so a changed setting applies to the next one. A root file that
// can not be loaded throws, and Secure passes the error on.
Asio::ssl::context MakeTlsContext() {
    Asio::ssl::context context(Asio::ssl::context::tls_client);
    context.set_verify_mode(Asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    if (const auto roots = CurrentSettings().trustedRoots; !roots.empty()) {
        context.load_verify_file(roots);
    } else {
        SSL_CTX_set_default_verify_dir(context.native_handle());
    }
    return context;
}

}  // namespace

struct Transport::State {
    void ConnectToOneOf(const Tcp::resolver::results_type& endpoints, Done done) {
        Asio::async_connect(socket, endpoints, [this, then = std::move(done)](Error error, const auto&) {
            // Sends small pieces at once instead of gathering them. A failure here fails the
            // connection, as `error` is reused.
            if (!error) socket.set_option(Tcp::no_delay(true), error);
            then(error);
        });
    }

    Tcp::resolver resolver{Context()};
    Tcp::socket socket{Context()};
    // Refers to the socket above, so it must be declared after it and be destroyed first.
    std::optional<Asio::ssl::stream<Tcp::socket&>> tls;
    Asio::steady_timer alarm{Context()};
    bool isClosed = false;
    std::mutex closing;  // Keeps the descriptor open while another thread writes to it.
};

Asio::io_context& Transport::Context() {
    return SocketLoop::Instance().context;
}

void Transport::Post(Base::Action work) {
    Asio::post(Context(), std::move(work));
}

bool Transport::IsNumericAddress(const std::string& host) {
    Error error;
    Asio::ip::make_address(host, error);
    return !error;
}

Transport::Transport() : mState(std::make_unique<State>()) {}

Transport::~Transport() = default;

// The handlers hold a bare `this`, so `done` has to keep the transport alive, as WhileOpen does.
void Transport::Connect(const std::string& host, std::uint16_t port, Done done) {
    using Endpoints = Tcp::resolver::results_type;
    if (IsNumericAddress(host)) {
        const Tcp::endpoint endpoint(Asio::ip::make_address(host), port);
        return mState->ConnectToOneOf(Endpoints::create(endpoint, {}, {}), std::move(done));
    }
    mState->resolver.async_resolve(host, std::to_string(port),
                                   [this, then = std::move(done)](Error error, const Endpoints& endpoints) {
                                       // Close may come when the answer is already queued and can
                                       // no longer be cancelled. Connecting then would open the
                                       // closed socket again.
                                       if (error || mState->isClosed)
                                           return then(error ? error : Asio::error::operation_aborted);
                                       mState->ConnectToOneOf(endpoints, then);
                                   });
}

void Transport::Secure(const std::string& host, Done done) {
    try {
        // May go at the end of the block, because the session holds its own reference to the
        // native context.
        auto context = MakeTlsContext();
        mState->tls.emplace(mState->socket, context);
    } catch (const boost::system::system_error& error) {
        return done(error.code());
    }
    auto* session = mState->tls->native_handle();
    // Without this, a certificate issued for some other host would pass the check of the chain.
    if (!SSL_set1_host(session, host.c_str())) return done(Asio::error::invalid_argument);
    // The server name extension does not allow literal IP addresses.
    if (!IsNumericAddress(host)) SSL_set_tlsext_host_name(session, host.c_str());
    mState->tls->async_handshake(Asio::ssl::stream_base::client, std::move(done));
}

void Transport::ReadSome(Asio::mutable_buffer buffer, Transferred done) {
    if (mState->tls) return mState->tls->async_read_some(buffer, std::move(done));
    mState->socket.async_read_some(buffer, std::move(done));
}

void Transport::WriteSome(const Pieces& pieces, Transferred done) {
    if (mState->tls) return mState->tls->async_write_some(pieces, std::move(done));
    mState->socket.async_write_some(pieces, std::move(done));
}

// Bypasses TLS, so it is for unsecured connections. The lock keeps Close from freeing the
// descriptor, whose number could be reused, during the send. A full buffer and a broken connection
// both give 0. MSG_NOSIGNAL is needed because the calling thread may not block SIGPIPE.
std::size_t Transport::TryWritePlain(Asio::const_buffer buffer) {
    const std::scoped_lock lock(mState->closing);
    if (mState->isClosed) return 0;
    const auto count = send(mState->socket.native_handle(), buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return static_cast<std::size_t>(std::max<ssize_t>(count, 0));
}

void Transport::ShutdownSending() {
    Error ignored;
    mState->socket.shutdown(Tcp::socket::shutdown_send, ignored);
}

void Transport::Close() {
    Error ignored;
    const std::scoped_lock lock(mState->closing);
    // Set under the lock, so that TryWritePlain sees either an open descriptor or this flag.
    // Closing makes pending reads and writes complete with an error.
    mState->isClosed = true;
    mState->resolver.cancel();
    mState->socket.close(ignored);
    CancelAlarm();
}

void Transport::SetAlarm(std::chrono::seconds delay, Base::Action alarm) {
    // Setting a new time cancels an earlier wait, which then ends with an error and does not ring.
    mState->alarm.expires_after(delay);
    mState->alarm.async_wait([ring = std::move(alarm)](Error error) {
        if (!error) ring();
    });
}

void Transport::CancelAlarm() {
    mState->alarm.cancel();
}

}  // namespace Platform::Net
