/*
 * Publishes a small signed content set as version "1", serves it over HTTP and starts the engine
 * with a package that downloads from that server. Tests change the content, the server's answers
 * or the cached files, call Restart to play a new run of the client, and wait for operations
 * through Await. Errors travel as strings and an empty one means success, so a test can join
 * several results and compare them with "" at once.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Files.h"
#include "base/TypeOf.h"
#include "platform/packages/PackageSystem.h"
#include "support/ContentServer.h"
#include "support/EngineScope.h"

namespace Tests {

/// A package in the host mode, and a server that has its version "1": bundles "a", "b" and "c", a big text in each.
class PackageFixture : public testing::Test {
protected:
    static constexpr std::chrono::seconds Patience{30};

    struct Remote final : Platform::Packages::IRemoteFiles {
        explicit Remote(std::string url) : host(std::move(url)) {}
        std::string MainUrl(const std::string& fileName) const override { return host + "/main/" + fileName; }
        std::string FallbackUrl(const std::string& fileName) const override { return host + "/spare/" + fileName; }
        std::string host;
    };

    // Only the first byte depends on the seed. The rest counts 1 to 250, then 0 to 250 again and
    // again, so two fillers have the same size and differ in one byte.
    static std::string Filler(char seed) {
        std::string text(600'000, seed);
        for (std::size_t at = 1; at < text.size(); ++at) text[at] = static_cast<char>(at % 251);
        return text;
    }

    PackageFixture() { Restart(); }

    /// As a new run of the client does. Returns the error of the initialisation.
    std::string Restart(Platform::Packages::PackageMode mode = Platform::Packages::PackageMode::Host) {
        // Nothing here clears the cache folder, so the new package meets whatever the test
        // downloaded or damaged before.
        engine.Restart();
        Platform::Packages::PackageSystem::Initialize();
        package = Platform::Packages::PackageSystem::Create(PackedContent::PackageName);
        return Await(package->Initialize({.mode = mode, .remoteFiles = std::make_shared<Remote>(server.Url())}));
    }

    /// The operation's error.
    std::string Await(const std::shared_ptr<Platform::Packages::Operation>& operation) {
        // A timeout also gives a text, so a comparison with "" fails instead of passing for
        // success.
        return engine.RunUntil([&] { return operation->IsDone(); }) ? operation->Error() : "(it never ended)";
    }
    std::string UpdateTo(const std::string& version) { return Await(package->UpdateManifest(version, true, Patience)); }
    std::string Run(const std::shared_ptr<Platform::Packages::Downloader>& downloader) {
        downloader->BeginDownload();
        return Await(downloader);
    }
    std::string Download(const std::string& tag, Platform::Packages::DownloadLimits limits = {}) {
        return Run(package->CreateDownloader(Trace{tag}, limits));
    }
    // The downloader is asked for its count and never started, so calling this fetches no bundle.
    int MissingCount() { return package->CreateDownloader(std::nullopt)->TotalCount(); }

    static std::filesystem::path CacheFolder() { return Engine::Application::DataPath() / "packages/Ravelund"; }
    std::string FileOf(std::size_t bundle) const { return manifest.bundles.at(bundle).FileName(); }
    std::filesystem::path PartOf(std::size_t bundle) const { return CacheFolder() / (FileOf(bundle) + ".part"); }

    /// Changes one byte, and not the size.
    static void Damage(const std::filesystem::path& file) {
        auto bytes = Base::ReadFile(file);
        // Flipping a bit changes the byte whatever its value was. The file must not be empty.
        bytes[bytes.size() / 2] ^= 1;
        Base::WriteFileAtomically(file, bytes);
    }

    // The order of these members matters: the manifest, the server and the engine are all made
    // from content, and the constructor's Restart needs every one of them.
    PackedContent content{{{"a/A.txt", Filler('a')},
                           {"a/.tags", "a all"},
                           {"b/B.txt", Filler('b')},
                           {"b/.tags", "b all"},
                           {"c/C.txt", Filler('c')},
                           {"c/.tags", "c all"}}};
    Platform::Packages::Manifest manifest = content.Publish("1");
    ContentServer server{content};
    EngineScope engine{{.contentPaths = {content.ContentFolder()}}};
    std::shared_ptr<Platform::Packages::Package> package;
};

}  // namespace Tests
