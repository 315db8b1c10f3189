#pragma once

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Asks the CDN for the version of each package.
class UpdateAssetsFlow final : public LauncherFlow {
public:
    Base::Task UpdateAssets();

private:
    void OnEnter() override;
};

}  // namespace GameLogic
