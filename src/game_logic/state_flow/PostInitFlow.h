#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Warms up the game's shaders.
class PostInitFlow final : public LauncherFlow {
public:
    void NextFlow();

private:
    void OnEnter() override;
};

}  // namespace GameLogic
