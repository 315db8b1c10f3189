/*
 * Indexes the files of the content folders once, then decodes them on demand. One map leads from
 * each name of a file to its path, the other from the path to its entry, which keeps the decoded
 * assets for later calls.
 */
#include "platform/engine/Resources.h"

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "platform/engine/World.h"

namespace Engine {

FolderAssets::FolderAssets(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        for (const auto& found : std::filesystem::recursive_directory_iterator(folder)) {
            // The key is the path within the folder, so the same path in a later folder replaces
            // the file.
            if (found.is_regular_file()) mEntries[found.path().lexically_relative(folder)].file = found.path();
        }
    }
    // The more exact kind of name wins, and among equals the first path.
    for (std::size_t kind = 0; kind < NamesOfAsset({}).size(); ++kind) {
        // emplace keeps the name that is already there, so the loop over kinds must be the outer
        // one.
        for (const auto& [path, entry] : mEntries) mPaths.emplace(NamesOfAsset(path)[kind], path);
    }
}

std::vector<std::string> FolderAssets::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : mEntries) paths.push_back(path);
    return paths;
}

AssetList FolderAssets::LoadFile(std::string_view name) {
    const auto found = mPaths.find(name);
    if (found == mPaths.end()) throw std::invalid_argument(Base::Format("There is no asset '{0}'.", name));
    auto& entry = mEntries.at(found->second);
    if (entry.assets.empty()) {
        // Already true when decoding this file has led back to it.
        if (std::exchange(entry.isLoading, true))
            throw Base::FormatError(Base::Format("'{0}' refers to itself.", name));
        // Also runs when decoding throws, so that a later call can try again.
        const Base::ScopeExit leave([&] { entry.isLoading = false; });
        entry.assets = AssetKinds::Decode({found->second, Base::ReadFile(entry.file), *this});
    }
    return entry.assets;
}

std::optional<AssetFile> FolderAssets::ReadAhead(std::string_view name) {
    const auto found = mPaths.find(name);
    if (found == mPaths.end()) return std::nullopt;
    const auto& entry = mEntries.at(found->second);
    if (!entry.assets.empty() || entry.isLoading) return std::nullopt;
    try {
        return AssetFile{found->second, Base::ReadFile(entry.file), *this};
    } catch (const std::exception&) {
        // The error is not lost: LoadFile reads the file itself and lets the exception through.
        return std::nullopt;
    }
}

FolderAssets& Resources::Source() {
    return World::Current().resources;
}

}  // namespace Engine
