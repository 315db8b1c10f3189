#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crypto/Signature.h"
#include "platform/packages/Layout.h"
#include "platform/packages/Manifest.h"

/// The build side of the package system. docs/packages.md describes what it writes.
namespace Packer {

struct Options {
    std::vector<std::filesystem::path> sources;
    std::string version;
    /// The folder that a host URL points at. The files of other versions stay in it.
    std::filesystem::path out;
    std::string packageName = "Ravelund";
    Platform::Packages::Layout layout = Platform::Packages::Layout::Plain;
    /// Not 0 in the scrambled layout.
    std::uint8_t scrambleKey = 0;
    /// A content folder of the client, which gets the built-in set. Empty: there is none.
    std::filesystem::path builtin;
    /// The tags of the built-in set. None: every bundle.
    std::vector<std::string> builtinTags;
};

struct Result {
    Platform::Packages::Manifest manifest;
    std::vector<std::string> warnings;
};

/// Writes "private.pem", for its owner only, and "public.pem". Throws rather than replace a private key.
void GenerateKeys(const std::filesystem::path& folder);

/// The same input gives the same bytes. The version file is written last, so a folder that is being served never names
/// a version that is not whole. Throws for bad options and for files that can not be read or written.
Result Build(const Options& options, const Platform::Crypto::PrivateKey& key);

}  // namespace Packer
