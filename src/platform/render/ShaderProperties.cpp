/*
 * Holds uniform values by name and reads them from a JSON object, choosing each value's kind by
 * the form of its member.
 */
#include "platform/render/ShaderProperties.h"

namespace Engine {

void ShaderProperties::Set(std::string_view name, Value value) {
    // Looking up by string_view builds no string; only a new name pays for one in emplace.
    if (const auto found = mValues.find(name); found != mValues.end()) {
        found->second = std::move(value);
    } else {
        mValues.emplace(name, std::move(value));
    }
}

const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    const auto found = mValues.find(name);
    return found == mValues.end() ? nullptr : &found->second;
}

}  // namespace Engine

void Base::JsonMapping<Engine::ShaderProperties>::Read(const JsonNode& node, Engine::ShaderProperties& value,
                                                       JsonContext& context) {
    for (const auto& [name, member] : node.AsObject()) {
        if (member.IsNumber()) {
            value.SetFloat(name, FromJson<float>(member));
        } else if (member.IsArray()) {
            auto numbers = FromJson<std::vector<float>>(member);
            // Checked ahead of the resize, which would silently cut a longer list. Shorter ones
            // are padded with zeros: [1, 2] becomes (1, 2, 0, 0).
            if (numbers.size() > 4) throw FormatError("'" + name + "' has more than four numbers");
            numbers.resize(4);
            value.Set(name, Engine::Vector4(numbers[0], numbers[1], numbers[2], numbers[3]));
        } else if (member.AsText().starts_with('#')) {
            value.SetColor(name, FromJson<Engine::Color>(member));
        } else {
            std::shared_ptr<Engine::Texture> texture;
            ReadJson(member, texture, context);
            value.Set(name, std::move(texture));
        }
    }
}
