/*
 * Connects the game to the Android SDK through Java objects, and hands the SDK's replies to the
 * rest of the game as events. On waking it creates those objects and asks for the addresses.
 * Except in two versions, the SDK is then only prepared, and `InitSDK` follows when
 * `OnServerUrlChanged` receives the login address. Login calls return nothing: their outcome comes
 * later through `LoginResult`, `LoginFailed` or `LoginCancel`. Requests that go through
 * `androidBridge` or `analyticsTracker` need `OnWake` to have run first.
 */
#include "game_logic/platform/EngineBridge.h"

#include "base/Text.h"
#include "framework/log/Log.h"
#include "framework/utility/Json.h"
#include "game_logic/login/LoginEventDefine.h"
#include "game_logic/login/LoginMgr.h"
#include "game_logic/manager/VersionMgr.h"
#include "game_logic/patch/UpdateManager.h"
#include "game_logic/platform/SdkRecords.h"
#include "platform/engine/Application.h"
#include "platform/render/Host.h"

namespace GameLogic {
namespace {

using AndroidObject = Platform::Android::Object;
using Framework::Log;

constexpr std::string_view BridgeClass = "com.example.zovsdk.AndroidBridge";

Base::Ref<EngineBridge> sInstance;

// Callers run this before they call the SDK, so the kind of login is already recorded when an
// answer arrives.
void BeginLogin(LoginType loginType, std::string_view operation) {
    LoginMgr::Instance()->SetCurLoginType(loginType);
    Log::Debug("========================================");
    Log::Debug("EngineBridge  {0} ==========***", operation);
}

}  // namespace

Base::Ref<EngineBridge> EngineBridge::Instance() {
    return sInstance;
}

void EngineBridge::OnWake() {
    Log::Debug("EngineBridge awake");
    Engine::Host::SetScreenSleepAllowed(false);
    sInstance = this;
    // Nearly every request below goes through this object, so it has to exist before anything else
    // calls the bridge.
    androidBridge = AndroidObject::Create(BridgeClass);
    analyticsTracker = AndroidObject::Create("com.example.zovsdk.AnalyticsTracker");
    GetGameServerURL();
    // `PreInitSDK` only prepares the SDK, because the address that `InitSDK` needs is not known
    // yet. For the two versions that start by themselves the flag is set at once, and a later
    // address is merely passed on.
    if (NewSDKInit()) {
        androidBridge->Call("PreInitSDK");
    } else {
        _isSDKInited = true;
    }
}

// These two releases came with an SDK that starts by itself.
bool EngineBridge::NewSDKInit() {
    // Only these exact versions are excluded: 1.0.24 and 1.0.26 both take the route with
    // `PreInitSDK` and `InitSDK`.
    const auto& version = Engine::Application::Version();
    return VersionMgr::CompareVersion(version, "0.0.5") != 0 && VersionMgr::CompareVersion(version, "1.0.25") != 0;
}

void EngineBridge::GetGameServerURL() {
    const auto bridge = AndroidObject::Create("com.example.zovsdk.ServerURLBridge");
    for (const char* method : {"GetIsDebug", "GetServerURL", "GetSDKServerURL"}) bridge->Call(method);
}

// The state left by `OnWake` picks the call. Version 1.0.25 has the flag set and sends
// `SetSDKServerURL`, while 1.0.26 sends `InitSDK` with the same address. A blank address is logged
// and nothing reaches the SDK, which then stays uninitialised on the second route.
void EngineBridge::OnServerUrlChanged(std::string_view url) {
    url = Base::Trim(url);
    if (url.empty()) return Log::Error("Fail to init sdk because url is empty");
    if (_isSDKInited) {
        androidBridge->Call("SetSDKServerURL", {url});
    } else if (NewSDKInit()) {
        androidBridge->Call("InitSDK", {url});
    }
}

void EngineBridge::SetSDKLanguage(int language) {
    androidBridge->Call("SetSDKLanguage", {language});
}

void EngineBridge::Restart() {
    androidBridge->Call("DoRestart", {200});
}

// Three steps in a fixed order: the kind goes to `LoginMgr`, `LogoutString` goes out with the tag
// for this kind, and the login call comes last. `LoginGoogle` follows the same pattern with its
// own tag.
void EngineBridge::LoginGuest() {
    BeginLogin(LoginType::GUEST, "LoginGuest");
    androidBridge->Call("LogoutString", {"hwGuest"});
    androidBridge->Call("LoginGuest");
    Log::Debug("EngineBridge  LoginGuest ==========***");
}

void EngineBridge::LoginGoogle() {
    BeginLogin(LoginType::GOOGLE, "LoginGoogle");
    androidBridge->Call("LogoutString", {"hwGoogle"});
    androidBridge->Call("LoginGoogle");
}

// Unlike the guest and Google logins, this one sends no `LogoutString` first.
void EngineBridge::LoginEmail(const std::string& email, const std::string& code) {
    LoginMgr::Instance()->SetCurLoginType(LoginType::EMAIL);
    androidBridge->Call("LoginEmail", {email, code});
}

void EngineBridge::LoginIos() {
    BeginLogin(LoginType::APPLE, "LoginIos");
    Log::Error("切换 ios 平台，并且打包才能测试登录");
}

// An empty token is only logged. No `LoginFailed` event follows, so a caller that waits for an
// outcome has to check the token itself. The kind of login is left as it was.
void EngineBridge::AutoLoginByToken(const std::string& token) {
    if (token.empty()) return Log::Error("自动登录失败");
    androidBridge->Call("LoginByToken", {token});
}

void EngineBridge::Logout() {
    // Cleared before the event goes out, so a listener that looks for the stored result no longer
    // finds it.
    UpdateManager::Instance()->ClearLoginResult();
    PublishNow(LoginEventDefine::LogoutCallback::Create());
}

void EngineBridge::OnKeyBack() {
    PublishNow(LoginEventDefine::OnKeyBack::Create());
}

void EngineBridge::RequestEmailVerifyCode(const std::string& email) {
    androidBridge->Call("RequestEmailVerifyCode", {email});
}

// The overload with two arguments asks the SDK. The one with a single argument receives the reply,
// and the class description picks it by its signature.
void EngineBridge::CheckUerBindEmail(const std::string& userId, const std::string& userToken) {
    androidBridge->Call("CheckUerBindEmail", {userId, userToken});
}

void EngineBridge::RequestBildEmailVerifyCode(const std::string& email) {
    androidBridge->Call("RequestBildEmailVerifyCode", {email});
}

void EngineBridge::BindEmailByCode(const std::string& email, const std::string& code, const std::string& userId,
                                   const std::string& token) {
    androidBridge->Call("BindEmailByCode", {email, code, userId, token});
}

void EngineBridge::Pay(const std::string& productId, const std::string& productName, const std::string& orderId, float,
                       int, std::int64_t) {
    Log::Debug("EngineBridge  GooglePay ==========***");
    // Makes a Java object of its own, as `GetProductList` does, so neither depends on
    // `androidBridge`, nor sees anything kept in that object's instance fields.
    AndroidObject::Create(BridgeClass)->Call("GooglePay", {productId, productName, orderId});
}

void EngineBridge::GetProductList() {
    Log::Debug("EngineBridge  GetProductList ==========***");
    AndroidObject::Create(BridgeClass)->Call("ProductList");
}

// Runs in two waits, first for the review information and then for the dialog that uses it.
// `Error` and `Result` mean something only after the matching `co_yield`. Failures go to the log
// alone, so to the caller a failed run ends just like a successful one.
Base::Routine EngineBridge::RequestReview() {
    const auto request = _reviewManager.RequestReviewFlow();
    co_yield request;
    if (!request->Error().empty()) {
        Log::Error("android failed to call RequestReviewFlow because of {0}.", request->Error());
        co_return;
    }
    // A request can end without an error and still bring nothing to launch with.
    if (request->Result().empty()) {
        Log::Error("android failed to call requestFlowOperation.GetResult.");
        co_return;
    }
    const auto launch = _reviewManager.LaunchReviewFlow(request->Result());
    co_yield launch;
    if (!launch->Error().empty()) {
        Log::Error("android failed to call LaunchReviewFlow.GetResult because of {0}.", launch->Error());
    }
}

void EngineBridge::GaSetUserId(const std::string& userId) {
    analyticsTracker->Call("SetUserId", {userId});
}

// A missing map and an empty one differ: without a map no event is sent, while an empty map still
// sends the event with an empty `HashMap`.
void EngineBridge::GaTrack(const std::string& eventId, const std::optional<std::map<std::string, std::string>>& map) {
    Log::Debug("=======>>  Ga Track");
    if (!map) return;
    const auto hashMap = AndroidObject::Create("java.util.HashMap");
    for (const auto& [key, value] : *map) {
        Log::Debug("map ==>> key = {0},  value = {1}", key, value);
        // `HashMap.put` takes objects, so each key and value is turned into a Java string first.
        hashMap->Call("put", {AndroidObject::Create("java.lang.String", {key}),
                              AndroidObject::Create("java.lang.String", {value})});
    }
    analyticsTracker->Call("Track", {eventId, hashMap});
}

void EngineBridge::GaTrack(const std::string& eventId, const std::string& key, const std::string& value) {
    Log::Debug("=======>>  Ga Track = {0}    {1}", key, value);
    analyticsTracker->Call("Track", {eventId, key, value});
}

void EngineBridge::GaTrack(const std::string& eventId, const std::string& key, const std::string& value,
                           const std::string& key1, const std::string& value1) {
    Log::Debug("=======>>  Ga Track = {0}    {1}    {2}    {3}", key, value, key1, value1);
    analyticsTracker->Call("Track", {eventId, key, value, key1, value1});
}

void EngineBridge::CopyText(const std::string& text) {
    Engine::Host::SetClipboardText(text);
    Log::Debug("Text copied to clipboard: {0}", text);
}

std::string EngineBridge::PasteText() {
    return Engine::Host::ClipboardText();
}

// The text is passed on unchanged; nothing here interprets it.
void EngineBridge::SetIsDebug(const std::string& debugSymbol) {
    UpdateManager::Instance()->SetIsRelease(debugSymbol);
}

void EngineBridge::SetServerURL(const std::string& url) {
    try {
        Log::Debug("获取地址URL{0}", url);
        // Stored before the entry object is told, so that the address is in place when it
        // proceeds. If storing throws, the message is skipped and the entry object goes on
        // waiting.
        UpdateManager::Instance()->SetServerURL(url);
        _gameEntry->Send("OnSDKInitFinish");
    } catch (const std::exception& error) {
        Log::Debug("获取地址URL{0}", url);
        Log::Error(error.what());
    }
}

void EngineBridge::SetSDKURL(const std::string& sdlUrl) {
    UpdateManager::Instance()->SetSDKURL(sdlUrl);
}

void EngineBridge::MessageFromAndroid(const std::string& message) {
    Log::Debug("Message from Android: {0}", message);
}

void EngineBridge::LoginResult(const std::string& resultData) {
    constexpr std::size_t ShortestRecord = 15;
    try {
        const auto login = LoginMgr::Instance();
        login->LoginSuccess();
        Log::Debug("LoginResult 1 ======>>>>> ");
        // Length tells a failure code from a record: "-2" has 2 characters, fewer than 15, and
        // goes out whole as a failure. Text of 15 characters or more is parsed as JSON.
        if (Base::CountCharacters(resultData) < ShortestRecord) return LoginFailed(resultData);

        const auto data = Framework::Utility::Json::ToObject<SDKLoginCallData>(resultData);
        if (!data) return;
        // A record without `result` makes `value()` throw, which ends in the handler below, and no
        // login event is published.
        const auto& result = data->result.value();
        Log::Debug("role_user_type = {0}, userId = {1}", result.role_user_type, result.userId);
        Publish(LoginEventDefine::ToLoginEvent::Create(result.role_user_type, result.userId, result.authorCode,
                                                       result.token));
        Publish(LoginEventDefine::CloseMailPanel::Create());
    } catch (const std::exception&) {
        // Keep this line fixed. The text of an exception might quote the record, which holds the
        // token.
        Log::Error("LoginResult 2 ======>>>>> ");
    }
}

void EngineBridge::LoginFailed(const std::string& val) {
    PublishNow(LoginEventDefine::LoginFailed::Create(val));
}

// A cancel becomes a failure with the code "-2", so listeners need only one event for both. The
// SDK's own text is dropped.
void EngineBridge::LoginCancel(const std::string&) {
    LoginFailed("-2");
}

// Raises the same event as `Logout`, so listeners cannot tell which side began it.
void EngineBridge::LogoutCallBack(const std::string&) {
    PublishNow(LoginEventDefine::LogoutCallback::Create());
}

// This reply and the three e-mail replies after it go on as raw text, and their listeners do the
// parsing.
void EngineBridge::SendEmailVerify(const std::string& val) {
    Publish(LoginEventDefine::EmailVerifyResult::Create(val));
}

void EngineBridge::CheckUerBindEmail(const std::string& message) {
    Publish(LoginEventDefine::GameCheckEmailBind::Create(message));
}

void EngineBridge::SetBindCode(const std::string& message) {
    Publish(LoginEventDefine::RequestBildEmailVerifyCode::Create(message));
}

void EngineBridge::SetBindResult(const std::string& message) {
    Publish(LoginEventDefine::BindEmailByCode::Create(message));
}

// The three store replies are likewise forwarded unparsed, each as an event of its own.
void EngineBridge::PayCallBack(const std::string& message) {
    Log::Debug("==>> PayCallBack : {0}", message);
    Publish(PayEventDefine::PayResultEvent::Create(message));
}

void EngineBridge::PayFailed(const std::string& message) {
    Log::Debug("==>> PayFailed : {0}", message);
    Publish(PayEventDefine::PayFailedEvent::Create(message));
}

void EngineBridge::GetProductListCallBack(const std::string& message) {
    Log::Debug("GetProductListCallBack  Message ==>{0}", message);
    Publish(PayEventDefine::PayProductListEvent::Create(message));
}

// Carries the login record, e-mail and store replies. Failed logins, logouts and the back key use
// `PublishNow` instead. Both name the bridge as the sender.
void EngineBridge::Publish(std::shared_ptr<Framework::Event::IEventArgs> e) {
    if (eventManager) eventManager->Publish(this, std::move(e));
}

void EngineBridge::PublishNow(std::shared_ptr<Framework::Event::IEventArgs> e) {
    if (eventManager) eventManager->PublishNow(this, std::move(e));
}

// Works without an `EngineBridge`, because it creates its own Java object.
void OnGameStart::OnWake() {
    AndroidObject::Create(BridgeClass)->Call("hideSplashView");
}

}  // namespace GameLogic
