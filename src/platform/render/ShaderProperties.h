#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/render/Texture.h"

namespace Engine {

/// Values for a shader's uniforms, by name. Setting one again allocates nothing. In JSON, an object whose members are
/// numbers, lists of numbers, colours and textures.
class ShaderProperties {
public:
    /// A uniform of fewer than four numbers takes the first ones.
    using Value = std::variant<Vector4, Matrix4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(name, Vector4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, const Color& color) { Set(name, Vector4(color.r, color.g, color.b, color.a)); }
    void Set(std::string_view name, Value value);

    /// Null when it is not set.
    const Value* Find(std::string_view name) const;

private:
    std::map<std::string, Value, std::less<>> mValues;
};

}  // namespace Engine

template <>
struct Base::JsonMapping<Engine::ShaderProperties> {
    static void Read(const JsonNode& node, Engine::ShaderProperties& value, JsonContext& context);
};
