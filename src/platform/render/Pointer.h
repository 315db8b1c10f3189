#pragma once

#include <cstdint>

#include "base/Multicast.h"
#include "platform/engine/Math.h"

namespace Engine {

/// What the mouse or a finger did.
struct PointerInput {
    enum class Action {
        Move,
        Down,
        Up,
        /// The pointer is gone without having been lifted, so nothing is clicked.
        Cancel,
    };
    static constexpr std::int64_t Mouse = -1;

    Action action = Action::Move;
    /// In pixels from the lower left corner of the screen.
    Vector2 position{0};
    /// `Mouse`, or the number of a finger.
    std::int64_t id = Mouse;
};

/// The one way in for pointer input, whether it comes from the window or from a script. It needs no display.
namespace Pointer {

Base::Multicast<void(const PointerInput&)>& Received();

/// Handled inside the call.
inline void Send(const PointerInput& input) {
    Received()(input);
}
/// A finger goes down there and is lifted.
void Tap(Vector2 position);

}  // namespace Pointer
}  // namespace Engine
