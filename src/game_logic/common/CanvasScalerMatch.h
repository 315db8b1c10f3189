#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace GameLogic {

/// Has the scaler on its object follow the height of a wide screen and the width of any other. It chooses once.
class CanvasScalerMatch final : public Engine::Component {
    void OnFirstRun() override {
        const auto screen = Engine::Application::ScreenSize();
        Owner().GetComponent<Engine::CanvasScaler>()->SetHeightWeight(screen.x / screen.y > 1.6f ? 1 : 0);
    }
};

}  // namespace GameLogic
