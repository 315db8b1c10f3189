#include "game_logic/common/App.h"

#include "game_logic/common/GameDefine.h"
#include "game_logic/common/UserInfo.h"
#include "game_logic/login/GMLoginData.h"
#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/patch/UpdateManager.h"
#include "platform/engine/Application.h"

namespace GameLogic {

std::string App::ServerUrl() {
    return GetServerUrlWithDefault(GameDefine::OnlineServerUrl());
}

std::string App::GetServerUrlWithDefault(const std::string& defaultUrl) {
    const auto& url = UpdateManager::Instance()->ServerURL();
    return url.empty() ? defaultUrl : url;
}

std::string App::DeviceId() {
    const auto data = GLDeviceMgr::Instance()->IsDebug() ? ReadUserInfo<GMLoginData>("GMLoginData") : std::nullopt;
    return data && data->DeviceId ? *data->DeviceId : Engine::Application::DeviceId();
}

}  // namespace GameLogic
