/*
 * Implements all the pointer handler interfaces in one component and passes each event on to the
 * listeners registered for its kind. `On` gives access to a kind's list, and the matching handler
 * calls that same list.
 */
#pragma once

#include <array>

#include "base/Multicast.h"
#include "platform/canvas/PointerEvents.h"

namespace Engine {

/// Takes every kind of pointer event for its object, and raises it for listeners.
class EventTrigger : public Component,
                     public IHoverHandler,
                     public IPressHandler,
                     public IClickHandler,
                     public IDragHandler {
public:
    // The values are indices into `mListeners`, counted from 0. `DragEnd` has to stay last,
    // because the array takes its size from it: 7 + 1 gives eight lists.
    enum class Kind { Enter, Exit, Press, Release, Click, DragBegin, Drag, DragEnd };
    using Listeners = Base::Multicast<void(PointerEventData&)>;

    // The reference holds as long as the component does, since the array never grows.
    Listeners& On(Kind kind) { return mListeners.at(static_cast<std::size_t>(kind)); }

    void HandleEnter(PointerEventData& event) override { On(Kind::Enter)(event); }
    void HandleExit(PointerEventData& event) override { On(Kind::Exit)(event); }
    void HandlePress(PointerEventData& event) override { On(Kind::Press)(event); }
    void HandleRelease(PointerEventData& event) override { On(Kind::Release)(event); }
    void HandleClick(PointerEventData& event) override { On(Kind::Click)(event); }
    void HandleDragBegin(PointerEventData& event) override { On(Kind::DragBegin)(event); }
    void HandleDrag(PointerEventData& event) override { On(Kind::Drag)(event); }
    void HandleDragEnd(PointerEventData& event) override { On(Kind::DragEnd)(event); }

private:
    std::array<Listeners, static_cast<std::size_t>(Kind::DragEnd) + 1> mListeners;

    BOOST_DESCRIBE_CLASS(EventTrigger, (Component), (), (), ())
};

}  // namespace Engine
