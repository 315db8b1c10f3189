#pragma once

#include "visual/effects/ShaderEffectRenderer.h"

namespace Visual {

/// Also the number of the shader's pass.
enum class RadialBlurQuality {
    RadialBlur_4Tap_Fatest,
    RadialBlur_8Tap_Medium,
    RadialBlur_10Tap_High,
    RadialBlur_20Tap_VeryHigh,
};
BOOST_DESCRIBE_ENUM(RadialBlurQuality, RadialBlur_4Tap_Fatest, RadialBlur_8Tap_Medium, RadialBlur_10Tap_High,
                    RadialBlur_20Tap_VeryHigh)

using RadialBlurQualityParameter = Engine::Overridable<RadialBlurQuality>;

/// A post effect that streaks the picture outwards from a point.
class RadialBlur final : public Engine::EffectSettings {
public:
    std::unique_ptr<Engine::EffectRenderer> CreateRenderer() const override;

    RadialBlurQualityParameter QualityLevel{RadialBlurQuality::RadialBlur_8Tap_Medium};
    /// From -1 to 1; below 0 it streaks inwards.
    Engine::Overridable<float> BlurRadius{0.6f};
    /// As fractions of the picture, from its lower left corner.
    Engine::Overridable<float> RadialCenterX{0.5f};
    Engine::Overridable<float> RadialCenterY{0.5f};

    BOOST_DESCRIBE_CLASS(RadialBlur, (Engine::EffectSettings), (QualityLevel, BlurRadius, RadialCenterX, RadialCenterY),
                         (), ())
};

class RadialBlurV2Renderer final : public ShaderEffectRenderer {
public:
    static constexpr std::string_view PROFILER_TAG = "RadialBlur";

    explicit RadialBlurV2Renderer(const RadialBlur& settings)
        : ShaderEffectRenderer(PROFILER_TAG, "Hidden/PostProcessing/RadialBlur"), mSettings(settings) {}

private:
    void SetValues(Engine::ShaderProperties& sheet) const override;
    int Pass() const override { return static_cast<int>(mSettings->QualityLevel.Get()); }

    Base::Ref<const RadialBlur> mSettings;
};

}  // namespace Visual
