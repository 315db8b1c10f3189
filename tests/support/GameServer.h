#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include "base/Files.h"
#include "base/Format.h"
#include "game_logic/patch/UpdateMessageData.h"
#include "support/HttpServer.h"
#include "support/Process.h"

namespace Tests {

/// The maker's side of an installation: a signing key, a CDN that ravelund-pack publishes to, and a login server whose
/// answer and faults the test decides. Link `test_game_server`.
class GameServer {
public:
    using Request = HttpServer::Request;
    using Response = HttpServer::Response;
    /// Changes the response that a healthy server would give.
    using Fault = std::function<void(const Request& request, Response& response)>;

    GameServer() { Pack({"keygen", "--out", mFolder / "keys"}); }

    std::string Url() const { return mServer.Url("/"); }
    std::string CdnUrl() const { return mServer.Url("/cdn/"); }
    std::filesystem::path PublicKey() const { return mFolder / "keys/public.pem"; }
    std::filesystem::path CdnFolder() const { return mFolder / "cdn"; }

    /// Publishes staged play logic with further files ("bundle/name" and content), and names it in the answer.
    void Publish(const std::string& version, const std::map<std::string, std::string>& files = {},
                 const std::filesystem::path& staged = RAVELUND_PROBE_FOLDER) {
        const TempFolder source;
        std::filesystem::copy(staged, source.Path(), std::filesystem::copy_options::recursive);
        for (const auto& [path, content] : files) source.Write(path, content);
        Pack({"build", "--source", source.Path(), "--version", version, "--key", mFolder / "keys/private.pem", "--out",
              CdnFolder() / "release/and" / ("v" + version)});
        Answer([&](auto& data) { data.cdnVersion = data.minResourceVersion = version; });
    }

    /// Changes the pre-login answer.
    void Answer(const std::function<void(GameLogic::UpdateData&)>& change) {
        const std::scoped_lock lock(mMutex);
        change(mData);
    }

    /// For the requests whose path holds `part`, in place of any earlier fault.
    void Break(std::string part, Fault fault) {
        const std::scoped_lock lock(mMutex);
        mFaultyPart = std::move(part);
        mFault = std::move(fault);
    }
    void Mend() { Break({}, nullptr); }

    static Fault Status(int status) {
        return [status](const Request&, Response& response) { response = {.status = status}; };
    }
    static Fault Body(std::string body) {
        return [body](const Request&, Response& response) { response = {.body = body}; };
    }

    /// The requests so far whose path holds `part`.
    std::vector<Request> Requests(std::string_view part) const {
        auto requests = mServer.Requests();
        std::erase_if(requests, [&](const auto& request) { return request.path.find(part) == std::string::npos; });
        return requests;
    }
    int Count(std::string_view part) const { return static_cast<int>(Requests(part).size()); }

private:
    void Pack(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), ProgramPath("ravelund-pack"));
        Process pack(arguments, mFolder / "pack.log");
        if (pack.Wait() != 0) throw std::runtime_error(pack.Output());
    }

    Response Respond(const Request& request) {
        std::unique_lock lock(mMutex);
        const auto fault = request.path.find(mFaultyPart) != std::string::npos ? mFault : nullptr;
        const GameLogic::UpdateMessageData answer{.data = mData};
        lock.unlock();

        auto response = request.path == "/api/velturn/player/preLogin"
                            ? Response{.body = Base::ToJson(answer).ToString()}
                        : request.path == "/log" ? Response()
                                                 : HttpServer::ServeFile(mFolder.Path(), request);
        if (fault) fault(request, response);
        return response;
    }

    TempFolder mFolder;
    std::mutex mMutex;
    GameLogic::UpdateData mData{.minVersion = "1.0.0",
                                .latestVersion = "1.0.0",
                                .appStoreUrl = "market://details?id=ravelund",
                                .loginUrl = "https://sdk.ravelund.example/"};
    std::string mFaultyPart;
    Fault mFault;
    HttpServer mServer{[this](const Request& request) { return Respond(request); }};
};

}  // namespace Tests
