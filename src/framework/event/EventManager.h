#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/event/EventPool.h"
#include "framework/event/IEventManager.h"

namespace Framework::Event {

/// The event module: one pool that allows any number of handlers, drained once a frame.
class EventManager final : public FrameworkModule, public IEventManager, public IUpdateModule {
public:
    int EventHandlerCount() const override { return mEventPool.EventHandlerCount(); }
    int EventCount() const override { return mEventPool.EventCount(); }
    std::map<int, std::vector<EventHandler>> EventHandlers() const override { return mEventPool.EventHandlers(); }
    int Count(int id) const override { return mEventPool.Count(id); }
    bool Check(int id, const EventHandler& handler) const override { return mEventPool.Check(id, handler); }

    void Subscribe(int id, EventHandler handler) override { mEventPool.Subscribe(id, std::move(handler)); }
    void Unsubscribe(int id, const EventHandler& handler) override { mEventPool.Unsubscribe(id, handler); }
    void SetDefaultHandler(EventHandler handler) override { mEventPool.SetDefaultHandler(std::move(handler)); }

    void Publish(Base::Any sender, std::shared_ptr<IEventArgs> e) override {
        mEventPool.Fire(std::move(sender), std::move(e));
    }
    void PublishNow(const Base::Any& sender, std::shared_ptr<IEventArgs> e) override {
        mEventPool.FireNow(sender, std::move(e));
    }

private:
    void Update(float, float) override { mEventPool.Update(); }
    void Shutdown() override { mEventPool.Shutdown(); }

    EventPool<IEventArgs> mEventPool{EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler};
};

}  // namespace Framework::Event
