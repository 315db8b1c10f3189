/*
 * Gives an effect no renderer unless its class overrides that, and appends effects to a profile,
 * refusing null.
 */
#include "platform/render/EffectProfile.h"

#include "platform/render/EffectStack.h"

namespace Engine {

std::unique_ptr<EffectRenderer> EffectSettings::CreateRenderer() const {
    return nullptr;
}

void EffectProfile::Add(std::shared_ptr<EffectSettings> effect) {
    if (!effect) throw std::invalid_argument("The effect is null.");
    mEffects.push_back(std::move(effect));
}

}  // namespace Engine
