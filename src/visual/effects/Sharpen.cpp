/*
 * Turns one sharpness value into the two weights that the shader reads.
 */
#include "visual/effects/Sharpen.h"

namespace Visual {

std::unique_ptr<Engine::EffectRenderer> Sharpen::CreateRenderer() const {
    return std::make_unique<SharpenRenderer>(*this);
}

void SharpenRenderer::SetValues(Engine::ShaderProperties& sheet) const {
    const float sharpness = mSettings->Sharpness.Get();
    // The centre exceeds four sides by 1: at 0.5 they are 2.6 and 0.4.
    sheet.SetFloat("_CentralFactor", 1 + 3.2f * sharpness);
    sheet.SetFloat("_SideFactor", 0.8f * sharpness);
}

}  // namespace Visual
