#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Multicast.h"
#include "platform/canvas/PointerEvents.h"

namespace Visual {

/// Raises an event at each click that comes within 0.4 seconds of game time after another.
class DoubleClickButton final : public Engine::Component, public Engine::IClickHandler {
public:
    using DoubleClickedEvent = Base::Multicast<void()>;

    /// A listener that a scene file sets: `{ "target": "@Hand", "message": "OnDiscard" }`.
    struct Listener {
        Base::Ref<Engine::SceneObject> target;
        std::string message;
    };

    DoubleClickedEvent& onDoubleClick() { return mListeners; }
    void SetOnDoubleClick(DoubleClickedEvent event);

    void HandleClick(Engine::PointerEventData& event) override;

private:
    void OnDestroy() override { SetOnDoubleClick({}); }

    std::vector<Listener> m_onDoubleClick;
    DoubleClickedEvent mListeners;
    std::optional<double> lastClickTime;

    BOOST_DESCRIBE_CLASS(DoubleClickButton, (Engine::Component), (), (), (m_onDoubleClick))
};
BOOST_DESCRIBE_STRUCT(DoubleClickButton::Listener, (), (target, message))

}  // namespace Visual
