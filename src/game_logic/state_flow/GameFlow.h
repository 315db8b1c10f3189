#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Where the launcher rests while the play logic runs.
class GameFlow final : public LauncherFlow {
private:
    void OnEnter() override;
};

}  // namespace GameLogic
