#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Support.h"

namespace Tests {

/// A fresh self-signed certificate, which is trusted by naming `File()` as the trusted roots.
class Certificate {
public:
    explicit Certificate(const std::string& subject = "IP:127.0.0.1");

    std::filesystem::path File() const { return mFolder / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return mFolder / "key.pem"; }

private:
    TempFolder mFolder;
};

/// A web server on a free loopback port, for as long as it lives. Link `test_http_server`.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        /// Tells connections apart.
        int clientPort = 0;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Whether a request for a range turns status 200 into 206 with that part, or into 416.
        bool honoursRange = true;
        /// Promises the whole body, and closes the connection after this many bytes.
        std::optional<std::size_t> cutAfter;
        /// Likewise, but falls silent instead.
        std::optional<std::size_t> stallAfter;
        /// Sends the body over and over, with no length announced.
        bool isEndless = false;
        /// Sends the body in ten pieces, each after this pause, so that the whole takes ten times as long.
        std::optional<std::chrono::milliseconds> pause;
    };

    /// Runs on the server's threads, several at once.
    using Handler = std::function<Response(const Request& request)>;

    /// With a certificate it speaks https.
    explicit HttpServer(Handler handler, const Certificate* certificate = nullptr);
    ~HttpServer();

    /// The file below `folder` that the request names, or status 404.
    static Response ServeFile(const std::filesystem::path& folder, const Request& request);

    int Port() const;
    /// "http://127.0.0.1:<port>", followed by `path`.
    std::string Url(const std::string& path = {}) const;
    /// Those that have arrived so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Tests
