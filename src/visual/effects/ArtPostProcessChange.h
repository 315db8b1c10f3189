#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/EffectProfile.h"

namespace Visual {

/// Writes its fields into a profile every frame, group by group as its switches say. A group that the profile lacks is
/// skipped, and whether a parameter overrides stays as the profile has it.
class ArtPostProcessChange final : public Engine::Component {
public:
    std::shared_ptr<Engine::EffectProfile> postProcessVolume;

    bool mBloom = false;
    float BloomIntensity = 0;

    bool mDepthOfField = false;
    float FocusDistance = 0;
    float Aperture = 0;
    int FocalLength = 0;

    bool mRadialBlur = false;
    float BlurRadius = 0;
    float RadialCenterX = 0;
    float RadialCenterY = 0;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(ArtPostProcessChange, (Engine::Component),
                         (postProcessVolume, mBloom, BloomIntensity, mDepthOfField, FocusDistance, Aperture,
                          FocalLength, mRadialBlur, BlurRadius, RadialCenterX, RadialCenterY),
                         (), ())
};

}  // namespace Visual
