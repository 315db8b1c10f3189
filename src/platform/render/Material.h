#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Shader.h"

namespace Engine {

/// A shader with its keywords and values. In a ".material" file, the shader is an asset or the name of one:
///
///     { "shader": "Sprite/Default", "keywords": [], "properties": { "_Color": "#ff8000" } }
class Material final : public Asset {
public:
    /// Throws std::invalid_argument without a shader.
    explicit Material(std::shared_ptr<Engine::Shader> shader);

    /// A plain material of the shader of that name. Null, with an error line, when there is no such shader.
    static std::shared_ptr<Material> OfShader(std::string_view name);

    const std::shared_ptr<Engine::Shader>& Shader() const { return mShader; }
    ShaderProperties& Properties() { return mProperties; }
    const ShaderProperties& Properties() const { return mProperties; }

    const std::vector<std::string>& Keywords() const { return mKeywords; }
    void SetKeyword(std::string_view keyword, bool isOn);

private:
    std::shared_ptr<Engine::Shader> mShader;
    std::vector<std::string> mKeywords;
    ShaderProperties mProperties;
};

}  // namespace Engine
