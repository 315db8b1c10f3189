/*
 * Turns source folders into bundle files, a signed manifest and a version file, and can copy a set
 * of bundles into a client's content folder. WriteBundles links the references between assets and
 * fills in sizes and digests, Build then signs the manifest, and WriteBuiltinSet copies bundles
 * that are already written. The steps depend on this order, since each uses what the one before
 * has recorded or put on disk.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "platform/engine/Asset.h"
#include "platform/packages/BuiltinList.h"
#include "platform/packages/Bundle.h"
#include "platform/packages/FileNames.h"
#include "platform/packages/Sources.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using namespace Platform::Packages;

/// What a file refers to, when it is JSON.
std::vector<std::string> ReferencesOf(Base::ByteSpan bytes) {
    const auto text = Base::AsText(bytes);
    // A quick search that spares the parser files without a reference. The quote is part of it, so
    // the text has to open a string.
    if (text.find("\"asset:") == std::string_view::npos) return {};
    try {
        return Engine::ReferencedAssets(Base::JsonNode::Parse(text));
    } catch (const Base::FormatError&) {
        // Binary data may contain the mark by chance; what does not parse refers to nothing.
        return {};
    }
}

// A name that the package does not have may be a built-in resource, so it is no error.
void LinkAsset(AssetRecord& asset, Base::ByteSpan bytes, const AssetIndex& index, std::vector<std::string>& warnings) {
    for (const auto& name : ReferencesOf(bytes)) {
        if (const auto target = index.Find(name)) {
            asset.references.push_back(*target);
        } else if (index.IsAmbiguous(name)) {
            // Stops the whole build, as no choice between the candidates would be right for sure.
            throw Base::FormatError(
                Base::Format("'{0}' refers to '{1}', which fits several assets.", asset.path, name));
        } else {
            warnings.push_back(Base::Format("'{0}' refers to '{1}', which is not in the package.", asset.path, name));
        }
    }
}

void WriteBundle(BundleRecord& bundle, Base::Bytes bytes, const Options& options) {
    // The data fields describe the bundle before its layout is applied, the file fields what lies
    // on disk. Moving a line across the layout step would mix them up. In the plain layout both
    // pairs are equal; in the offset layout fileSize grows by OffsetLayoutPadding.
    bundle.dataDigest = Crypto::Sha256Of(bytes);
    bundle.dataCrc = Crc32Of(bytes);
    if (options.layout == Layout::Scrambled) Scramble(bytes, options.scrambleKey);
    if (options.layout == Layout::Offset) bytes.insert(bytes.begin(), OffsetLayoutPadding, 0);
    bundle.fileSize = bytes.size();
    bundle.fileDigest = Crypto::Sha256Of(bytes);
    bundle.fileCrc = Crc32Of(bytes);
    Base::WriteFileAtomically(options.out / bundle.FileName(), bytes);
}

Result WriteBundles(const Options& options) {
    const Sources sources(options.sources);
    Result result{sources.Outline()};
    for (const auto& file : sources.StrayFiles()) {
        result.warnings.push_back(Base::Format("'{0}' is in no folder, and so in no bundle.", file));
    }
    auto& manifest = result.manifest;
    manifest.packageName = options.packageName;
    manifest.version = options.version;
    const AssetIndex index(manifest.assets);
    auto asset = manifest.assets.begin();
    for (std::uint32_t bundle = 0; bundle < manifest.bundles.size(); ++bundle) {
        std::map<std::string, Base::Bytes> files;
        // One cursor runs through all assets, so they have to be grouped by bundle in rising
        // order. With bundles 0, 0, 1 the first turn takes two assets and stops at the third.
        for (; asset != manifest.assets.end() && asset->bundle == bundle; ++asset) {
            // Stores the bytes for the bundle and links from that same copy. The map orders them
            // by path.
            LinkAsset(*asset, files[asset->path] = sources.Read(*asset), index, result.warnings);
        }
        WriteBundle(manifest.bundles[bundle], Bundle::Write(files), options);
    }
    return result;
}

/// Replaces this package's part of the built-in set, and leaves that of other packages.
void WriteBuiltinSet(const Manifest& manifest, Base::ByteSpan manifestFile, const Options& options) {
    const auto listPath = options.builtin / Base::Format("{0}{1}", BuiltinListName, BuiltinListExtension);
    BuiltinList list;
    if (fs::exists(listPath)) list = Base::FromJson<BuiltinList>(Base::JsonNode::Parse(Base::ReadTextFile(listPath)));
    auto& files = list.BuildinFiles;
    // Drops the old entries of this package, or a second run would list its bundles twice.
    std::erase_if(files, [&](const BuiltinFile& file) { return file.PackageName == manifest.packageName; });

    const auto folder = options.builtin / BuiltinRootName / manifest.packageName;
    fs::create_directories(folder);
    // Must come after the folder is created, because the comparison needs existing paths, and
    // before the loop below, which would otherwise delete the bundles just written to the output
    // folder.
    if (fs::equivalent(folder, options.out)) throw std::invalid_argument("The built-in set needs a folder of its own.");
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Copying fails when the target exists, so a bundle left from an earlier run has to go
        // first.
        if (entry.path().extension() == ".bundle") fs::remove(entry.path());
    }
    const auto tags = options.builtinTags.empty() ? std::nullopt : std::optional(options.builtinTags);
    for (const auto index : manifest.BundlesTagged(tags)) {
        const auto& bundle = manifest.bundles[index];
        fs::copy_file(options.out / bundle.FileName(), folder / bundle.FileName());
        files.push_back({manifest.packageName, bundle.FileName(), bundle.FileCrcText()});
    }
    // Sorted by package and then file, so the list does not depend on which package was packed
    // last.
    std::ranges::sort(files, {}, [](const BuiltinFile& file) { return std::tie(file.PackageName, file.FileName); });
    Base::WriteFileAtomically(folder / BuiltinManifestName, manifestFile);
    Base::WriteFileAtomically(listPath, Base::AsBytes(Base::ToJson(list).ToString()));
}

}  // namespace

void GenerateKeys(const fs::path& folder) {
    const auto privatePath = folder / "private.pem";
    if (fs::exists(privatePath)) throw std::runtime_error(Base::Format("'{0}' exists already.", privatePath));
    const auto key = Crypto::PrivateKey::Generate();
    // The public key goes first. If that write fails there is no private key yet, and a second try
    // is not refused by the check above.
    Base::WriteFileAtomically(folder / "public.pem", Base::AsBytes(key.Public().ToPem()));
    Base::WriteFileAtomically(privatePath, Base::AsBytes(key.ToPem()), Base::FileAccess::OwnerOnly);
}

Result Build(const Options& options, const Crypto::PrivateKey& key) {
    const auto manifestName = ManifestFileName(options.packageName, options.version);
    // Checked before the first write, so a refused build leaves no files behind.
    if (options.layout == Layout::Scrambled && options.scrambleKey == 0) {
        throw std::invalid_argument("The scrambled layout needs a key from 1 to 255.");
    }
    auto result = WriteBundles(options);
    // Signs after the bundles are written, because only then does the manifest hold their sizes
    // and digests. The same signed bytes go to the output folder and to the built-in set.
    const auto manifestFile = result.manifest.Sign(key);
    Base::WriteFileAtomically(options.out / manifestName, manifestFile);
    if (!options.builtin.empty()) WriteBuiltinSet(result.manifest, manifestFile, options);
    Base::WriteFileAtomically(options.out / VersionFileName(options.packageName), Base::AsBytes(options.version));
    return result;
}

}  // namespace Packer
