#pragma once

#include <array>
#include <chrono>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/packages/Operation.h"

namespace Platform::Packages {

/// An initialisation, a version request or a manifest update. It never completes inside the call that starts it.
class PackageOperation final : public Operation {
public:
    explicit PackageOperation(std::string packageName) : Operation(std::move(packageName)) {}

    /// The version in force, or for a version request the server's. Empty after a failure, and for an empty package.
    const std::string& PackageVersion() const { return mVersion; }

private:
    friend class Package;

    /// A small file from the server.
    struct Request {
        std::array<std::string, 2> urls;
        std::size_t maxSize = 0;
        std::chrono::milliseconds stallTimeout{};
        /// Takes the file and gives the version, or throws.
        Base::Delegate<std::string(Base::ByteSpan file)> accept;
    };

    /// Runs `work` at once, and completes in the next frame with the version that it gives or the error that it throws.
    void Run(const Base::Delegate<std::string()>& work);
    void Fetch(Request request, std::size_t attempt = 0);
    void Abandon() override;

    std::string mVersion;
    Net::HttpClient mHttp;
};

}  // namespace Platform::Packages
