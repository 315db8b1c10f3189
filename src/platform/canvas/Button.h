#pragma once

#include "base/Multicast.h"
#include "platform/canvas/Selectable.h"

namespace Engine {

/// Raises an event when a graphic on its object, or below it, is clicked.
class Button : public Selectable, public IClickHandler {
public:
    /// A listener may destroy the button.
    Base::Multicast<void()>& Clicked() { return mClicked; }

    void HandleClick(PointerEventData&) override {
        if (IsUsable()) mClicked();
    }

private:
    Base::Multicast<void()> mClicked;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace Engine
