#include "game_logic/state_flow/StartFlow.h"

#include "game_logic/patch/UpdateManager.h"
#include "game_logic/patch/UpdateWindow.h"
#include "game_logic/singleton/SingletonManager.h"
#include "game_logic/state_flow/InitFlow.h"
#include "platform/engine/Console.h"

namespace GameLogic {

void StartFlow::OnEnter() {
    Engine::Console::Log("StartFlow");
    Start_Flow();
}

void StartFlow::Start_Flow() {
    SingletonManager::Init();
    UpdateManager::Instance()->Start();
    UpdateWindow::Instance()->Init();
    SwitchFlow<InitFlow>();
}

}  // namespace GameLogic
