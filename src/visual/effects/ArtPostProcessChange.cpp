/*
 * Copies its fields into a shared effect profile. Each group is looked up again every frame, so an
 * effect added to the profile later is picked up without any setup. Turning a switch off only
 * stops the writes: the profile keeps the last values, for everyone who shares it.
 */
#include "visual/effects/ArtPostProcessChange.h"

#include "base/Format.h"
#include "platform/engine/Console.h"
#include "visual/effects/RadialBlur.h"

namespace Visual {

void ArtPostProcessChange::OnFirstRun() {
    Engine::Console::Error(Base::Format("11111  {0} {1}", Name(), *this));
}

void ArtPostProcessChange::OnFrame() {
    if (!postProcessVolume) return;
    if (const auto bloom = mBloom ? postProcessVolume->Find<Engine::Bloom>() : nullptr) {
        bloom->intensity.value = BloomIntensity;
    }
    if (const auto depth = mDepthOfField ? postProcessVolume->Find<Engine::DepthOfField>() : nullptr) {
        depth->focusDistance.value = FocusDistance;
        depth->aperture.value = Aperture;
        depth->focalLength.value = static_cast<float>(FocalLength);
    }
    if (const auto blur = mRadialBlur ? postProcessVolume->Find<RadialBlur>() : nullptr) {
        blur->BlurRadius.value = BlurRadius;
        blur->RadialCenterX.value = RadialCenterX;
        blur->RadialCenterY.value = RadialCenterY;
    }
}

}  // namespace Visual
