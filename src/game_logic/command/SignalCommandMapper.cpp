#include "game_logic/command/SignalCommandMapper.h"

#include "game_logic/command/InjectorFactory.h"

namespace GameLogic {

void SignalCommandMapper::ResolveMapping(const std::shared_ptr<IMapping>& mapping, const Base::Any& key) {
    Mapper::ResolveMapping(mapping, key);
    if (auto* signal = key.As<IBaseSignal>()) signal->AddListener({this, &SignalCommandMapper::OnDispatch});
}

void SignalCommandMapper::UnMap(const Base::Any& key) {
    if (m_Mappings.contains(key)) Detach(key);
    Mapper::UnMap(key);
}

void SignalCommandMapper::OnRemove() {
    for (const auto& [key, mapping] : m_Mappings) Detach(key);
}

std::shared_ptr<IMapping> SignalCommandMapper::MapTrigger(Base::Type type) {
    return Map(InjectorFactory::ToSingleton(type));
}

std::shared_ptr<IMapping> SignalCommandMapper::GetTriggerMapping(Base::Type type) {
    return GetMapping(InjectorFactory::GetInstance(type));
}

void SignalCommandMapper::UnMapType(Base::Type type) {
    UnMap(InjectorFactory::GetInstance(type));
}

void SignalCommandMapper::Detach(const Base::Any& key) {
    if (auto* signal = key.As<IBaseSignal>()) signal->RemoveListener({this, &SignalCommandMapper::OnDispatch});
}

void SignalCommandMapper::OnDispatch(IBaseSignal& signal, const std::optional<Arguments>& args) {
    ReactTo(&signal, args ? Base::Any(*args) : Base::Any());
}

}  // namespace GameLogic
