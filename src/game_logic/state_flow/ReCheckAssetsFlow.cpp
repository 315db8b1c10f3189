#include "game_logic/state_flow/ReCheckAssetsFlow.h"

#include "game_logic/manager/VersionMgr.h"
#include "game_logic/platform/PlatformEventDefine.h"
#include "game_logic/state_flow/GameFlow.h"

namespace GameLogic {

void ReCheckAssetsFlow::OnEnter() {
    Log::Debug("ReCheckAssetsFlow");
    CheckAssetsFlow::OnEnter();
}

void ReCheckAssetsFlow::HandleGameVersionForceUpdateNotNeedState(const UpdateMessageData& answer) {
    if (VersionMgr::CompareVersion(VersionMgr::CurrentVersion(), answer.data->minResourceVersion) >= 0) {
        SwitchFlow<GameFlow>();
    } else {
        Publish<PlatformEventDefine::OnReCheckAssetsResStateEvent>(answer);
    }
}

void ReCheckAssetsFlow::HandleGameVersionForceUpdateForceState(const UpdateMessageData& answer) {
    Publish<PlatformEventDefine::OnReCheckAssetsForceStateEvent>(answer);
}

void ReCheckAssetsFlow::HandleGameVersionForceUpdateNormalState(const UpdateMessageData& answer) {
    const auto goOn = [this, answer] { WithAnswer([&] { HandleGameVersionForceUpdateNotNeedState(answer); }); };
    Publish<PlatformEventDefine::OnReCheckAssetsNormalStateEvent>(answer, Base::Action(this, goOn));
}

}  // namespace GameLogic
