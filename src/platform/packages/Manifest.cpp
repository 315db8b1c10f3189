/*
 * Reads, checks, writes and searches the signed list of a package's bundles and assets. A file is
 * a body followed by its signature; `Open` verifies the signature, parses the body and compares
 * the package name. Both reading and writing pass through `Validate`, whose bounds the later
 * lookups by index rely on. Assets refer to bundles and to each other by position in their lists,
 * so reordering either list means renumbering.
 */
#include "platform/packages/Manifest.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "platform/engine/Asset.h"
#include "platform/packages/FileNames.h"
#include "platform/packages/Records.h"

namespace Platform::Packages {
namespace {

constexpr std::string_view Magic = "RVMANIF1";
// Small enough that the sizes of any number of bundles add up within a signed 64-bit total.
constexpr std::uint64_t MaxFileSize = std::uint64_t{1} << 36;

Crypto::Sha256Digest ReadDigest(Base::ByteReader& reader) {
    Crypto::Sha256Digest digest{};
    std::ranges::copy(reader.ReadBytes(digest.size()), digest.begin());
    return digest;
}

std::uint32_t ReadNumber(Base::ByteReader& reader) {
    return reader.Read<std::uint32_t>();
}

BundleRecord ReadBundle(Base::ByteReader& reader) {
    // A braced list is evaluated from left to right, so these fields are read in the order in
    // which they stand. It must match `WriteBundle`.
    return {.name = ReadText(reader),
            .tags = ReadList(reader, ReadText),
            .fileSize = reader.Read<std::uint64_t>(),
            .fileDigest = ReadDigest(reader),
            .fileCrc = ReadNumber(reader),
            .dataDigest = ReadDigest(reader),
            .dataCrc = ReadNumber(reader)};
}

void WriteBundle(Base::ByteWriter& writer, const BundleRecord& bundle) {
    WriteText(writer, bundle.name);
    WriteList(writer, bundle.tags, WriteText);
    writer.Write<std::uint64_t>(bundle.fileSize);
    writer.WriteBytes(bundle.fileDigest);
    writer.Write<std::uint32_t>(bundle.fileCrc);
    writer.WriteBytes(bundle.dataDigest);
    writer.Write<std::uint32_t>(bundle.dataCrc);
}

AssetRecord ReadAsset(Base::ByteReader& reader) {
    return {.path = ReadText(reader), .bundle = ReadNumber(reader), .references = ReadList(reader, ReadNumber)};
}

void WriteAsset(Base::ByteWriter& writer, const AssetRecord& asset) {
    WriteText(writer, asset.path);
    writer.Write<std::uint32_t>(asset.bundle);
    WriteList(writer, asset.references, WriteCount);
}

void Validate(const Manifest& manifest) {
    RequireSafeName(manifest.packageName, "package name");
    RequireSafeName(manifest.version, "version");
    for (const auto& bundle : manifest.bundles) {
        if (bundle.fileSize == 0 || bundle.fileSize > MaxFileSize) {
            throw Base::FormatError("The manifest gives a bundle an impossible size.");
        }
    }
    // References may point forwards or to the asset itself; only the range is checked, so whoever
    // follows them must cope with cycles.
    const auto isAsset = [&](std::uint32_t index) { return index < manifest.assets.size(); };
    for (const auto& asset : manifest.assets) {
        if (asset.bundle >= manifest.bundles.size() || !std::ranges::all_of(asset.references, isAsset)) {
            throw Base::FormatError("The manifest refers to an entry that it does not have.");
        }
    }
}

}  // namespace

std::string BundleRecord::FileName() const {
    return Base::ToHex(fileDigest) + ".bundle";
}

std::string BundleRecord::FileCrcText() const {
    return Base::Format("{0:x8}", fileCrc);
}

AssetIndex::AssetIndex(const std::vector<AssetRecord>& assets) {
    for (std::uint32_t asset = 0; asset < assets.size(); ++asset) {
        int rank = 0;
        for (const auto& location : Engine::NamesOfAsset(assets[asset].path)) {
            // The rank is the position among the asset's names, so 0 is the best.
            const Entry candidate{rank++, asset};
            auto& entry = mEntries.try_emplace(location, candidate).first->second;
            if (candidate.rank < entry.rank) entry = candidate;
            // A tie empties the entry but keeps its rank. If two assets both have "icon" as their
            // second name, it stands for neither, and a third at that rank changes nothing; an
            // asset with "icon" as its first name still takes it.
            if (candidate.rank == entry.rank && entry.asset != asset) entry.asset.reset();
        }
    }
}

std::optional<std::uint32_t> AssetIndex::Find(std::string_view location) const {
    const auto found = mEntries.find(location);
    return found == mEntries.end() ? std::nullopt : found->second.asset;
}

bool AssetIndex::IsAmbiguous(std::string_view location) const {
    return mEntries.contains(location) && !Find(location);
}

Manifest Manifest::Open(Base::ByteSpan file, const Crypto::PublicKey& key, std::string_view packageName) {
    // A file shorter than a signature gives an empty body instead of a subtraction that wraps
    // around.
    const auto body = file.first(file.size() - std::min(file.size(), Crypto::SignatureSize));
    // Comes before parsing, so that bytes nobody signed do not reach the parser here.
    if (!key.Verify(body, file.subspan(body.size()))) throw Base::FormatError("The manifest's signature is not valid.");
    auto manifest = Parse(body);
    // The right key may sign several packages, so a valid signature does not yet show that this is
    // the wanted one.
    if (manifest.packageName != packageName) {
        throw Base::FormatError(
            Base::Format("The manifest is for the package '{0}', not '{1}'.", manifest.packageName, packageName));
    }
    return manifest;
}

Manifest Manifest::Parse(Base::ByteSpan body) {
    Manifest manifest;
    ReadWhole(body, Magic, "manifest", [&](Base::ByteReader& reader) {
        manifest = {ReadText(reader), ReadText(reader), ReadList(reader, ReadBundle), ReadList(reader, ReadAsset)};
    });
    Validate(manifest);
    return manifest;
}

Base::Bytes Manifest::Write() const {
    // Refuses to write what `Parse` would reject on the way back.
    Validate(*this);
    Base::ByteWriter writer;
    writer.WriteText(Magic);
    WriteText(writer, packageName);
    WriteText(writer, version);
    WriteList(writer, bundles, WriteBundle);
    WriteList(writer, assets, WriteAsset);
    return writer.Take();
}

Base::Bytes Manifest::Sign(const Crypto::PrivateKey& key) const {
    auto file = Write();
    const auto signature = key.Sign(file);
    // Goes last, where `Open` cuts it off by its fixed size.
    file.insert(file.end(), signature.begin(), signature.end());
    return file;
}

std::vector<std::uint32_t> Manifest::BundlesOf(std::vector<std::uint32_t> wantedAssets) const {
    // Assets are marked when they are queued, so a cycle ends. If asset 0 in bundle 2 and asset 1
    // in bundle 0 refer to each other, asking for either gives bundles 0 and 2.
    std::unordered_set<std::uint32_t> seen(wantedAssets.begin(), wantedAssets.end());
    std::set<std::uint32_t> needed;
    while (!wantedAssets.empty()) {
        // An index outside the list throws std::out_of_range.
        const auto& asset = assets.at(wantedAssets.back());
        wantedAssets.pop_back();
        needed.insert(asset.bundle);
        for (const auto reference : asset.references) {
            if (seen.insert(reference).second) wantedAssets.push_back(reference);
        }
    }
    return {needed.begin(), needed.end()};
}

std::vector<std::uint32_t> Manifest::BundlesTagged(const std::optional<std::vector<std::string>>& tags) const {
    std::vector<std::uint32_t> tagged;
    for (std::uint32_t asset = 0; asset < assets.size(); ++asset) {
        const auto& carried = bundles[assets[asset].bundle].tags;
        // No tags at all selects every asset, but an empty list of tags selects none.
        if (!tags || std::ranges::find_first_of(carried, *tags) != carried.end()) tagged.push_back(asset);
    }
    return BundlesOf(std::move(tagged));
}

}  // namespace Platform::Packages
