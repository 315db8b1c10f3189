#include "game_logic/state_flow/PostInitFlow.h"

#include "game_logic/loader/SVCLoader.h"
#include "game_logic/state_flow/InitCompleteFlow.h"

namespace GameLogic {

void PostInitFlow::OnEnter() {
    Log::Debug("PostInitFlow");
    Publish<UpdateEventDefine::PatchStatesChange>(Texts().k_1001014());
    Publish<UpdateEventDefine::PreloadAsstesEvent>();
    SVCLoader::Instance()->PreloadShader({this, &PostInitFlow::NextFlow});
}

void PostInitFlow::NextFlow() {
    SwitchFlow<InitCompleteFlow>();
}

}  // namespace GameLogic
