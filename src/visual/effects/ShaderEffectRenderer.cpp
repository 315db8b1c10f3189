#include "visual/effects/ShaderEffectRenderer.h"

#include "base/Format.h"
#include "platform/engine/Console.h"
#include "quorvel/ShaderFindHelper.h"

namespace Visual {

void ShaderEffectRenderer::Init() {
    // A camera may draw before the launcher has installed the singleton manager, and so before any shader is preloaded.
    shader = Quorvel::Core::SingletonManager() ? Quorvel::ShaderFindHelper::Instance()->FindShader(mShaderName)
                                               : Engine::Shader::Find(mShaderName);
    if (!shader) Engine::Console::Error(Base::Format("There is no shader '{0}'.", mShaderName));
}

void ShaderEffectRenderer::Render(Engine::EffectContext& context) {
    if (!shader) return;
    auto& sheet = context.sheets.Get(shader);
    context.commands.BeginSample(std::string(mProfilerTag));
    SetValues(sheet.Properties());
    context.commands.DrawFullScreen(context.source, context.destination, sheet, Pass());
    context.commands.EndSample();
}

}  // namespace Visual
