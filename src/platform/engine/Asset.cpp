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

std::map<std::string, AssetKinds::Decoder, std::less<>>& TheDecoders() {
    static Base::Immortal<std::map<std::string, AssetKinds::Decoder, std::less<>>> decoders;
    return *decoders;
}

struct Reference {
    std::string_view file;
    std::string_view subObject;
};

std::optional<Reference> ParseReference(const Base::JsonNode& node) {
    if (!node.IsText() || !node.AsText().starts_with(ReferencePrefix)) return std::nullopt;
    const auto name = std::string_view(node.AsText()).substr(ReferencePrefix.size());
    const auto file = name.substr(0, name.find('#'));
    return Reference{file, name.substr(std::min(file.size() + 1, name.size()))};
}

void CollectReferences(const Base::JsonNode& node, std::vector<std::string>& files) {
    if (node.IsArray()) {
        for (const auto& item : node.AsArray()) CollectReferences(item, files);
    } else if (node.IsObject()) {
        for (const auto& [name, member] : node.AsObject()) CollectReferences(member, files);
    } else if (const auto reference = ParseReference(node)) {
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

void AssetKinds::Add(std::string_view extension, Decoder decoder) {
    if (TheDecoders().emplace(extension, decoder).first->second != decoder) {
        throw std::invalid_argument(Base::Format("The asset kind '{0}' is already registered.", extension));
    }
}

AssetList AssetKinds::Decode(AssetFile file) {
    const std::filesystem::path path = file.path;
    const auto kind = TheDecoders().find(Base::ToLowerAscii(path.extension().native()));
    AssetList assets;
    try {
        assets = kind == TheDecoders().end() ? AssetList{std::make_shared<TextAsset>(std::move(file.bytes))}
                                             : kind->second(file);
    } catch (const std::exception& error) {
        throw Base::FormatError(Base::Format("{0}: {1}", path, error));
    }
    if (assets.empty()) throw Base::FormatError(Base::Format("{0}: the file holds nothing", path));
    for (const auto& asset : assets) {
        if (asset->Name().empty()) asset->SetName(path.stem());
    }
    return assets;
}

std::vector<std::string> NamesOfAsset(std::string_view path) {
    const std::filesystem::path full = path;
    return {full, std::filesystem::path(full).replace_extension(), full.filename(), full.stem()};
}

std::vector<std::string> ReferencedAssets(const Base::JsonNode& document) {
    std::vector<std::string> files;
    CollectReferences(document, files);
    return files;
}

AssetJsonContext::AssetJsonContext(const Base::JsonNode& document, IAssetSource& source) {
    for (const auto& file : ReferencedAssets(document)) mFiles.emplace(file, source.LoadFile(file));
}

std::shared_ptr<Base::Object> AssetJsonContext::ReadReference(const Base::JsonNode& node,
                                                              const std::type_info& wanted) {
    const auto reference = ParseReference(node);
    const auto file = reference ? mFiles.find(reference->file) : mFiles.end();
    if (file == mFiles.end()) throw Base::FormatError("expected a reference such as \"asset:ui/Panel.png\"");
    auto asset = SelectAsset(file->second, wanted, reference->subObject);
    if (!asset) throw Base::FormatError(Base::Format("'{0}' is no '{1}'", node.AsText(), Base::Type::From(wanted)));
    return asset;
}

}  // namespace Engine
