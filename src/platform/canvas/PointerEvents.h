#pragma once

#include <cstdint>

#include "platform/engine/SceneObject.h"

namespace Engine {

/// What a handler is told about the mouse or a finger. Positions are pixels from the lower left corner of the screen.
struct PointerEventData {
    /// See `PointerInput::id`.
    std::int64_t pointerId = 0;
    Vector2 position{0};
    /// Since this pointer's last event.
    Vector2 delta{0};
    Vector2 pressedAt{0};
    /// The object of the graphic under the pointer.
    Base::Ref<SceneObject> hit;
    bool isDragging = false;
    /// A handler clears it to keep this press from becoming a click.
    bool isEligibleForClick = false;
};

// A component receives the pointer by deriving from these. Each kind of event, hovering aside, goes to the nearest
// object with a running handler of that kind, from the graphic that was hit upwards. A handler may destroy anything.

/// Told for the object that was hit and for each of its ancestors.
class IHoverHandler : public virtual Base::Object {
public:
    virtual void HandleEnter(PointerEventData& event) = 0;
    virtual void HandleExit(PointerEventData& event) = 0;
};

/// The release goes to where the press went, wherever the pointer is by then.
class IPressHandler : public virtual Base::Object {
public:
    virtual void HandlePress(PointerEventData& event) = 0;
    virtual void HandleRelease(PointerEventData& event) = 0;
};

/// A press and a release on the same handler.
class IClickHandler : public virtual Base::Object {
public:
    virtual void HandleClick(PointerEventData& event) = 0;
};

/// A drag begins once the pressed pointer has gone some way. When its handler is not on the pressed object, as with a
/// button in a scrolling list, that object is released and there is no click.
class IDragHandler : public virtual Base::Object {
public:
    virtual void HandleDragBegin(PointerEventData& /*event*/) {}
    virtual void HandleDrag(PointerEventData& event) = 0;
    virtual void HandleDragEnd(PointerEventData& /*event*/) {}
};

namespace PointerEvents {

template <class Handler>
std::vector<Base::Ref<Handler>> RunningHandlers(const Base::Ref<SceneObject>& object) {
    if (!object) return {};
    auto handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsRunning(); });
    return handlers;
}

/// The nearest object with a running `Handler`, from `start` upwards; or null.
template <class Handler>
Base::Ref<SceneObject> FindHandler(const Base::Ref<SceneObject>& start) {
    for (Base::Ref<Transform> node = start ? &start->Transform() : nullptr; node; node = node->Parent()) {
        if (!RunningHandlers<Handler>(node->Owner()).empty()) return node->Owner();
    }
    return nullptr;
}

/// Calls each running handler of the object, which may be null, and reports what they throw.
template <class Handler>
void Send(const Base::Ref<SceneObject>& object, void (Handler::*handle)(PointerEventData&), PointerEventData& event) {
    for (const auto& handler : RunningHandlers<Handler>(object)) {
        if (const auto held = handler.Lock()) Base::RunReported([&] { ((*held).*handle)(event); });
    }
}

}  // namespace PointerEvents
}  // namespace Engine
