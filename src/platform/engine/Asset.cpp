/*
 * Turns files into lists of assets and resolves the "asset:" references between them. A shared
 * registry maps each file extension to a decoder and perhaps a preparer, and a file whose
 * extension is not registered becomes a `TextAsset`, so kinds must be added before their files are
 * decoded. `AssetJsonContext` gathers the references of a document, starts the preparers, loads
 * each file through the source, and from then on answers references from its own map.
 */
#include "platform/engine/Asset.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Text.h"
#include "base/Type.h"

namespace Engine {
namespace {

constexpr std::string_view ReferencePrefix = "asset:";

struct Kind {
    AssetKinds::Decoder decoder;
    AssetKinds::Preparer preparer;

    // Lets `Add` tell a harmless repeat of the same registration from a clash.
    bool operator==(const Kind&) const = default;
};

std::map<std::string, Kind, std::less<>>& TheKinds() {
    static Base::Immortal<std::map<std::string, Kind, std::less<>>> kinds;
    return *kinds;
}

const Kind* KindOf(const std::filesystem::path& path) {
    // The extension is lowered to match the registered form, so "Panel.PNG" finds ".png".
    const auto found = TheKinds().find(Base::ToLowerAscii(path.extension().native()));
    return found == TheKinds().end() ? nullptr : &found->second;
}

struct Reference {
    std::string_view file;
    std::string_view subObject;
};

// "asset:ui/Panel.png#Icon" gives the file "ui/Panel.png" and the sub-object "Icon". The views
// point into the node's text and must not outlive it.
std::optional<Reference> ParseReference(const Base::JsonNode& node) {
    if (!node.IsText() || !node.AsText().starts_with(ReferencePrefix)) return std::nullopt;
    const auto name = std::string_view(node.AsText()).substr(ReferencePrefix.size());
    const auto file = name.substr(0, name.find('#'));
    // Without a '#' the file is the whole name, and the minimum keeps the start within it, so that
    // the sub-object is empty and `substr` does not throw.
    return Reference{file, name.substr(std::min(file.size() + 1, name.size()))};
}

void CollectReferences(const Base::JsonNode& node, std::vector<std::string>& files) {
    if (node.IsArray()) {
        for (const auto& item : node.AsArray()) CollectReferences(item, files);
    } else if (node.IsObject()) {
        for (const auto& [name, member] : node.AsObject()) CollectReferences(member, files);
    } else if (const auto reference = ParseReference(node)) {
        // Only the file part counts, so "asset:a.png#x" and "asset:a.png#y" yield one entry. Files
        // stay in the order in which they are first met.
        if (std::ranges::count(files, reference->file) == 0) files.emplace_back(reference->file);
    }
}

}  // namespace

std::shared_ptr<Asset> SelectAsset(const AssetList& assets, const std::type_info& wanted, std::string_view name) {
    const auto type = Base::Type::From(wanted);
    const auto found = std::ranges::find_if(assets, [&](const auto& asset) {
        return (name.empty() || asset->Name() == name) && asset->GetType().IsAssignableTo(type);
    });
    return found == assets.end() ? nullptr : *found;
}

void AssetKinds::Add(std::string_view extension, Decoder decoder, Preparer preparer) {
    const Kind kind{decoder, preparer};
    // `emplace` leaves an existing entry alone and returns it, so the comparison fails only if the
    // extension already had a different decoder or preparer.
    if (TheKinds().emplace(extension, kind).first->second != kind) {
        throw std::invalid_argument(Base::Format("The asset kind '{0}' is already registered.", extension));
    }
}

AssetList AssetKinds::Decode(AssetFile file) {
    // Copied first, because the decoder may alter the file it is given, while the errors and
    // default names below still need the path.
    const std::filesystem::path path = file.path;
    const auto kind = KindOf(path);
    AssetList assets;
    try {
        assets = kind ? kind->decoder(file) : AssetList{std::make_shared<TextAsset>(std::move(file.bytes))};
    } catch (const std::exception& error) {
        throw Base::FormatError(Base::Format("{0}: {1}", path, error));
    }
    if (assets.empty()) throw Base::FormatError(Base::Format("{0}: the file holds nothing", path));
    for (const auto& asset : assets) {
        // The stem is the default name: "ui/Panel.png" becomes "Panel".
        if (asset->Name().empty()) asset->SetName(path.stem());
    }
    return assets;
}

std::vector<std::shared_ptr<void>> AssetKinds::Prepare(const std::vector<std::string>& names, IAssetSource& source) {
    std::vector<std::shared_ptr<void>> work;
    for (const auto& name : names) {
        // Only a name with the extension of such a kind is read twice.
        const auto kind = KindOf(name);
        if (!kind || !kind->preparer) continue;
        if (auto file = source.ReadAhead(name)) work.push_back(kind->preparer(std::move(file->bytes)));
    }
    return work;
}

std::vector<std::string> NamesOfAsset(std::string_view path) {
    const std::filesystem::path full = path;
    // Names can repeat: "Panel", with neither folder nor extension, gives the same name four
    // times.
    return {full, std::filesystem::path(full).replace_extension(), full.filename(), full.stem()};
}

std::vector<std::string> ReferencedAssets(const Base::JsonNode& document) {
    std::vector<std::string> files;
    CollectReferences(document, files);
    return files;
}

AssetJsonContext::AssetJsonContext(const Base::JsonNode& document, IAssetSource& source) {
    const auto files = ReferencedAssets(document);
    // The files are loaded in turn, as each may refer to others, but the work that needs no other begins on all at
    // once.
    const auto prepared = AssetKinds::Prepare(files, source);
    // Nothing reads `prepared`, yet it must live until this loop ends: letting go of it earlier
    // would drop work that the decoders have not yet taken.
    for (const auto& file : files) mFiles.emplace(file, source.LoadFile(file));
}

std::shared_ptr<Base::Object> AssetJsonContext::ReadReference(const Base::JsonNode& node,
                                                              const std::type_info& wanted) {
    const auto reference = ParseReference(node);
    const auto file = reference ? mFiles.find(reference->file) : mFiles.end();
    // This also refuses a well-formed reference to a file that the constructor's document did not
    // mention, since nothing is loaded here.
    if (file == mFiles.end()) throw Base::FormatError("expected a reference such as \"asset:ui/Panel.png\"");
    auto asset = SelectAsset(file->second, wanted, reference->subObject);
    if (!asset) throw Base::FormatError(Base::Format("'{0}' is no '{1}'", node.AsText(), Base::Type::From(wanted)));
    return asset;
}

}  // namespace Engine
