#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/packages/Manifest.h"

namespace Platform::Packages {

/// The manifests of one package on this device: the built-in one, and the one that an update saved. Each is checked
/// whenever it is read. A saved manifest belongs to the built-in one that it was saved beside, so that a new build of
/// the client starts from its own content.
class ManifestStore {
public:
    ManifestStore(std::string packageName, std::filesystem::path cacheFolder,
                  const std::filesystem::path& builtinFolder);

    /// Throws Base::FormatError unless the file is signed by the key in the settings, and is for this package.
    Manifest Open(Base::ByteSpan file) const;

    /// Nothing when there is none. Throws when it is refused.
    std::optional<Manifest> Builtin() const;
    /// Nothing when there is none, or when it is refused.
    std::optional<Manifest> Saved() const;
    void Save(Base::ByteSpan file) const;

    /// Deletes every file of the cache that `saved` has no use for. Only while nothing is being transferred.
    void Sweep(const Manifest& saved) const;

private:
    std::string mPackageName;
    std::optional<Base::Bytes> mBuiltin;
    std::filesystem::path mSavedPath;
};

}  // namespace Platform::Packages
