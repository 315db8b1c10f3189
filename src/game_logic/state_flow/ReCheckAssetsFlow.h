#pragma once

#include "game_logic/state_flow/CheckAssetsFlow.h"

namespace GameLogic {

/// Repeats the check when the application regains focus. It shows no update dialog and downloads nothing: what it finds
/// goes to the play logic as a platform event.
class ReCheckAssetsFlow final : public CheckAssetsFlow {
private:
    void OnEnter() override;
    void HandleGameVersionForceUpdateNotNeedState(const UpdateMessageData& answer) override;
    void HandleGameVersionForceUpdateForceState(const UpdateMessageData& answer) override;
    void HandleGameVersionForceUpdateNormalState(const UpdateMessageData& answer) override;
};

}  // namespace GameLogic
