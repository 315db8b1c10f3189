/*
 * Keeps drawing commands as closures and runs them later, in order, against a State that lives for
 * one run. The recording methods capture their arguments by value, and target names are looked up
 * only when a command runs, so an unknown name throws then and not while recording. Run lends the
 * state's scope to the context, so that values and keywords set by one command reach the draws
 * after it.
 */
#include "platform/render/CommandBuffer.h"

#include <map>

#include "base/Format.h"
#include "base/ScopeExit.h"
#include "platform/render/DrawContext.h"

namespace Engine {

struct CommandBuffer::State {
    const std::shared_ptr<RenderTarget>& Find(const Target& name) const {
        const auto found = targets.find(name);
        if (found == targets.end()) throw std::invalid_argument(Base::Format("There is no target '{0}'.", name));
        return found->second;
    }

    DrawContext& context;
    std::map<Target, std::shared_ptr<RenderTarget>> targets;
    DrawScope scope;
    // Samples that commands have opened and not yet closed, without the one that Run opens itself.
    int openSamples = 0;
};

void CommandBuffer::GetTemporary(Target name, Vector2 size, TargetFormat format) {
    // Holding the target here keeps the pool from lending it out again. When a name is asked for
    // twice, the first target is still held while the second is sought, so the two differ.
    mCommands.emplace_back([=](State& state) { state.targets[name] = state.context.Temporary(size, format); });
}

void CommandBuffer::ReleaseTemporary(Target name) {
    // Ends the hold, so a later command of the same run can get this target again. An unknown name
    // does nothing.
    mCommands.emplace_back([=](State& state) { state.targets.erase(name); });
}

void CommandBuffer::SetTarget(Target color, Target depth) {
    mCommands.emplace_back([=](State& state) { state.Find(color)->Activate(*state.Find(depth)); });
}

void CommandBuffer::ClearTarget(Color color) {
    mCommands.emplace_back([=](State&) { RenderTarget::ClearActive(color); });
}

void CommandBuffer::SetValue(std::string name, ShaderProperties::Value value) {
    mCommands.emplace_back([=](State& state) { state.scope.properties.Set(name, value); });
}

void CommandBuffer::SetTexture(std::string name, Target target) {
    mCommands.emplace_back([=](State& state) { state.scope.properties.Set(name, state.Find(target)); });
}

void CommandBuffer::SetKeyword(std::string keyword, bool isOn) {
    mCommands.emplace_back([=](State& state) {
        // Erased first, so that a keyword turned on twice is listed once. Turning one off does not
        // touch the keywords of a material.
        std::erase(state.scope.keywords, keyword);
        if (isOn) state.scope.keywords.push_back(keyword);
    });
}

void CommandBuffer::DrawRenderer(Base::Ref<Renderer> renderer, int subMesh, std::shared_ptr<const Material> material) {
    // Checked while recording, so that the error reaches the caller who made the mistake and not
    // the run.
    if (!material) throw std::invalid_argument("A draw needs a material.");
    mCommands.emplace_back([=](State& state) {
        if (renderer) renderer->Draw(state.context, subMesh, material.get());
    });
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<const Material> material) {
    if (!mesh || !material) throw std::invalid_argument("A draw needs a mesh and a material.");
    mCommands.emplace_back([=](State& state) {
        state.context.Globals().Set("_Model", Matrix4(1));
        state.context.Draw(*mesh, 0, *material);
    });
}

void CommandBuffer::DrawFullScreen(Target source, Target destination, const Material& material, int pass) {
    if (pass < 0 || pass >= material.Shader()->PassCount()) {
        throw std::out_of_range(Base::Format("The shader '{0}' has no pass {1}.", material.Shader()->Name(), pass));
    }
    // The command may run after the caller's material has changed or gone, so it gets its own.
    // Copies of the command share this one through the pointer.
    const auto copy = std::make_shared<Material>(material.Shader());
    copy->Properties() = material.Properties();
    for (const auto& keyword : material.Keywords()) copy->SetKeyword(keyword, true);
    mCommands.emplace_back(
        [=](State& state) { state.context.DrawFullScreen(state.Find(source), *state.Find(destination), *copy, pass); });
}

void CommandBuffer::Copy(Target source, Target destination) {
    mCommands.emplace_back([=](State& state) { state.context.Copy(state.Find(source), *state.Find(destination)); });
}

void CommandBuffer::BeginSample(std::string name) {
    mCommands.emplace_back([=](State& state) {
        state.context.BeginSample(name);
        ++state.openSamples;
    });
}

void CommandBuffer::EndSample() {
    mCommands.emplace_back([](State& state) {
        // An end without a beginning is ignored; it would otherwise close the sample that Run
        // opened.
        if (state.openSamples == 0) return;
        state.context.EndSample();
        --state.openSamples;
    });
}

void CommandBuffer::Run(DrawContext& context, const std::shared_ptr<RenderTarget>& cameraTarget) const {
    if (mCommands.empty()) return;
    State state{context, {{CameraTarget, cameraTarget}}};
    context.SetScope(&state.scope);
    context.BeginSample(mName);
    const Base::ScopeExit leave([&] {
        // One more than the open samples, for Run's own: with two left open, three are closed.
        // This also happens when a command throws.
        for (int i = 0; i <= state.openSamples; ++i) context.EndSample();
        // The scope is part of the local state, so the context must let go of it before Run
        // returns.
        context.SetScope(nullptr);
    });
    // Draws that come before any SetTarget go to the camera's picture.
    cameraTarget->Activate();
    // A copy, because a shader's error line may reach a listener that clears or destroys this buffer.
    for (const auto& command : std::vector(mCommands)) command(state);
}

}  // namespace Engine
