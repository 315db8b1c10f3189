#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/packages/BundleStore.h"
#include "platform/packages/Manifest.h"
#include "platform/packages/Sources.h"

namespace Platform::Packages {

/// The assets of one version of a package. An asset is shared for as long as anyone holds it, and freed with its last
/// holder. A load that began before an update finishes with the version that it began with. Main thread only.
class AssetStore final : public Engine::IAssetSource {
public:
    AssetStore(Packages::Manifest manifest, std::shared_ptr<BundleStore> bundles);
    /// For the simulate mode.
    explicit AssetStore(Sources sources);

    const Packages::Manifest& Manifest() const { return mManifest; }
    bool Contains(std::string_view location) const { return mIndex.Find(location).has_value(); }

    /// The objects of that file when they are in memory, and otherwise none.
    Engine::AssetList FindLoaded(std::string_view location) const;
    /// Starts on the bundles that `Load` will need. None for an unknown location.
    std::vector<std::shared_ptr<BundleStore::Fetch>> Prefetch(std::string_view location);
    /// Throws when the package has no such file, or when it or what it refers to is missing or broken.
    Engine::AssetList Load(std::string_view location);

private:
    struct Entry {
        std::vector<std::weak_ptr<Engine::Asset>> objects;
        bool isLoading = false;
    };

    /// What an asset refers to may also be a built-in resource.
    Engine::AssetList LoadFile(std::string_view name) override;
    std::optional<Engine::AssetFile> ReadAhead(std::string_view name) override;
    /// Whether that name is left to the built-in resources.
    bool IsBuiltin(std::string_view name) const;
    Base::Bytes Read(const AssetRecord& asset);

    Packages::Manifest mManifest;
    AssetIndex mIndex{mManifest.assets};
    std::vector<Entry> mEntries{mManifest.assets.size()};
    std::shared_ptr<BundleStore> mBundles;  // Either this
    std::optional<Sources> mSources;        // or this.
    int mDepth = 0;
};

}  // namespace Platform::Packages
