#pragma once

#include "platform/canvas/PointerEvents.h"

namespace Visual {

/// Moves its object while it is dragged, by a unit for each pixel.
class UIImageDrag final : public Engine::Component, public Engine::IDragHandler {
public:
    void HandleDrag(Engine::PointerEventData& event) override {
        Transform().SetLocalPosition(Transform().LocalPosition() + Engine::Vector3(event.delta, 0));
    }
};

}  // namespace Visual
