#include "engine_framework/ui/ListenerOperations.h"

namespace EngineFramework {
namespace {

// The controls of destroyed widgets go here too, so that a window that stays open does not gather them.
template <class Control>
void Remember(std::vector<Base::Ref<Control>>& controls, const Base::Ref<Control>& control) {
    std::erase_if(controls, [&](const auto& known) { return !known || known == control; });
    controls.push_back(control);
}

}  // namespace

void ListenedControls::Release() {
    for (const auto& relay : std::exchange(relays, {})) {
        if (relay) relay->ClearAllEvents();
    }
    for (const auto& button : std::exchange(buttons, {})) {
        if (button) button->Clicked().Clear();
    }
}

void ListenerOperations::RegisterButtonClickEvent(const Target& go, Base::Action callback) {
    if (go) RegisterButtonClickEvent(go->GetOrAddComponent<Engine::Button>(), std::move(callback));
}

void ListenerOperations::RegisterButtonClickEvent(const Base::Ref<Engine::Button>& btn, Base::Action callback) {
    if (!btn) return;
    Remember(Controls().buttons, btn);
    btn->Clicked().Add(std::move(callback));
}

void ListenerOperations::UnRegisterButtonClickEvent(const Base::Ref<Engine::Button>& btn,
                                                    const Base::Action& callback) {
    if (btn) btn->Clicked().Remove(callback);
}

void ListenerOperations::Add(const Target& go, Relay::Event& (Relay::*event)(), const PointerCallback& callback) {
    if (!go) return;
    const auto relay = Relay::Get(go);
    Remember(Controls().relays, relay);
    ((*relay).*event)().Add(callback);
}

// An object without a relay gets none here: it would take the pointer from the controls above it.
void ListenerOperations::Remove(const Target& go, Relay::Event& (Relay::*event)(), const PointerCallback& callback) {
    if (const auto relay = go ? go->GetComponent<Relay>() : nullptr) ((*relay).*event)().Remove(callback);
}

}  // namespace EngineFramework
