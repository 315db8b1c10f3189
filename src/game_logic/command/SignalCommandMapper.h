#pragma once

#include <memory>
#include <optional>

#include "game_logic/command/BaseSignal.h"
#include "game_logic/command/CommandMapper.h"

namespace GameLogic {

/// A command mapper that listens to the signals among its keys, and reacts to each dispatch with its `Arguments` as
/// the data. A type argument stands for the injector factory's singleton of that signal type.
class SignalCommandMapper : public CommandMapper {
public:
    using CommandMapper::UnMap;

    void ResolveMapping(const std::shared_ptr<IMapping>& mapping, const Base::Any& key) override;
    void UnMap(const Base::Any& key) override;
    /// Stops listening. The mappings stay registered.
    void OnRemove() override;

protected:
    std::shared_ptr<IMapping> MapTrigger(Base::Type type) override;
    std::shared_ptr<IMapping> GetTriggerMapping(Base::Type type) override;
    void UnMapType(Base::Type type) override;

private:
    void Detach(const Base::Any& key);
    void OnDispatch(IBaseSignal& signal, const std::optional<Arguments>& args);
};

}  // namespace GameLogic
