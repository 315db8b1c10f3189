/*
 * Hands out the signal mapper of a group's channel, and throws when there is no channel.
 */
#include "game_logic/command/BaseCommandGroup.h"

#include "game_logic/command/CommandChannel.h"

namespace GameLogic {

std::shared_ptr<ICommandMapper> BaseCommandGroup::SignalMapper() const {
    if (!mChannel) throw Base::NullError("The command group has no channel.");
    return mChannel->SignalMapper();
}

}  // namespace GameLogic
