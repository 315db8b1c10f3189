/*
 * Keeps the state of one login attempt and mirrors its kind and e-mail address in the settings.
 * `SetCurLoginType` starts the timer, and `LoginSuccess` or `ClearSelf` removes it; if neither
 * comes in time, `OnLoginTimeOut` sets the flag.
 */
#include "game_logic/login/LoginMgr.h"

#include "game_logic/common/GameDefine.h"

namespace GameLogic {

void LoginMgr::InitSelf() {
    GetLoginType();
}

void LoginMgr::ClearSelf() {
    Singleton::ClearSelf();
    // Must run before the module is let go, as it needs `timerManager` to remove the timer.
    RemoveTimeOut();
    timerManager = nullptr;
}

void LoginMgr::SetHttpData(UpdateMessageData httpData, Framework::Net::LoginStatus onLine) {
    _httpData = std::move(httpData);
    _loginStatus = onLine;
}

std::string LoginMgr::GetNewToken() const {
    if (!_httpData || !_httpData->data || !_httpData->data->loginResult) {
        throw Base::NullError("No login result has been handed in.");
    }
    return _httpData->data->loginResult->morviToken;
}

void LoginMgr::SetCurLoginType(LoginType loginType) {
    constexpr float TimeOutMilliseconds = 30000;
    // The old timer goes first, while `timerManager` is still the module that issued its id. The
    // next line may replace that module.
    RemoveTimeOut();
    timerManager = Framework::FrameworkManager::GetManager<Framework::ITimerManager>();
    m_timeOut = timerManager->CreateTimeout({this, &LoginMgr::OnLoginTimeOut}, TimeOutMilliseconds);
    curLoginType = loginType;
    SettingLoginType();
}

void LoginMgr::SettingLoginType() const {
    settingManager->SetString(GameDefine::UserInfo, "LoginType", Base::EnumName(curLoginType));
}

void LoginMgr::GetLoginType() {
    const auto stored = Base::ParseEnum<LoginType>(settingManager->GetString(GameDefine::UserInfo, "LoginType"));
    // A missing or unknown name leaves the current kind, which is `GUEST` at first.
    curLoginType = stored.value_or(curLoginType);
}

void LoginMgr::LoginSuccess() {
    RemoveTimeOut();
    mLoginTimeOut = false;
}

void LoginMgr::RemoveTimeOut() {
    if (timerManager) timerManager->RemoveTimer(m_timeOut);
}

const std::string& LoginMgr::Email() {
    email = settingManager->GetString(GameDefine::UserInfo, "EmailAddress");
    return email;
}

void LoginMgr::SetEmail(const std::string& address) {
    if (address == email) return;
    email = address;
    settingManager->SetString(GameDefine::UserInfo, "EmailAddress", email);
}

}  // namespace GameLogic
