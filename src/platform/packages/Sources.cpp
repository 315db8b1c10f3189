#include "platform/packages/Sources.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Format.h"
#include "platform/packages/TextTable.h"

namespace Platform::Packages {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TextTableSuffix = ".texts.json";

bool IsHidden(const fs::path& path) {
    return path.filename().native().starts_with('.');
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink), end;
         entry != end; ++entry) {
        if (IsHidden(entry->path())) {
            entry.disable_recursion_pending();
        } else if (!entry->is_directory()) {
            files.push_back(entry->path());
        }
    }
    return files;
}

void AddTags(const fs::path& tagsFile, std::vector<std::string>& tags) {
    if (!fs::exists(tagsFile)) return;
    auto text = Base::ReadTextFile(tagsFile);
    std::ranges::replace(text, ',', ' ');
    std::set<std::string> all(tags.begin(), tags.end());
    std::istringstream words(text);
    for (std::string tag; words >> tag;) all.insert(tag);
    tags.assign(all.begin(), all.end());
}

}  // namespace

Sources::Sources(const std::vector<fs::path>& folders) {
    for (const auto& source : folders) {
        for (const auto& entry : fs::directory_iterator(source)) {
            if (IsHidden(entry.path())) continue;
            if (entry.is_directory()) {
                AddFolder(entry.path());
            } else {
                mStrayFiles.push_back(entry.path());
            }
        }
    }
    for (const auto& [name, folder] : mFolders) {
        if (folder.files.empty()) continue;
        const auto bundle = static_cast<std::uint32_t>(mOutline.bundles.size());
        mOutline.bundles.push_back({name, folder.tags.empty() ? std::vector<std::string>{"base"} : folder.tags});
        for (const auto& [path, file] : folder.files) mOutline.assets.push_back({path, bundle});
    }
}

void Sources::AddFolder(const fs::path& path) {
    auto& folder = mFolders[path.filename()];
    AddTags(path / ".tags", folder.tags);
    for (const auto& filePath : FilesBelow(path)) {
        auto assetPath = (path.filename() / filePath.lexically_relative(path)).generic_string();
        const File file{filePath, assetPath.ends_with(TextTableSuffix)};
        if (file.isTextTable) assetPath = assetPath.substr(0, assetPath.size() - TextTableSuffix.size()) + ".bytes";
        if (!folder.files.emplace(assetPath, file).second) {
            throw Base::FormatError(Base::Format("Two source files give the asset '{0}'.", assetPath));
        }
    }
}

Base::Bytes Sources::Read(const AssetRecord& asset) const {
    const auto& file = mFolders.at(mOutline.bundles.at(asset.bundle).name).files.at(asset.path);
    auto bytes = Base::ReadFile(file.path);
    if (!file.isTextTable) return bytes;
    try {
        return ConvertTextTable(bytes);
    } catch (const Base::FormatError& error) {
        throw Base::FormatError(Base::Format("'{0}': {1}", file.path, error));
    }
}

}  // namespace Platform::Packages
