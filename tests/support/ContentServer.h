#pragma once

#include <functional>
#include <mutex>

#include "support/HttpServer.h"
#include "support/PackedContent.h"

namespace Tests {

/// Serves what a `PackedContent` has published, on loopback. It looks only at the last part of a path, so any host URL
/// below `Url()` works. Link `packer` and `test_http_server`.
class ContentServer {
public:
    /// Changes an answer before it is sent. Calls are made one at a time, on the server's threads.
    using Tamper = std::function<void(const HttpServer::Request& request, HttpServer::Response& response)>;

    explicit ContentServer(const PackedContent& content) : mFolder(content.ServerFolder()) {}

    std::string Url() const { return mServer.Url(); }

    void SetTamper(Tamper tamper) {
        const std::scoped_lock lock(mMutex);
        mTamper = std::move(tamper);
    }

    /// The bundle files asked for since the last call, each followed by its range, if any, as " bytes=100-".
    Trace TakeBundleRequests() {
        const std::scoped_lock lock(mMutex);
        return std::exchange(mBundleRequests, {});
    }

private:
    HttpServer::Response Answer(HttpServer::Request request) {
        request.path = std::filesystem::path(request.path).filename();
        auto response = HttpServer::ServeFile(mFolder, request);
        const std::scoped_lock lock(mMutex);
        if (request.path.ends_with(".bundle")) {
            const auto range = request.headers.find("range");
            mBundleRequests.push_back(request.path + (range == request.headers.end() ? "" : " " + range->second));
        }
        if (mTamper) mTamper(request, response);
        return response;
    }

    std::filesystem::path mFolder;
    std::mutex mMutex;
    Tamper mTamper;
    Trace mBundleRequests;
    HttpServer mServer{[this](const HttpServer::Request& request) { return Answer(request); }};
};

}  // namespace Tests
