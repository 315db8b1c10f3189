#include "game_logic/command/Command.h"

#include "game_logic/command/CommandChannel.h"

namespace GameLogic {

void Command::Release() {
    mIsRetained = false;
    // Unlike Base::Share, this also serves a command that no shared_ptr owns.
    const std::shared_ptr<ICommand> self(weak_from_this().lock(), this);
    if (const auto mapper = CMapper()) mapper->ReleaseCommand(self);
}

std::shared_ptr<ICommandMapper> Command::CMapper() const {
    return CommandChannel::GetInstance()->SignalMapper();
}

}  // namespace GameLogic
