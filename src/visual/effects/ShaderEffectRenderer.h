#pragma once

#include <memory>
#include <string_view>

#include "platform/render/EffectStack.h"

namespace Visual {

/// Draws a post effect that is one pass of one shader. Without that shader it writes an error line and draws nothing.
class ShaderEffectRenderer : public Engine::EffectRenderer {
public:
    void Init() final;
    void Render(Engine::EffectContext& context) final;

protected:
    /// Both texts are constants.
    ShaderEffectRenderer(std::string_view profilerTag, std::string_view shaderName)
        : mProfilerTag(profilerTag), mShaderName(shaderName) {}

    virtual void SetValues(Engine::ShaderProperties& sheet) const = 0;
    virtual int Pass() const { return 0; }

private:
    std::string_view mProfilerTag;
    std::string_view mShaderName;
    std::shared_ptr<Engine::Shader> shader;
};

}  // namespace Visual
