#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Object.h"
#include "platform/packages/BundleRequest.h"

// What a package asks of its host. Every call is made on the main thread.
namespace Platform::Packages {

struct BundleFileInfo {
    std::string bundleName;
    std::filesystem::path fileLoadPath;
    std::uint32_t contentCrc = 0;
};

/// Opens bundle files that are not in the plain layout. The package checks the result against its manifest.
class IBundleDecryptor : public virtual Base::Object {
public:
    /// `managedStream` receives the stream that the bundle is read through, or null when there is none.
    virtual std::shared_ptr<const Bundle> LoadAssetBundle(const BundleFileInfo& file,
                                                          std::shared_ptr<FileStream>& managedStream) = 0;
    virtual std::shared_ptr<BundleRequest> LoadAssetBundleAsync(const BundleFileInfo& file,
                                                                std::shared_ptr<FileStream>& managedStream) = 0;
};

/// Says which bundle files ship in the client.
class IBuiltinFiles : public virtual Base::Object {
public:
    virtual bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCrc) = 0;
};

/// Says where a file is downloaded from. Attempts alternate between the two addresses.
class IRemoteFiles : public virtual Base::Object {
public:
    virtual std::string MainUrl(const std::string& fileName) const = 0;
    virtual std::string FallbackUrl(const std::string& fileName) const = 0;
};

enum class PackageMode {
    /// Reads the source folders of `Settings::sources`.
    Simulate,
    /// Has only what ships in the client.
    Offline,
    /// Has what ships in the client, the cache and a server.
    Host,
    /// Like `Host`.
    Web,
};

struct PackageSetup {
    PackageMode mode = PackageMode::Offline;
    /// Null for the plain layout.
    std::shared_ptr<IBundleDecryptor> decryptor;
    /// Without it, a file counts as built in when it lies in the package's built-in folder.
    std::shared_ptr<IBuiltinFiles> builtinFiles;
    /// Needed in the host and web modes, and not used in the others.
    std::shared_ptr<IRemoteFiles> remoteFiles;

    bool HasServer() const { return mode == PackageMode::Host || mode == PackageMode::Web; }
};

}  // namespace Platform::Packages
