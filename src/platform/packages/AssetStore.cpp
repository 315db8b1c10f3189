/*
 * Finds, reads and decodes the assets of a package, from its bundles or straight from its sources.
 * `Load` returns the objects still in memory, or else reads the file and decodes it; the decoder
 * gets this store as its source, and so comes back through `LoadFile` and `ReadAhead` for what the
 * asset refers to. Entries hold weak references only, so callers decide how long objects live.
 */
#include "platform/packages/AssetStore.h"

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "platform/engine/Resources.h"

namespace Platform::Packages {
namespace {

constexpr int MaxReferenceDepth = 64;

}  // namespace

AssetStore::AssetStore(Packages::Manifest manifest, std::shared_ptr<BundleStore> bundles)
    : mManifest(std::move(manifest)), mBundles(std::move(bundles)) {}

AssetStore::AssetStore(Sources sources) : mManifest(sources.Outline()), mSources(std::move(sources)) {}

Engine::AssetList AssetStore::FindLoaded(std::string_view location) const {
    const auto asset = mIndex.Find(location);
    if (!asset) return {};
    Engine::AssetList objects;
    for (const auto& object : mEntries[*asset].objects) {
        // One freed object makes the whole file count as not loaded: if the second of three is
        // gone, the result is empty and `Load` decodes all three again.
        if (!objects.emplace_back(object.lock())) return {};
    }
    return objects;
}

std::vector<std::shared_ptr<BundleStore::Fetch>> AssetStore::Prefetch(std::string_view location) {
    const auto asset = mIndex.Find(location);
    if (!asset || mSources) return {};
    std::vector<std::shared_ptr<BundleStore::Fetch>> fetches;
    for (const auto bundle : mManifest.BundlesOf({*asset})) {
        fetches.push_back(mBundles->LoadAsync(mManifest.bundles[bundle]));
    }
    return fetches;
}

Engine::AssetList AssetStore::Load(std::string_view location) {
    if (auto loaded = FindLoaded(location); !loaded.empty()) return loaded;
    const auto asset = mIndex.Find(location);
    if (!asset) {
        throw std::invalid_argument(Base::Format(mIndex.IsAmbiguous(location)
                                                     ? "Several assets are called '{0}'; name one by its path."
                                                     : "The package has no asset '{0}'.",
                                                 location));
    }
    auto& entry = mEntries[*asset];
    const auto& record = mManifest.assets[*asset];
    // An asset that is reached again while it loads, as when A refers to B and B to A, is a cycle.
    // The depth limit also ends long chains: 64 nested loads pass, and the 65th throws.
    if (entry.isLoading || mDepth == MaxReferenceDepth) {
        throw Base::FormatError(Base::Format("The references of '{0}' never end.", record.path));
    }
    entry.isLoading = true;
    ++mDepth;
    // Decoding may throw, and without this the asset would count as loading from then on.
    const Base::ScopeExit leave([&] {
        entry.isLoading = false;
        --mDepth;
    });
    auto objects = Engine::AssetKinds::Decode({record.path, Read(record), *this});
    entry.objects.assign(objects.begin(), objects.end());
    return objects;
}

Engine::AssetList AssetStore::LoadFile(std::string_view name) {
    return IsBuiltin(name) ? Engine::Resources::Source().LoadFile(name) : Load(name);
}

std::optional<Engine::AssetFile> AssetStore::ReadAhead(std::string_view name) {
    if (IsBuiltin(name)) return Engine::Resources::Source().ReadAhead(name);
    const auto asset = mIndex.Find(name);
    // Nothing is read for a name that is unknown, in a cycle or already in memory.
    if (!asset || mEntries[*asset].isLoading || !FindLoaded(name).empty()) return std::nullopt;
    const auto& record = mManifest.assets[*asset];
    // A bundle that is not in memory is left to the load, which reports what is wrong with it.
    if (!mSources && !mBundles->FindLoaded(mManifest.bundles[record.bundle])) return std::nullopt;
    try {
        return Engine::AssetFile{record.path, Read(record), *this};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool AssetStore::IsBuiltin(std::string_view name) const {
    // The package's own assets come first. An ambiguous name is not looked up among the built-in
    // ones, so that `Load` can report it.
    return !Contains(name) && !mIndex.IsAmbiguous(name) && Engine::Resources::Source().Has(name);
}

Base::Bytes AssetStore::Read(const AssetRecord& asset) {
    if (mSources) return mSources->Read(asset);
    const auto bundle = mBundles->Load(mManifest.bundles[asset.bundle]);
    const auto bytes = bundle->Read(asset.path);
    // Copied, because the span points into the bundle, which may be freed before the bytes are.
    return {bytes.begin(), bytes.end()};
}

}  // namespace Platform::Packages
