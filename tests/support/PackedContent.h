#pragma once

#include <map>
#include <string>

#include "pack/Packer.h"
#include "platform/packages/Settings.h"
#include "support/Support.h"

namespace Tests {

/// Source files by path. The first folder of a path is its bundle, as in "ui/Dialog.template".
using SourceFiles = std::map<std::string, std::string>;

/// A temporary source folder and a fresh key, with the package system set up to trust it. Link `packer`.
class PackedContent {
public:
    static constexpr const char* PackageName = "Ravelund";

    explicit PackedContent(const SourceFiles& files = {}) {
        std::filesystem::create_directories(SourceFolder());
        std::filesystem::create_directories(ContentFolder());
        Write(files);
        Platform::Packages::Configure({key.Public().ToPem(), options.scrambleKey, {{PackageName, {SourceFolder()}}}});
    }
    ~PackedContent() { Platform::Packages::Configure({}); }

    std::filesystem::path SourceFolder() const { return mFolder / "source"; }
    /// What a content server serves.
    std::filesystem::path ServerFolder() const { return mFolder / "server"; }
    /// For `ApplicationSettings::contentPaths`.
    std::filesystem::path ContentFolder() const { return mFolder / "content"; }

    void Write(const SourceFiles& files) const {
        for (const auto& [path, content] : files) mFolder.Write("source/" + path, content);
    }

    /// Makes this the server's current version.
    Platform::Packages::Manifest Publish(const std::string& version) const { return Pack(version, {}); }
    /// Also makes it the built-in set, which an engine sees when it starts afterwards.
    Platform::Packages::Manifest BuildIn(const std::string& version) const { return Pack(version, ContentFolder()); }

private:
    Platform::Packages::Manifest Pack(const std::string& version, const std::filesystem::path& builtin) const {
        auto chosen = options;
        chosen.version = version;
        chosen.builtin = builtin;
        return Packer::Build(chosen, key).manifest;
    }

    TempFolder mFolder;

public:
    Platform::Crypto::PrivateKey key = Platform::Crypto::PrivateKey::Generate();
    Packer::Options options{
        .sources = {SourceFolder()}, .out = ServerFolder(), .packageName = PackageName, .scrambleKey = 0x5A};
};

}  // namespace Tests
