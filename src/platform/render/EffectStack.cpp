/*
 * Draws the active effects of a profile over the camera's picture, in the profile's order. For
 * each one, `Record` takes a temporary target, copies the picture into it and lets a renderer draw
 * back to the camera target. Renderers are made on first use and kept by settings object until the
 * component is disabled or the profile changes.
 */
#include "platform/render/EffectStack.h"

namespace Engine {

void EffectStack::SetProfile(std::shared_ptr<EffectProfile> profile) {
    // `profile` is copied here, not moved, because the comparison still needs it. Setting the same
    // profile again keeps the renderers.
    if (std::exchange(mProfile, profile) != profile) ReleaseRenderers();
}

void EffectStack::OnDisable() {
    CameraEffect::OnDisable();
    ReleaseRenderers();
}

// Each effect draws from a copy back over the picture, so one that draws nothing loses nothing.
void EffectStack::Record(CommandBuffer& commands, const Camera& camera) {
    if (!mProfile) return;
    const auto size = camera.PixelSize();
    const TargetFormat format{.isHdr = camera.Format().isHdr};
    EffectContext context{commands, "EffectSource", CommandBuffer::CameraTarget, mSheets};
    // Walks a copy of the list, so an effect may change the profile while it draws.
    for (const auto& settings : std::vector(mProfile->Effects())) {
        const auto renderer = settings->isActive && IsRunning() ? RendererOf(settings) : nullptr;
        if (!renderer) continue;
        commands.GetTemporary(context.source, size, format);
        commands.Copy(context.destination, context.source);
        // After a throw the entry becomes null, so the effect is skipped in later frames. The
        // local `renderer` keeps the object alive for its `Release`.
        if (!Base::RunReported([&] { renderer->Render(context); })) {
            mRenderers[settings] = nullptr;
            Base::RunReported([&] { renderer->Release(); });
        }
        commands.ReleaseTemporary(context.source);
    }
}

std::shared_ptr<EffectRenderer> EffectStack::RendererOf(const std::shared_ptr<EffectSettings>& settings) {
    if (const auto found = mRenderers.find(settings); found != mRenderers.end()) return found->second;
    std::shared_ptr renderer = settings->CreateRenderer();
    if (renderer && !Base::RunReported([&] { renderer->Init(); })) renderer = nullptr;
    return mRenderers[settings] = renderer;
}

void EffectStack::ReleaseRenderers() {
    // The map is emptied before the first `Release`, so code called from there finds no
    // half-released renderers.
    for (const auto& [settings, renderer] : std::exchange(mRenderers, {})) {
        if (renderer) Base::RunReported([&] { renderer->Release(); });
    }
}

}  // namespace Engine
