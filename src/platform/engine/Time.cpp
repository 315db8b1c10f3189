/*
 * Gives access to the times kept by the current World, which stay the same until the World changes
 * them; only Real reads the clock on each call.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Engine::Time {

float Delta() {
    return static_cast<float>(World::Current().delta);
}

float UnscaledDelta() {
    return static_cast<float>(World::Current().unscaledDelta);
}

double Scaled() {
    return World::Current().scaledSeconds;
}

double Unscaled() {
    return World::Current().unscaledSeconds;
}

double Real() {
    const auto& world = World::Current();
    return std::chrono::duration<double>(world.clock->Now() - world.startedAt).count();
}

std::uint64_t FrameCount() {
    return World::Current().frameCount;
}

float Scale() {
    return World::Current().timeScale;
}

void SetScale(float scale) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= 100)) throw std::invalid_argument("The time scale must be from 0 to 100.");
    World::Current().timeScale = scale;
}

}  // namespace Engine::Time
