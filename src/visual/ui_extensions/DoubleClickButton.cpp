/*
 * Times the gap between clicks and tells the listeners when it is short.
 */
#include "visual/ui_extensions/DoubleClickButton.h"

#include "platform/engine/Time.h"

namespace Visual {

void DoubleClickButton::SetOnDoubleClick(DoubleClickedEvent event) {
    m_onDoubleClick.clear();
    mListeners = std::move(event);
}

void DoubleClickButton::HandleClick(Engine::PointerEventData&) {
    constexpr double LongestGapSeconds = 0.4;
    const double now = Engine::Time::Scaled();
    // Each click is stored, so clicks at 0, 0.3 and 0.6 raise the event twice.
    const auto last = std::exchange(lastClickTime, now);
    if (!last || now - *last >= LongestGapSeconds) return;
    // A copy, as a message may lead to the list being cleared.
    for (const auto& [target, message] : std::vector(m_onDoubleClick)) {
        if (target) target->Send(message);
    }
    mListeners();
}

}  // namespace Visual
