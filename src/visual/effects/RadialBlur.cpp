/*
 * Hands the blur's settings to its shader, packed into one vector.
 */
#include "visual/effects/RadialBlur.h"

namespace Visual {

std::unique_ptr<Engine::EffectRenderer> RadialBlur::CreateRenderer() const {
    return std::make_unique<RadialBlurV2Renderer>(*this);
}

void RadialBlurV2Renderer::SetValues(Engine::ShaderProperties& sheet) const {
    // The default radius of 0.6 becomes 0.012, beside the centre's x and y.
    sheet.Set("_Params", Engine::Vector4(mSettings->BlurRadius.Get() * 0.02f, mSettings->RadialCenterX.Get(),
                                         mSettings->RadialCenterY.Get(), 0));
}

}  // namespace Visual
