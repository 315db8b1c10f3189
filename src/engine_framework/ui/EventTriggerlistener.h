#pragma once

#include "platform/canvas/EventTrigger.h"

namespace EngineFramework {

/// Relays an object's clicks, presses and hovering to callbacks, in place of the base trigger's listeners.
class EventTriggerlistener final : public Engine::EventTrigger {
public:
    using Event = Base::Multicast<void(const Base::Ref<Engine::SceneObject>& go, Engine::PointerEventData& eventData)>;

    /// The object's one relay, added on first use.
    static Base::Ref<EventTriggerlistener> Get(const Base::Ref<Engine::SceneObject>& go) {
        return go->GetOrAddComponent<EventTriggerlistener>();
    }

    Event& OnClick() { return mOnClick; }
    Event& OnDown() { return mOnDown; }
    Event& OnUp() { return mOnUp; }
    Event& OnEnter() { return mOnEnter; }
    Event& OnExit() { return mOnExit; }

    void ClearAllEvents() {
        for (auto* event : {&mOnClick, &mOnDown, &mOnUp, &mOnEnter, &mOnExit}) event->Clear();
    }

    void HandleClick(Engine::PointerEventData& event) override { mOnClick(Owner(), event); }
    void HandlePress(Engine::PointerEventData& event) override { mOnDown(Owner(), event); }
    void HandleRelease(Engine::PointerEventData& event) override { mOnUp(Owner(), event); }
    void HandleEnter(Engine::PointerEventData& event) override { mOnEnter(Owner(), event); }
    void HandleExit(Engine::PointerEventData& event) override { mOnExit(Owner(), event); }

private:
    void OnDestroy() override { ClearAllEvents(); }

    Event mOnClick;
    Event mOnDown;
    Event mOnUp;
    Event mOnEnter;
    Event mOnExit;
};

}  // namespace EngineFramework
