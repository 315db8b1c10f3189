#pragma once

#include <concepts>
#include <memory>

#include "game_logic/command/BaseCommandGroup.h"
#include "game_logic/command/CommandMapper.h"
#include "game_logic/command/InjectorFactory.h"
#include "game_logic/command/Signal.h"

namespace GameLogic {

/// The play logic's way to map signals to commands and to post them. All channels share their two mappers and one
/// command table. Main thread only.
///
///     channel->SignalMapper()->Map<TileDrawn>()->To<ShowTile>();
///     channel->PostCommand<TileDrawn>(5, "east");
class BaseCommandChannel : public virtual Base::Object {
public:
    BaseCommandChannel();

    std::shared_ptr<ICommandMapper> SignalMapper() const { return mSignalCommandMap; }
    std::shared_ptr<IMapper> PMapper() const { return mMapper; }

    /// Copies the group's entries into the shared table, over those with the same key.
    void RegCommandGroup(const BaseCommandGroup& commandGroup);

    /// Dispatches the injector factory's instance of the signal, inside this call. Throws `Base::NullError` when the
    /// signal can not be made.
    template <std::derived_from<BaseSignal> T, class... Data>
    void PostCommand(const Data&... data) const {
        const auto signal = InjectorFactory::GetInstance<T>();
        if (!signal) throw Base::NullError(Base::Format("The signal '{0}' can not be made.", Base::TypeOf<T>()));
        signal->Dispatch(data...);
    }

protected:
    static CommandTable& CommandDic();

private:
    std::shared_ptr<ICommandMapper> mSignalCommandMap;
    std::shared_ptr<IMapper> mMapper;
};

/// The default channel.
class CommandChannel : public BaseCommandChannel {
public:
    static std::shared_ptr<CommandChannel> GetInstance();

    /// Forgets the default channel, the command table and every singleton, and with them every mapping.
    static void Reset();
    /// The launcher calls this before it starts the play logic. It resets when a restart has brought another build,
    /// whose classes would otherwise be handed the old build's singletons of the same names.
    static void PrepareFor(Base::Type entry);
};

}  // namespace GameLogic
