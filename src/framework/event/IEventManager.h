#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/event/EventArgs.h"

namespace Framework::Event {

/// Carries events from publishers to subscribers. Main thread only, except for `Publish`.
///
///     events->Subscribe(ScoreChanged::EventId(), {this, &Table::OnScoreChanged});
class IEventManager : public virtual Base::Object {
public:
    /// Over all ids.
    virtual int EventHandlerCount() const = 0;
    /// The events that wait in the queue.
    virtual int EventCount() const = 0;
    /// A copy of the table, for diagnostics.
    virtual std::map<int, std::vector<EventHandler>> EventHandlers() const = 0;
    virtual int Count(int id) const = 0;
    virtual bool Check(int id, const EventHandler& handler) const = 0;

    /// Handlers run in the order of subscription. Subscribing one twice to the same id is an error.
    virtual void Subscribe(int id, EventHandler handler) = 0;
    virtual void Unsubscribe(int id, const EventHandler& handler) = 0;
    /// For events whose id never had a subscriber. Null removes it.
    virtual void SetDefaultHandler(EventHandler handler) = 0;

    /// Queues the event for the module's next tick, or for the current one when a handler publishes. Any thread.
    virtual void Publish(Base::Any sender, std::shared_ptr<IEventArgs> e) = 0;
    virtual void PublishNow(const Base::Any& sender, std::shared_ptr<IEventArgs> e) = 0;
};

}  // namespace Framework::Event
