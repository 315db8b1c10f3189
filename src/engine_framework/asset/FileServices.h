#pragma once

#include <string>
#include <utility>

#include "engine_framework/asset/BuiltinAssetsHelper.h"
#include "platform/packages/Services.h"

namespace EngineFramework {

/// Tells a package which of its files ship in the client.
class GameQueryServices final : public Platform::Packages::IBuiltinFiles {
public:
    /// Whether a listed file counts only when its CRC text matches too.
    static inline bool CompareFileCRC = false;

    bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) override {
        return BuiltinAssetsHelper::FileExists(packageName, fileName, fileCRC);
    }
};

/// Gives a file's addresses as a host, a slash and the file's name.
class RemoteServices final : public Platform::Packages::IRemoteFiles {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : mDefaultHostServer(std::move(defaultHostServer)), mFallbackHostServer(std::move(fallbackHostServer)) {}

    std::string MainUrl(const std::string& fileName) const override { return mDefaultHostServer + "/" + fileName; }
    std::string FallbackUrl(const std::string& fileName) const override { return mFallbackHostServer + "/" + fileName; }

private:
    std::string mDefaultHostServer;
    std::string mFallbackHostServer;
};

}  // namespace EngineFramework
