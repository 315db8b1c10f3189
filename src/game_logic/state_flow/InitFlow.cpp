#include "game_logic/state_flow/InitFlow.h"

#include "game_logic/patch/UpdateManager.h"
#include "game_logic/state_flow/CheckAssetsFlow.h"

namespace GameLogic {

void InitFlow::OnEnter() {
    Log::Debug("InitFlow");
    if (!UpdateManager::Instance()->CheckNoNetwork(true, Retry())) SwitchFlow<CheckAssetsFlow>();
}

}  // namespace GameLogic
