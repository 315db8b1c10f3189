#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine {

/// The assets in plain folders. Each file is read once, when first asked for. A later folder hides an earlier one.
class FolderAssets final : public IAssetSource {
public:
    explicit FolderAssets(const std::vector<std::filesystem::path>& folders);

    bool Has(std::string_view name) const { return mPaths.contains(name); }
    /// The files' paths within their folders, sorted.
    std::vector<std::string> Paths() const;
    AssetList LoadFile(std::string_view name) override;
    std::optional<AssetFile> ReadAhead(std::string_view name) override;

private:
    struct Entry {
        std::filesystem::path file;
        AssetList assets;
        bool isLoading = false;
    };

    std::map<std::string, Entry> mEntries;
    std::map<std::string, std::string, std::less<>> mPaths;  // By each name of a file.
};

/// What ships in the client's content folders. Main thread only.
namespace Resources {

FolderAssets& Source();

/// Null when there is no such file, or no `T` in it. Throws when the file is broken.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    if (!Source().Has(name)) return nullptr;
    return std::dynamic_pointer_cast<T>(SelectAsset(Source().LoadFile(name), typeid(T)));
}

}  // namespace Resources
}  // namespace Engine
