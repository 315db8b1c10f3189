#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "platform/android/Object.h"
#include "platform/android/ReviewManager.h"
#include "platform/engine/SceneObject.h"

namespace GameLogic {

/// The way to the maker's SDK. Requests go out as calls, and the answers, which arrive as messages to this object,
/// become the events of LoginEventDefine.h. No log line carries a token or an author code.
class EngineBridge final : public Engine::Component {
public:
    /// The bridge that woke last.
    static Base::Ref<EngineBridge> Instance();

    // Start-up.

    /// Asks for the debug flag and the two server addresses.
    void GetGameServerURL();
    /// Points the SDK at the login address of a pre-login answer.
    void OnServerUrlChanged(std::string_view url);
    void SetSDKLanguage(int language);
    void Restart();

    // Login. Each of the first four records its kind in `LoginMgr`.

    void LoginGuest();
    void LoginGoogle();
    void LoginEmail(const std::string& email, const std::string& code);
    /// Only records the kind.
    void LoginIos();
    void AutoLoginByToken(const std::string& token);
    /// Forgets the stored login result, without telling the SDK.
    void Logout();
    void OnKeyBack();

    void RequestEmailVerifyCode(const std::string& email);
    void CheckUerBindEmail(const std::string& userId, const std::string& userToken);
    void RequestBildEmailVerifyCode(const std::string& email);
    void BindEmailByCode(const std::string& email, const std::string& code, const std::string& userId,
                         const std::string& token);

    // The store.

    /// The store knows price, count and user itself, so those are not sent.
    void Pay(const std::string& productId, const std::string& productName, const std::string& orderId, float price,
             int count, std::int64_t userId);
    void GetProductList();
    /// The caller runs the routine.
    Base::Routine RequestReview();

    // Analytics.

    void GaSetUserId(const std::string& userId);
    void GaTrack(const std::string& eventId, const std::optional<std::map<std::string, std::string>>& map);
    void GaTrack(const std::string& eventId, const std::string& key, const std::string& value);
    void GaTrack(const std::string& eventId, const std::string& key, const std::string& value, const std::string& key1,
                 const std::string& value1);

    void CopyText(const std::string& text);
    std::string PasteText();

    // Accepted and ignored.

    void SetUserID(const std::string&) {}
    void LogMessage(const std::string&) {}
    void SetCustomBoolKey(const std::string&, bool) {}
    void SetCustomStringKey(const std::string&, const std::string&) {}
    void SetCustomIntKey(const std::string&, int) {}
    void SetCustomFloatKey(const std::string&, float) {}
    void SetPushUserId(const std::string&) {}

    // The SDK's answers. An event that comes before the event module exists is dropped.

    void SetIsDebug(const std::string& debugSymbol);
    /// Ends the entry object's SDK gate.
    void SetServerURL(const std::string& url);
    void SetSDKURL(const std::string& sdlUrl);
    void MessageFromAndroid(const std::string& message);
    /// `SDKLoginCallData`, or a failure code of fewer than 15 characters.
    void LoginResult(const std::string& resultData);
    void LoginFailed(const std::string& val);
    void LoginCancel(const std::string& val);
    void LogoutCallBack(const std::string& message);
    void SendEmailVerify(const std::string& val);
    void CheckUerBindEmail(const std::string& message);
    void SetBindCode(const std::string& message);
    void SetBindResult(const std::string& message);
    void PayCallBack(const std::string& message);
    void PayFailed(const std::string& message);
    void GetProductListCallBack(const std::string& message);

private:
    void OnWake() override;

    static bool NewSDKInit();
    void Publish(std::shared_ptr<Framework::Event::IEventArgs> e);
    void PublishNow(std::shared_ptr<Framework::Event::IEventArgs> e);

    Base::Ref<Engine::SceneObject> _gameEntry;
    Framework::ModuleRef<Framework::Event::IEventManager> eventManager;
    std::shared_ptr<Platform::Android::Object> androidBridge;
    std::shared_ptr<Platform::Android::Object> analyticsTracker;
    Platform::Android::ReviewManager _reviewManager;
    bool _isSDKInited = false;

    BOOST_DESCRIBE_CLASS(EngineBridge, (),
                         (Logout, OnKeyBack, SetIsDebug, SetServerURL, SetSDKURL, MessageFromAndroid, LoginResult,
                          LoginFailed, LoginCancel, LogoutCallBack, SendEmailVerify,
                          (void(const std::string&))CheckUerBindEmail, SetBindCode, SetBindResult, PayCallBack,
                          PayFailed, GetProductListCallBack),
                         (), (_gameEntry))
};

/// Has the SDK hide its splash view.
class OnGameStart final : public Engine::Component {
    void OnWake() override;
};

}  // namespace GameLogic
