#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Shader.h"
#include "quorvel/Singleton.h"

namespace Quorvel {

/// Finds shaders by name among those that the launcher preloaded, and otherwise asks the engine. Main thread only.
class ShaderFindHelper final : public Singleton<ShaderFindHelper> {
public:
    static constexpr std::string_view SVCExtention = "shadervariants";
    /// The asset name of the collection that holds every shader.
    static constexpr std::string_view AllShaderSVCName = "all_shader";

    int Priority() const override { return Core::RequireSingletonManager().GetPriority("ShaderFindHelper"); }

    /// On, `FindShader` goes straight to the engine.
    bool UseShaderFind() const { return mUseShaderFind; }
    void SetUseShaderFind(bool use) { mUseShaderFind = use; }

    /// Replaces the preloaded shaders. Throws `Base::NullError` at a null one and std::invalid_argument at the second
    /// of one name, and then holds those before it.
    void InitShaders(const std::vector<std::shared_ptr<Engine::Shader>>& shaders);
    /// The same with the shaders among the objects.
    void InitShaders(const Engine::AssetList& shaders);
    /// Changes nothing.
    void InitShaders(std::nullptr_t) {}

    /// Null when the engine has none of that name either.
    std::shared_ptr<Engine::Shader> FindShader(std::string_view shaderName) const;

private:
    std::map<std::string, std::shared_ptr<Engine::Shader>, std::less<>> mShaderLibShaders;
    bool mUseShaderFind = true;
};

}  // namespace Quorvel
