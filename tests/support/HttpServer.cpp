/*
 * Runs an httplib server on a loopback port and turns a test's `Handler` into real answers,
 * including ones that break off, stall, drip or never end. Each GET or POST goes through
 * `State::Answer`, which records the request, calls the handler, applies a range and leaves the
 * sending to a provider chosen in `SetBody`. The server's threads share `State` with the test:
 * `mutex` guards the recorded requests, and `isStopping` ends answers still being sent. The
 * destructor has to raise that flag before it joins the server's thread.
 */
#include "support/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Tests {
namespace {

constexpr std::size_t Threads = 24;
constexpr int MaxDescriptor = 1024;

HttpServer::Request Translate(const httplib::Request& source) {
    HttpServer::Request request{source.method, source.path, source.body, {}, source.remote_port};
    for (const auto& [name, value] : source.headers) request.headers.emplace(Base::ToLowerAscii(name), value);
    return request;
}

void CutToRange(HttpServer::Response& response, std::size_t start) {
    const auto size = response.body.size();
    const bool isInside = start < size;
    response.status = isInside ? 206 : 416;
    response.headers["Content-Range"] =
        isInside ? Base::Format("bytes {0}-{1}/{2}", start, size - 1, size) : Base::Format("bytes */{0}", size);
    response.body.erase(0, start);
}

// The library waits for idle connections to time out, and offers no way to close them.
void CloseConnections(int port) {
    for (int descriptor = 0; descriptor < MaxDescriptor; ++descriptor) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) continue;
        // Matching the local port finds the server's ends, not those of a client in the same
        // process. `shutdown` wakes a blocked thread but leaves the descriptor for the library to
        // close.
        if (address.sin_family == AF_INET && ntohs(address.sin_port) == port) shutdown(descriptor, SHUT_RDWR);
    }
}

}  // namespace

Certificate::Certificate(const std::string& subject) {
    const auto command = Base::Format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
        "-addext subjectAltName={0} -out '{1}' -keyout '{2}' 2>/dev/null",
        subject, File(), KeyFile());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("No certificate could be made.");
}

struct HttpServer::State {
    void Answer(const httplib::Request& source, httplib::Response& target) {
        const auto request = Translate(source);
        {
            const std::scoped_lock lock(mutex);
            // Recorded before the handler runs, so a request whose answer stalls already counts.
            // The handler itself runs outside the lock, so that requests can overlap.
            requests.push_back(request);
        }
        auto response = handler(request);
        // Taken away, or the library would apply them to every answer.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(source).ranges, {});
        if (response.status == 200 && response.honoursRange && !ranges.empty()) {
            CutToRange(response, static_cast<std::size_t>(ranges.front().first));
        }
        target.status = response.status;
        for (const auto& [name, value] : response.headers) target.set_header(name, value);
        if (!response.body.empty()) SetBody(std::move(response), target);
    }

    // `isEndless` wins over `pause`, and `pause` over the cut and the stall. The body must not be
    // empty, since doubling an empty endless one would never reach 65536 bytes; one of 3 bytes
    // grows to 98304.
    void SetBody(Response response, httplib::Response& target) {
        if (response.isEndless) {
            while (response.body.size() < 65536) response.body += response.body;
            auto repeat = [this, body = std::move(response.body)](std::size_t, httplib::DataSink& sink) {
                return !isStopping && sink.write(body.data(), body.size());
            };
            return target.set_chunked_content_provider("application/octet-stream", std::move(repeat));
        }
        const auto size = response.body.size();
        if (response.pause) {
            // At least one byte, or a body shorter than ten would never advance. The division
            // rounds down: 25 bytes go out as twelve pieces of 2 and one of 1.
            const auto piece = std::max<std::size_t>(size / 10, 1);
            auto provide = [this, piece, answer = std::move(response)](std::size_t offset, std::size_t,
                                                                       httplib::DataSink& sink) {
                std::this_thread::sleep_for(*answer.pause);
                return !isStopping &&
                       sink.write(answer.body.data() + offset, std::min(piece, answer.body.size() - offset));
            };
            return target.set_content_provider(size, "application/octet-stream", std::move(provide));
        }
        // The full size stays announced. With 100 bytes and `cutAfter` 30, 30 are written and the
        // provider returns false, which makes the library drop the connection. With `stallAfter`,
        // the thread first sleeps until the destructor raises `isStopping`.
        const auto sent = std::min(size, response.cutAfter.value_or(response.stallAfter.value_or(size)));
        auto provide = [this, sent, answer = std::move(response)](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(answer.body.data(), sent);
            if (answer.stallAfter) isStopping.wait(false);
            return sent == answer.body.size();
        };
        target.set_content_provider(size, "application/octet-stream", std::move(provide));
    }

    Handler handler;
    std::string scheme;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;
    std::atomic<bool> isStopping = false;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

HttpServer::HttpServer(Handler handler, const Certificate* certificate) : mState(std::make_unique<State>()) {
    mState->handler = std::move(handler);
    mState->scheme = certificate ? "https" : "http";
    mState->server =
        certificate ? std::make_unique<httplib::SSLServer>(certificate->File().c_str(), certificate->KeyFile().c_str())
                    : std::make_unique<httplib::Server>();
    auto& server = *mState->server;
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Threads).release(); };
    server.set_keep_alive_max_count(100000).set_tcp_nodelay(true);
    // The library's default lets two servers share a port.
    socket_t listener = INVALID_SOCKET;
    server.set_socket_options([&listener](socket_t socket) { listener = socket; });
    const auto answer = [this](const auto& request, auto& response) { mState->Answer(request, response); };
    server.Get(".*", answer).Post(".*", answer);

    // Bound here and not on the thread, so that the port is known at once and a failure throws to
    // the caller.
    mState->port = server.bind_to_any_port("127.0.0.1");
    if (mState->port < 0) throw std::runtime_error("The test server found no port.");
    listen(listener, SOMAXCONN);  // Its own backlog is too short for a burst of connections.
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // The flag comes first, with a notification, because a stalled provider waits on nothing else.
    // Connections are shut down after `stop` has ended the accepting, and the join comes before
    // `State` is destroyed, since the server's threads use it.
    mState->isStopping = true;
    mState->isStopping.notify_all();
    mState->server->stop();
    CloseConnections(mState->port);
    mState->thread.join();
}

HttpServer::Response HttpServer::ServeFile(const std::filesystem::path& folder, const Request& request) {
    // `relative_path` drops the leading slash; an absolute right-hand side would replace `folder`
    // altogether.
    const auto file = folder / std::filesystem::path(request.path).relative_path();
    if (!std::filesystem::is_regular_file(file)) return {.status = 404};
    return {.body = Base::ReadTextFile(file)};
}

int HttpServer::Port() const {
    return mState->port;
}

std::string HttpServer::Url(const std::string& path) const {
    return Base::Format("{0}://127.0.0.1:{1}{2}", mState->scheme, mState->port, path);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

}  // namespace Tests
