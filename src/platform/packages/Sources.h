#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "platform/packages/Manifest.h"

namespace Platform::Packages {

/// The source folders of a package, as the packer and the simulate mode both see them. Each folder directly under a
/// source is a bundle, and folders of one name are the same bundle. Names that start with a dot are left out.
class Sources {
public:
    /// Throws std::system_error for a folder that can not be read, and Base::FormatError for a path given twice.
    explicit Sources(const std::vector<std::filesystem::path>& folders);

    /// The names and tags of the bundles and the paths of their assets, in order of name. The rest is blank.
    const Manifest& Outline() const { return mOutline; }
    /// Files that lie directly in a source, and so belong to no bundle.
    const std::vector<std::filesystem::path>& StrayFiles() const { return mStrayFiles; }

    /// An asset of the outline as its source file is now. A ".texts.json" comes as the ".bytes" file it gives.
    Base::Bytes Read(const AssetRecord& asset) const;

private:
    struct File {
        std::filesystem::path path;
        bool isTextTable = false;
    };
    struct Folder {
        std::vector<std::string> tags;
        std::map<std::string, File> files;
    };

    void AddFolder(const std::filesystem::path& path);

    std::map<std::string, Folder> mFolders;
    std::vector<std::filesystem::path> mStrayFiles;
    Manifest mOutline;
};

}  // namespace Platform::Packages
