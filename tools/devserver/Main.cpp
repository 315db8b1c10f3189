// A login server, a CDN and a log endpoint for development, on loopback only.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <httplib.h>

#include "base/Files.h"
#include "game_logic/common/GameDefine.h"
#include "game_logic/common/Version.h"
#include "game_logic/patch/UpdateMessageData.h"

namespace {

constexpr const char* Loopback = "127.0.0.1";

struct Options {
    std::filesystem::path root;
    // 0 lets the system pick a free port.
    int port = 0;
    std::filesystem::path urlFile;
    int delayMilliseconds = 0;
    GameLogic::UpdateData answer{
        .minVersion = "1.0.0", .latestVersion = "1.0.0", .appStoreUrl = "https://store.ravelund.example/"};
};

// Flushed for each line, because output to a pipe is otherwise held back until a buffer fills.
// Requests are answered on several threads, and one printf call per line keeps lines whole.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// Looked up for each request, so that publishing needs no restart.
std::string NewestVersion(const std::filesystem::path& root) {
    std::optional<GameLogic::Version> newest;
    // With an error code, a folder that is absent gives an empty walk instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(root / "release/and", ignored)) {
        const auto name = entry.path().filename().string();
        // An empty optional is less than any version, so names that do not parse leave the result
        // as it was. Parsed versions are compared, not their text.
        if (name.starts_with('v')) newest = std::max(newest, GameLogic::Version::TryParse(name.substr(1)));
    }
    return Base::ToText(newest);
}

std::string PreLoginAnswer(const Options& options, const std::string& url) {
    // A copy, so that the versions filled in here do not stick and the next request looks for the
    // newest again.
    auto data = options.answer;
    if (data.cdnVersion.empty()) data.cdnVersion = NewestVersion(options.root);
    // Has to follow the line above it, whose result it may take over.
    if (data.minResourceVersion.empty()) data.minResourceVersion = data.cdnVersion;
    data.loginUrl = url;
    data.cdnUrl = url + "cdn/";
    return Base::ToJson(GameLogic::UpdateMessageData{.message = "ok", .data = data}).ToString();
}

// Binds before it adds the handlers, since their answers need the real port. The handlers refer to
// options and to locals of this function, which is sound because listening blocks here until the
// server stops.
int Serve(const Options& options) {
    httplib::Server server;
    // The library's own choice lets a second server share the port.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_tcp_nodelay(true);
    // 4 << 20 is 4,194,304 bytes; the library refuses a larger body.
    server.set_payload_max_length(4 << 20);
    // The server takes ownership of the raw pointer. A delayed file holds its thread while it
    // sleeps, so a small pool would let a few downloads hold up the other requests.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(32).release(); };
    int port = options.port;
    // For port 0 the chosen port is stored in the same expression, and a negative one means
    // failure. Otherwise the given port is bound or refused.
    if (port == 0 ? (port = server.bind_to_any_port(Loopback)) < 0 : !server.bind_to_port(Loopback, port)) {
        throw std::runtime_error(Base::Format("Can not listen on port {0}.", options.port));
    }
    const auto url = Base::Format("http://{0}:{1}/", Loopback, port);

    server.Post(std::string("/") + GameLogic::GameDefine::CheckAssetsUrlPostfix, [&](const auto&, auto& response) {
        response.set_content(PreLoginAnswer(options, url), "application/json");
    });
    server.Post(std::string("/") + GameLogic::GameDefine::NoticeServerUrlPostfix, [](const auto&, auto& response) {
        response.set_content(R"({"code": 0, "message": "No notices today.", "data": []})", "application/json");
    });
    server.Post("/log", [](const auto& request, auto&) { Say(request.body); });
    server.set_mount_point("/cdn", options.root);
    // Runs for files from the mounted folder, so the delay does not slow the login and log
    // answers.
    server.set_file_request_handler(
        [&](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMilliseconds)); });
    // Without bodies: that of the pre-login request holds a token.
    server.set_logger([](const auto& request, const auto& response) {
        Say(Base::Format("{0} {1} {2}", request.method, request.path, response.status));
    });

    Say(Base::Format("Listening on {0} with the CDN at {0}cdn/ and the log endpoint at {0}log", url));
    // The port is bound by now, so whoever waits for this file can connect as soon as it appears.
    // The atomic write keeps a reader from seeing half an address.
    if (!options.urlFile.empty()) Base::WriteFileAtomically(options.urlFile, Base::AsBytes(url));
    return server.listen_after_bind() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A client that hangs up in the middle of a download then causes a failed write instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    auto& answer = options.answer;
    CLI::App parser("A login server, a CDN and a log endpoint for development.", "ravelund-devserver");
    parser.add_option("--root", options.root, "The CDN's folder, which holds release/and/v<version>")
        ->required()
        ->check(CLI::ExistingDirectory);
    parser.add_option("--port", options.port, "Default: a free one")->check(CLI::Range(0, 65535));
    parser.add_option("--url-file", options.urlFile, "Gets the server's address once it listens");
    parser.add_option("--delay", options.delayMilliseconds, "Milliseconds to wait before each file");
    parser.add_option("--cdn-version", answer.cdnVersion, "Default: the newest under the root");
    parser.add_option("--min-resource-version", answer.minResourceVersion, "Default: the CDN version");
    parser.add_option("--min-version", answer.minVersion, "The lowest application version; default 1.0.0");
    parser.add_option("--latest-version", answer.latestVersion, "The newest application version; default 1.0.0");
    parser.add_flag("--debug-switch", answer.debugLogSwitch, "Turn on the client's debug switch");
    try {
        parser.parse(argc, argv);
        return Serve(options);
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception as well. This handler has to stand before the
        // general one, or --help would count as an error and return 2.
        return parser.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ravelund-devserver: %s\n", error.what());
        // Covers bad options and a port that can not be bound, as Serve runs inside the same try.
        return 2;
    }
}
