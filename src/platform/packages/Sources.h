#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "platform/packages/Manifest.h"

namespace Platform::Packages {

/// A kind of file that people write in one form and the client reads in another.
struct SourceConverter {
    std::string sourceSuffix;  // The end of the file names that it takes,
    std::string assetSuffix;   // and what replaces that end in the asset's path.
    /// Throws Base::FormatError for a bad source.
    Base::Bytes (*convert)(Base::ByteSpan source) = nullptr;
};

/// The kinds that are converted, both when packing and in the simulate mode.
std::vector<SourceConverter> SourceConverters();

/// The source folders of a package, as the packer and the simulate mode both see them. Each folder directly under a
/// source is a bundle, and folders of one name are the same bundle. Names that start with a dot are left out.
class Sources {
public:
    /// Throws std::system_error for a folder that can not be read, and Base::FormatError for a path given twice.
    explicit Sources(const std::vector<std::filesystem::path>& folders,
                     const std::vector<SourceConverter>& converters = SourceConverters());

    /// The names and tags of the bundles and the paths of their assets, in order of name. The rest is blank.
    const Manifest& Outline() const { return mOutline; }
    /// Files that lie directly in a source, and so belong to no bundle.
    const std::vector<std::filesystem::path>& StrayFiles() const { return mStrayFiles; }

    /// An asset of the outline as its source file is now, converted.
    Base::Bytes Read(const AssetRecord& asset) const;

private:
    struct File {
        std::filesystem::path path;
        Base::Bytes (*convert)(Base::ByteSpan source) = nullptr;
    };
    struct Folder {
        std::vector<std::string> tags;
        std::map<std::string, File> files;
    };

    void AddFolder(const std::filesystem::path& path, const std::vector<SourceConverter>& converters);

    std::map<std::string, Folder> mFolders;
    std::vector<std::filesystem::path> mStrayFiles;
    Manifest mOutline;
};

}  // namespace Platform::Packages
