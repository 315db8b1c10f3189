#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Delegate.h"
#include "base/JsonMapping.h"
#include "platform/engine/NamedObject.h"

namespace Engine {

/// Loaded content, shared by whoever uses it.
class Asset : public NamedObject {
public:
    const std::string& Name() const override { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

private:
    std::string mName;
};

/// The objects of one file: its main object first, then its sub-objects.
using AssetList = std::vector<std::shared_ptr<Asset>>;

/// The first of the objects that is a `wanted`, and has the name when one is given; or null.
std::shared_ptr<Asset> SelectAsset(const AssetList& assets, const std::type_info& wanted, std::string_view name = {});

/// A file of no other kind, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Base::Bytes bytes) : mBytes(std::move(bytes)) {}

    const Base::Bytes& Bytes() const { return mBytes; }
    std::string_view Text() const { return Base::AsText(mBytes); }

private:
    Base::Bytes mBytes;
};

class IAssetSource;

/// A file on its way to becoming assets.
struct AssetFile {
    std::string path;
    Base::Bytes bytes;
    IAssetSource& source;  // Gives the assets that this one refers to.
};

/// Where assets come from: the built-in resources, or a package.
class IAssetSource : public virtual Base::Object {
public:
    /// The objects of the file with this path or short name. Throws when it is missing or broken, or refers to itself.
    virtual AssetList LoadFile(std::string_view name) = 0;
    /// That file as it is, so that work on it can begin ahead of `LoadFile`. Nothing when it is loaded or being
    /// loaded, or can not be read: `LoadFile` reports what is wrong.
    virtual std::optional<AssetFile> ReadAhead(std::string_view name) = 0;
};

/// The kinds of asset, by file extension. Main thread only.
namespace AssetKinds {

/// Objects that it leaves without a name get the file's short name. Throws for a broken file.
using Decoder = AssetList (*)(AssetFile& file);
/// Begins, on another thread, the part of a decoder's work that needs the bytes alone, so that the decoder finds it
/// done. What it returns holds that work; letting go of it drops the work if no decoder took it.
using Preparer = std::shared_ptr<void> (*)(Base::Bytes bytes);

/// `extension` is lower case, with its dot. Throws std::invalid_argument when another decoder has it.
void Add(std::string_view extension, Decoder decoder, Preparer preparer = nullptr);
/// Never empty. Throws `Base::FormatError` that names the file.
AssetList Decode(AssetFile file);
/// Has the preparers begin on those of the files that the source has yet to load, and returns what holds their work.
/// It throws nothing: a file that goes wrong here goes wrong again when it is loaded.
std::vector<std::shared_ptr<void>> Prepare(const std::vector<std::string>& names, IAssetSource& source);

}  // namespace AssetKinds

/// The names that find a file, the most exact first: "ui/Panel.png", "ui/Panel", "Panel.png", "Panel".
std::vector<std::string> NamesOfAsset(std::string_view path);

/// The files that a JSON document refers to, each once, by texts of the form "asset:<name>[#<sub-object>]".
std::vector<std::string> ReferencedAssets(const Base::JsonNode& document);

/// Reads the fields of a JSON asset. It loads every asset that the document refers to at once and keeps them, so that
/// reading needs the source no more.
class AssetJsonContext : public Base::StrictJsonContext {
public:
    AssetJsonContext(const Base::JsonNode& document, IAssetSource& source);

    std::shared_ptr<Base::Object> ReadReference(const Base::JsonNode& node, const std::type_info& wanted) override;

private:
    std::map<std::string, AssetList, std::less<>> mFiles;
};

}  // namespace Engine
