#pragma once

#include <string>
#include <vector>

#include "game_logic/common/GameDefine.h"
#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Waits for a network.
class InitFlow final : public LauncherFlow {
public:
    /// The packages that the launcher initialises and updates, in order. The first is the default one.
    static inline std::vector<std::string> packages{GameDefine::PackageName};

private:
    void OnEnter() override;
};

}  // namespace GameLogic
