#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/FrameworkManager.h"
#include "framework/net/INetChannel.h"
#include "framework/setting/ISettingManager.h"
#include "framework/timer/ITimerManager.h"
#include "game_logic/patch/UpdateMessageData.h"
#include "quorvel/Singleton.h"

namespace GameLogic {

/// Stored by its member's name.
enum class LoginType : std::int32_t { GUEST, GOOGLE, FACEBOOK, TWITTER, LINE, APPLE, EMAIL };
BOOST_DESCRIBE_ENUM(LoginType, GUEST, GOOGLE, FACEBOOK, TWITTER, LINE, APPLE, EMAIL)

/// The client's side of the login: its kind, its time-out, and what the play logic hands in. Needs the modules.
class LoginMgr final : public Singleton<LoginMgr> {
public:
    int Priority() const override { return 1001; }
    void ClearSelf() override;

    bool IsOnLine() const { return _loginStatus == Framework::Net::LoginStatus::OnLine; }
    Framework::Net::LoginStatus LoginStatus() const { return _loginStatus; }
    void SetLoginState(Framework::Net::LoginStatus loginStatus) { _loginStatus = loginStatus; }

    const std::optional<UpdateMessageData>& HttpData() const { return _httpData; }
    void SetHttpData(UpdateMessageData httpData, Framework::Net::LoginStatus onLine);
    /// Throws `Base::NullError` unless `HttpData` holds a login result.
    std::string GetNewToken() const;

    LoginType CurLoginType() const { return curLoginType; }
    /// A login begins: stores its kind, and gives it 30 seconds.
    void SetCurLoginType(LoginType loginType);
    void SettingLoginType() const;
    /// Loads the stored kind, when there is a valid one.
    void GetLoginType();

    bool IsLoginTimeOut() const { return mLoginTimeOut; }
    /// The SDK has answered.
    void LoginSuccess();

    /// As stored now.
    const std::string& Email();
    /// Stores the address when it differs from the one last read or written here, which starts empty.
    void SetEmail(const std::string& address);

private:
    void InitSelf() override;
    void OnLoginTimeOut() { mLoginTimeOut = true; }
    void RemoveTimeOut();

    Framework::ModuleRef<Framework::Setting::ISettingManager> settingManager;
    // The very module that gave out `m_timeOut`: after a restart, the same id is someone else's timer.
    Base::Ref<Framework::ITimerManager> timerManager;
    int m_timeOut = 0;
    bool mLoginTimeOut = false;
    std::optional<UpdateMessageData> _httpData;
    Framework::Net::LoginStatus _loginStatus = Framework::Net::LoginStatus::None;
    LoginType curLoginType = LoginType::GUEST;
    std::string email;
};

}  // namespace GameLogic
