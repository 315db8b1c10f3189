/*
 * Keeps the list of running renderers, which enabling and disabling maintain, and wraps each
 * sub-mesh draw so that the model matrix is set before OnDraw runs.
 */
#include "platform/render/Renderer.h"

#include "base/Immortal.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawContext.h"

namespace Engine {
namespace {

std::vector<Renderer*>& RunningRenderers() {
    static Base::Immortal<std::vector<Renderer*>> renderers;
    return *renderers;
}

}  // namespace

const std::vector<Renderer*>& Renderer::Running() {
    return RunningRenderers();
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Transform().LocalToWorld());
}

void Renderer::Draw(DrawContext& context, int subMesh, const Engine::Material* substitute) {
    // Also ends the call for a renderer with nothing to show, whose count is 0, so OnDraw gets
    // only valid indices from here.
    if (subMesh < 0 || subMesh >= SubMeshCount()) return;
    context.Globals().Set("_Model", Transform().LocalToWorld());
    OnDraw(context, subMesh, substitute);
}

void Renderer::OnEnable() {
    RunningRenderers().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(RunningRenderers(), this);
}

}  // namespace Engine
