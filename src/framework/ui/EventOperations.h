/*
 * Passes the event calls of deriving classes on to the event module, through a reference that each
 * object holds. Subscribing and unsubscribing are virtual, so a deriving class can add its own
 * handling; publishing is fixed.
 */
#pragma once

#include <memory>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"

namespace Framework::UI {

/// The event module's operations, as members of windows, widgets and logic modules.
class EventOperations : public virtual Base::Object {
public:
    virtual void Subscribe(int id, Event::EventHandler handler) { mEventManager->Subscribe(id, std::move(handler)); }
    virtual void Unsubscribe(int id, const Event::EventHandler& handler) {
        // With an empty reference this does nothing, so cleanup can unsubscribe when there is no
        // event module to reach.
        if (mEventManager) mEventManager->Unsubscribe(id, handler);
    }

    void Publish(Base::Any sender, std::shared_ptr<Event::IEventArgs> e) {
        mEventManager->Publish(std::move(sender), std::move(e));
    }
    void PublishNow(const Base::Any& sender, std::shared_ptr<Event::IEventArgs> e) {
        mEventManager->PublishNow(sender, std::move(e));
    }

private:
    ModuleRef<Event::IEventManager> mEventManager;
};

}  // namespace Framework::UI
