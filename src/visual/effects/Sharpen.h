#pragma once

#include "visual/effects/ShaderEffectRenderer.h"

namespace Visual {

/// A post effect that raises the contrast at edges, and leaves even areas as they are.
class Sharpen final : public Engine::EffectSettings {
public:
    std::unique_ptr<Engine::EffectRenderer> CreateRenderer() const override;

    /// From 0 to 1.
    Engine::Overridable<float> Sharpness{0.5f};

    BOOST_DESCRIBE_CLASS(Sharpen, (Engine::EffectSettings), (Sharpness), (), ())
};

class SharpenRenderer final : public ShaderEffectRenderer {
public:
    static constexpr std::string_view PROFILER_TAG = "Sharpen";

    explicit SharpenRenderer(const Sharpen& settings)
        : ShaderEffectRenderer(PROFILER_TAG, "Hidden/PostProcessing/Sharpen"), mSettings(settings) {}

private:
    void SetValues(Engine::ShaderProperties& sheet) const override;

    Base::Ref<const Sharpen> mSettings;
};

}  // namespace Visual
