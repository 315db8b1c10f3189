#include "platform/render/Renderer.h"

#include "base/Immortal.h"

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

void Renderer::OnEnable() {
    RunningRenderers().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(RunningRenderers(), this);
}

}  // namespace Engine
