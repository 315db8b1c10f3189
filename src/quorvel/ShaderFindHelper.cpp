/*
 * Fills a map from names to shaders and looks them up there or in the engine. The map is consulted
 * only while `mUseShaderFind` is off, and the flag starts on, so preloading alone does not change
 * what FindShader returns.
 */
#include "quorvel/ShaderFindHelper.h"

#include "base/Format.h"
#include "platform/engine/Console.h"

namespace Quorvel {

void ShaderFindHelper::InitShaders(const std::vector<std::shared_ptr<Engine::Shader>>& shaders) {
    mShaderLibShaders.clear();
    for (const auto& shader : shaders) {
        if (!shader) throw Base::NullError("A shader is null.");
        if (!mShaderLibShaders.emplace(shader->Name(), shader).second) {
            throw std::invalid_argument(Base::Format("Two shaders have the name '{0}'.", shader->Name()));
        }
    }
}

void ShaderFindHelper::InitShaders(const Engine::AssetList& shaders) {
    std::vector<std::shared_ptr<Engine::Shader>> found;
    for (const auto& asset : shaders) {
        // The cast gives null for an asset of another type, which is skipped here and so does not
        // reach the null check of the other overload.
        if (auto shader = std::dynamic_pointer_cast<Engine::Shader>(asset)) found.push_back(std::move(shader));
    }
    InitShaders(found);
}

std::shared_ptr<Engine::Shader> ShaderFindHelper::FindShader(std::string_view shaderName) const {
    if (!mUseShaderFind) {
        if (const auto found = mShaderLibShaders.find(shaderName); found != mShaderLibShaders.end()) {
            return found->second;
        }
        // A miss is logged and then falls through to the engine's lookup.
        Engine::Console::Error(Base::Format("Can't find shader {0}, use Shader.Find", shaderName));
    }
    return Engine::Shader::Find(shaderName);
}

}  // namespace Quorvel
