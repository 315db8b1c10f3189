/*
 * Keeps the process's one list of pointer listeners, made on first use, and plays a tap through it
 * as two events.
 */
#include "platform/render/Pointer.h"

#include "base/Immortal.h"

namespace Engine::Pointer {

Base::Multicast<void(const PointerInput&)>& Received() {
    static Base::Immortal<Base::Multicast<void(const PointerInput&)>> received;
    return *received;
}

void Tap(Vector2 position) {
    Send({PointerInput::Action::Down, position, 0});
    Send({PointerInput::Action::Up, position, 0});
}

}  // namespace Engine::Pointer
