/*
 * Lays out a column of buttons and restarts an effect object by switching it off and on.
 */
#include "visual/effects/EffectTest.h"

#include "quorvel/EngineBaseExtension.h"

namespace Visual {

void EffectTest::OnInterface() {
    for (int row = 0; const auto& effect : {Effect1, Effect2, Effect3, Effect4}) {
        const Engine::Rect area{0, static_cast<float>(row) * 100, 200, 100};
        // `row` grows only after the area has used it, so the button at 0 reads "Play Effect1".
        if (!Button(area, Base::Format("Play Effect{0}", ++row))) continue;
        EngineBaseExtension::SetActiveSilent(effect, false);
        EngineBaseExtension::SetActiveSilent(effect, true);
    }
}

}  // namespace Visual
