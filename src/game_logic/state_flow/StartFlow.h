#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Sets up the singletons, the update manager and the loading window.
class StartFlow final : public LauncherFlow {
public:
    void Start_Flow();

private:
    void OnEnter() override;
};

}  // namespace GameLogic
