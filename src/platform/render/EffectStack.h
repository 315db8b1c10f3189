#pragma once

#include <map>
#include <memory>

#include "platform/render/CameraEffect.h"
#include "platform/render/EffectProfile.h"

namespace Engine {

/// A material for each shader, which keeps its values from frame to frame.
class PropertySheets {
public:
    /// Throws std::invalid_argument without a shader.
    Material& Get(const std::shared_ptr<Shader>& shader) { return mSheets.try_emplace(shader, shader).first->second; }

private:
    std::map<std::shared_ptr<Shader>, Material> mSheets;
};

struct EffectContext {
    CommandBuffer& commands;
    /// The picture so far, which `destination` holds too until the effect draws.
    CommandBuffer::Target source;
    CommandBuffer::Target destination;
    PropertySheets& sheets;
};

/// Draws one effect for one stack, which keeps the settings that made it alive.
class EffectRenderer {
public:
    virtual ~EffectRenderer() = default;

    /// Once, before the first `Render`.
    virtual void Init() {}
    /// Each frame in which the effect is active.
    virtual void Render(EffectContext& context) = 0;
    /// Once, when the stack is disabled or gets another profile.
    virtual void Release() {}
};

/// Runs the active effects of a profile over the picture of the camera on its object. An effect that throws is reported
/// once, and left out from then on.
class EffectStack final : public CameraEffect {
public:
    EffectStack() : CameraEffect("Post effects", CameraStage::ImageEffects) {}

    const std::shared_ptr<EffectProfile>& Profile() const { return mProfile; }
    void SetProfile(std::shared_ptr<EffectProfile> profile);

private:
    void OnDisable() override;
    void Record(CommandBuffer& commands, const Camera& camera) override;

    std::shared_ptr<EffectRenderer> RendererOf(const std::shared_ptr<EffectSettings>& settings);
    void ReleaseRenderers();

    std::shared_ptr<EffectProfile> mProfile;
    std::map<std::shared_ptr<EffectSettings>, std::shared_ptr<EffectRenderer>> mRenderers;  // Null: not drawn.
    PropertySheets mSheets;

    BOOST_DESCRIBE_CLASS(EffectStack, (CameraEffect), (), (), (mProfile))
};

}  // namespace Engine
