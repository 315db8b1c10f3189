/*
 * Turns the bytes of asset files into textures, sprites, meshes, shaders, materials and effect
 * profiles. Images and shaders use the bytes as they are. The other formats are JSON, which Read
 * turns into one of the plain records below, and the decoder then builds its objects from that
 * record. References in a record go through ShaderNamingContext, and content that fails a check
 * here throws Base::FormatError.
 */
#include "platform/render/AssetDecoders.h"

#include <algorithm>

#include "base/TypeRegistry.h"
#include "platform/render/EffectProfile.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Engine {
namespace {

struct SpriteFile : SpriteShape {
    std::shared_ptr<Texture> texture;
};
// Boost.Describe sees only what is listed: a new member has to be added here too, and a base class
// belongs in the second argument.
BOOST_DESCRIBE_STRUCT(SpriteFile, (SpriteShape), (texture))

struct AtlasFile {
    std::shared_ptr<Texture> texture;
    std::vector<SpriteShape> sprites;
};
BOOST_DESCRIBE_STRUCT(AtlasFile, (), (texture, sprites))

struct MeshFile {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes;
};
BOOST_DESCRIBE_STRUCT(MeshFile, (), (positions, uvs, colors, subMeshes))

struct VariantsFile {
    std::vector<ShaderVariantCollection::Entry> variants;
};
BOOST_DESCRIBE_STRUCT(VariantsFile, (), (variants))

struct MaterialFile {
    std::shared_ptr<Shader> shader;
    std::vector<std::string> keywords;
    ShaderProperties properties;
};
BOOST_DESCRIBE_STRUCT(MaterialFile, (), (shader, keywords, properties))

struct ProfileFile {
    // Kept as raw nodes, since the type of each effect is known only after its "type" has been
    // read.
    std::vector<Base::JsonNode> effects;
};
BOOST_DESCRIBE_STRUCT(ProfileFile, (), (effects))

/// Lets a file name a built-in shader, which no package holds.
class ShaderNamingContext final : public AssetJsonContext {
public:
    using AssetJsonContext::AssetJsonContext;

    std::shared_ptr<Base::Object> ReadReference(const Base::JsonNode& node, const std::type_info& wanted) override {
        // The wanted type is asked first, so the node of any other reference reaches the base
        // class unread. For a shader, text that starts with "asset:" goes there too, and other
        // text is looked up as a name.
        if (wanted != typeid(Shader) || node.AsText().starts_with("asset:")) {
            return AssetJsonContext::ReadReference(node, wanted);
        }
        if (auto shader = Shader::Find(node.AsText())) return shader;
        throw Base::FormatError("there is no shader '" + node.AsText() + "'");
    }
};

template <class Record>
Record Read(AssetFile& file) {
    const auto document = Base::JsonNode::Parse(Base::AsText(file.bytes));
    return Base::FromJson<Record>(document, ShaderNamingContext(document, file.source));
}

std::shared_ptr<EffectSettings> ReadEffect(const Base::JsonNode& node) {
    const auto type = Base::TypeRegistry::Find(node["type"].AsText());
    // Checked before anything is created, so that a file can not bring other registered types to
    // life.
    if (!type || !type.IsAssignableTo(Base::TypeOf<EffectSettings>())) {
        throw Base::FormatError("there is no effect '" + node["type"].AsText() + "'");
    }
    auto effect = type.Create().Share<EffectSettings>();
    Base::StrictJsonContext context;
    for (const auto& [name, value] : node.AsObject()) {
        // ReadField is given the address of the whole object, which dynamic_cast to void* finds
        // even where EffectSettings does not lie at its start. Fields that the file leaves out
        // stay as Create made them.
        if (name != "type" && !type.ReadField(dynamic_cast<void*>(effect.get()), name, value, context)) {
            throw Base::FormatError("there is no field '" + name + "'");
        }
    }
    return effect;
}

}  // namespace

AssetList DecodeImage(AssetFile& file) {
    const auto texture = std::make_shared<Texture>(std::move(file.bytes));
    return {texture, std::make_shared<Sprite>(texture)};
}

std::shared_ptr<void> PrepareImage(Base::Bytes bytes) {
    // The pointer forgets the type but not the destructor, so dropping it withdraws work that no
    // decode has taken.
    return std::make_shared<BitmapAhead>(std::move(bytes));
}

AssetList DecodeSprite(AssetFile& file) {
    const auto record = Read<SpriteFile>(file);
    return {std::make_shared<Sprite>(record.texture, record)};
}

AssetList DecodeAtlas(AssetFile& file) {
    const auto record = Read<AtlasFile>(file);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& shape : record.sprites) sprites.push_back(std::make_shared<Sprite>(record.texture, shape));
    // The atlas comes first, then its sprites in file order: three shapes give four assets.
    AssetList assets{std::make_shared<SpriteAtlas>(sprites)};
    assets.insert(assets.end(), sprites.begin(), sprites.end());
    return assets;
}

AssetList DecodeMesh(AssetFile& file) {
    auto record = Read<MeshFile>(file);
    const auto count = record.positions.size();
    // For 4 positions, absent uvs become 4 zero ones, while 3 given uvs fail the check below.
    if (record.uvs.empty()) record.uvs.resize(count, Vector2(0));
    if (record.colors.empty()) record.colors.resize(count);
    if (record.uvs.size() != count || record.colors.size() != count) {
        throw Base::FormatError("A mesh has as many uvs and colors as positions, or none.");
    }

    const auto mesh = std::make_shared<Mesh>();
    auto& geometry = mesh->Edit();
    for (std::size_t i = 0; i < count; ++i) {
        geometry.AddVertex({record.positions[i], ByteColor::From(record.colors[i]), record.uvs[i]});
    }
    for (const auto& indices : record.subMeshes) {
        // This also keeps the loop below from reading past the end: with 7 indices, its third
        // round would ask for numbers 7 and 8.
        if (indices.size() % 3 != 0) throw Base::FormatError("A sub-mesh has three indices for each triangle.");
        // Called between sub-meshes only, so three lists make two calls. The first is told apart
        // by its address, as two lists may have equal contents.
        if (&indices != &record.subMeshes.front()) mesh->BeginSubMesh();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            geometry.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
    return {mesh};
}

AssetList DecodeShader(AssetFile& file) {
    return {std::make_shared<Shader>(std::string(Base::AsText(file.bytes)))};
}

AssetList DecodeShaderVariants(AssetFile& file) {
    const auto record = Read<VariantsFile>(file);
    AssetList assets{std::make_shared<ShaderVariantCollection>(record.variants)};
    for (const auto& variant : record.variants) {
        // Variants with the shaders A, B and A give the collection, A and B.
        if (std::count(assets.begin(), assets.end(), variant.shader) == 0) assets.push_back(variant.shader);
    }
    return assets;
}

AssetList DecodeMaterial(AssetFile& file) {
    auto record = Read<MaterialFile>(file);
    const auto material = std::make_shared<Material>(record.shader);
    for (const auto& keyword : record.keywords) material->SetKeyword(keyword, true);
    material->Properties() = std::move(record.properties);
    return {material};
}

AssetList DecodeProfile(AssetFile& file) {
    const auto record = Read<ProfileFile>(file);
    const auto profile = std::make_shared<EffectProfile>();
    // One bad effect throws, and the whole profile is dropped.
    for (const auto& node : record.effects) profile->Add(ReadEffect(node));
    return {profile};
}

}  // namespace Engine
