#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Bytes.h"
#include "base/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Signature.h"

namespace Platform::Packages {

/// "File" is the bundle as it is stored and sent, "data" what is left once its layout is undone.
struct BundleRecord {
    std::string name;
    std::vector<std::string> tags;
    std::uint64_t fileSize = 0;
    Crypto::Sha256Digest fileDigest{};
    std::uint32_t fileCrc = 0;
    Crypto::Sha256Digest dataDigest{};
    std::uint32_t dataCrc = 0;

    /// Made from the digest alone, so no server chooses a name in the cache.
    std::string FileName() const;
    /// Eight lower-case hexadecimal digits.
    std::string FileCrcText() const;

    bool operator==(const BundleRecord&) const = default;
};

struct AssetRecord {
    std::string path;
    std::uint32_t bundle = 0;
    std::vector<std::uint32_t> references;  // The assets that it names.

    bool operator==(const AssetRecord&) const = default;
};

/// Finds an asset by any of its names (`Engine::NamesOfAsset`). A more exact name wins over a shorter one.
class AssetIndex {
public:
    explicit AssetIndex(const std::vector<AssetRecord>& assets);

    /// Nothing for a location that fits no asset, or several equally well.
    std::optional<std::uint32_t> Find(std::string_view location) const;
    bool IsAmbiguous(std::string_view location) const;

private:
    struct Entry {
        int rank = 0;
        std::optional<std::uint32_t> asset;
    };

    std::unordered_map<std::string, Entry, Base::TextHash, std::equal_to<>> mEntries;
};

/// One version of one package: its bundles and what they hold.
struct Manifest {
    std::string packageName;
    std::string version;
    std::vector<BundleRecord> bundles;
    std::vector<AssetRecord> assets;

    /// Reads a manifest file. Throws Base::FormatError unless `key` signed it and it is for that package.
    static Manifest Open(Base::ByteSpan file, const Crypto::PublicKey& key, std::string_view packageName);
    /// Reads the part of a file that is signed. Throws Base::FormatError; names and indices of the result are sound.
    static Manifest Parse(Base::ByteSpan body);

    Base::Bytes Write() const;
    /// The manifest file.
    Base::Bytes Sign(const Crypto::PrivateKey& key) const;

    /// The bundles of these assets and of all that they refer to, in ascending order.
    std::vector<std::uint32_t> BundlesOf(std::vector<std::uint32_t> wantedAssets) const;
    /// The bundles that carry one of the tags and those that they need, in ascending order. Without tags, all.
    std::vector<std::uint32_t> BundlesTagged(const std::optional<std::vector<std::string>>& tags) const;

    bool operator==(const Manifest&) const = default;
};

}  // namespace Platform::Packages
