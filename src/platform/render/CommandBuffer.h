#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace Engine {

/// Drawing that is recorded now and run by a camera at one of its stages. Values, keywords and temporary targets last
/// until the end of one run, so nothing that a buffer sets reaches other drawing. A command that throws ends the run.
class CommandBuffer final : public Base::Object {
public:
    /// `CameraTarget`, or the name of a temporary target.
    using Target = std::string;
    static constexpr const char* CameraTarget = "";

    explicit CommandBuffer(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    void Clear() { mCommands.clear(); }

    /// Its content is undefined.
    void GetTemporary(Target name, Vector2 size, TargetFormat format);
    void ReleaseTemporary(Target name);
    /// The following draws go to `color`, with the depth and stencil buffer of `depth`.
    void SetTarget(Target color, Target depth);
    /// Depth and stencil too.
    void ClearTarget(Color color);

    void SetValue(std::string name, ShaderProperties::Value value);
    void SetFloat(std::string name, float value) { SetValue(std::move(name), Vector4(value, 0, 0, 0)); }
    void SetTexture(std::string name, Target target);
    void SetKeyword(std::string keyword, bool isOn);

    /// Left out when the renderer is gone by then.
    void DrawRenderer(Base::Ref<Renderer> renderer, int subMesh, std::shared_ptr<const Material> material);
    /// Its positions are in the world.
    void DrawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<const Material> material);
    /// See `DrawContext::DrawFullScreen`. The material's values are those that it has now.
    void DrawFullScreen(Target source, Target destination, const Material& material, int pass);
    void Copy(Target source, Target destination);

    void BeginSample(std::string name);
    void EndSample();

    void Run(DrawContext& context, const std::shared_ptr<RenderTarget>& cameraTarget) const;

private:
    struct State;

    std::string mName;
    std::vector<Base::Delegate<void(State&)>> mCommands;
};

}  // namespace Engine
