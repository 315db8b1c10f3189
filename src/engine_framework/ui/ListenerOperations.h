#pragma once

#include <vector>

#include "engine_framework/ui/EventTriggerlistener.h"
#include "platform/canvas/Button.h"

namespace EngineFramework {

/// The buttons and relays that one window listens to, each once.
struct ListenedControls {
    /// Takes every listener off them, also those that others added.
    void Release();

    std::vector<Base::Ref<Engine::Button>> buttons;
    std::vector<Base::Ref<EventTriggerlistener>> relays;
};

/// Listening to buttons and the pointer until the window closes, as members of windows and widgets. A null object or
/// button is ignored.
class ListenerOperations : public virtual Base::Object {
    using Target = Base::Ref<Engine::SceneObject>;
    using Relay = EventTriggerlistener;

public:
    using PointerCallback = Relay::Event::Callback;

    /// Gives the object a button when it has none.
    void RegisterButtonClickEvent(const Target& go, Base::Action callback);
    void RegisterButtonClickEvent(const Base::Ref<Engine::Button>& btn, Base::Action callback);
    void UnRegisterButtonClickEvent(const Base::Ref<Engine::Button>& btn, const Base::Action& callback);

    void RegisterClickEvent(const Target& go, const PointerCallback& callback) { Add(go, &Relay::OnClick, callback); }
    void UnRegisterClickEvent(const Target& go, const PointerCallback& callback) {
        Remove(go, &Relay::OnClick, callback);
    }
    void RegisterMouseDownEvent(const Target& go, const PointerCallback& callback) {
        Add(go, &Relay::OnDown, callback);
    }
    void UnRegisterMouseDownEvent(const Target& go, const PointerCallback& callback) {
        Remove(go, &Relay::OnDown, callback);
    }
    void RegisterMouseUpEvent(const Target& go, const PointerCallback& callback) { Add(go, &Relay::OnUp, callback); }
    void UnRegisterMouseUpEvent(const Target& go, const PointerCallback& callback) {
        Remove(go, &Relay::OnUp, callback);
    }
    void RegisterMouseEnterEvent(const Target& go, const PointerCallback& callback) {
        Add(go, &Relay::OnEnter, callback);
    }
    void UnRegisterMouseEnterEvent(const Target& go, const PointerCallback& callback) {
        Remove(go, &Relay::OnEnter, callback);
    }
    void RegisterMouseExitEvent(const Target& go, const PointerCallback& callback) {
        Add(go, &Relay::OnExit, callback);
    }
    void UnRegisterMouseExitEvent(const Target& go, const PointerCallback& callback) {
        Remove(go, &Relay::OnExit, callback);
    }

private:
    virtual ListenedControls& Controls() = 0;

    void Add(const Target& go, Relay::Event& (Relay::*event)(), const PointerCallback& callback);
    static void Remove(const Target& go, Relay::Event& (Relay::*event)(), const PointerCallback& callback);
};

}  // namespace EngineFramework
