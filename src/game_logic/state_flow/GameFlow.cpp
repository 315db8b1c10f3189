#include "game_logic/state_flow/GameFlow.h"

namespace GameLogic {

void GameFlow::OnEnter() {
    Log::Debug("GameFlow");
    Publish<UpdateEventDefine::OnEnterGameFlowEvent>();
}

}  // namespace GameLogic
