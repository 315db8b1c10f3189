/*
 * Decides at start-up whether the player enters the game, downloads newer resources or is sent to
 * the store. `OnEnter` sends a pre-login request, and `OnAnswer` judges the application version
 * from the reply. Unless a store update is forced, `CheckAssetsDown` then opens the packages and
 * chooses the next flow. A failed request is repeated by a short timer, while one watchdog spans
 * the whole series of attempts. `isInOutSecond` tells whether such a series is under way, and
 * `mIsErrorShown` whether the error dialog is up.
 */
#include "game_logic/state_flow/CheckAssetsFlow.h"

#include "framework/utility/Json.h"
#include "game_logic/common/App.h"
#include "game_logic/common/Version.h"
#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/manager/StorageHelper.h"
#include "game_logic/manager/VersionMgr.h"
#include "game_logic/patch/UpdateManager.h"
#include "game_logic/patch/UpdateWindowTips.h"
#include "game_logic/platform/EngineBridge.h"
#include "game_logic/state_flow/InitFlow.h"
#include "game_logic/state_flow/PostInitFlow.h"
#include "game_logic/state_flow/UpdateAssetsFlow.h"
#include "platform/engine/Application.h"
#include "platform/packages/PackageSystem.h"
#include "platform/render/Host.h"

namespace GameLogic {
namespace {

using Platform::Packages::PackageSystem;

constexpr float RetryMilliseconds = 1000;
// Shorter than the request's own limit of 60 seconds, so a request that hangs is given up by the
// watchdog after 20.
constexpr float WatchdogMilliseconds = 20000;
constexpr float RequestSeconds = 60;
constexpr std::int64_t NeededMiB = 1024;

// The member names become the keys of the JSON body, so renaming one changes what the server
// receives.
struct PreLoginRequest {
    std::string deviceId;
    std::string terminal;
    std::string version;
    std::string type;
    std::string loginId;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(PreLoginRequest, (), (deviceId, terminal, version, type, loginId, token))

}  // namespace

std::string CheckAssetsFlow::CheckAssetsServerUrl() {
    return App::ServerUrl() + GameDefine::CheckAssetsUrlPostfix;
}

// Runs again for each retry through `OnTimeOut`, so every step here must bear repetition.
void CheckAssetsFlow::OnEnter() {
    Log::Debug("CheckAssetsFlow");
    if (CheckNetwork()) return;
    GLDeviceMgr::Instance()->Listen();
    UpdateManager::Instance()->GameBigVersionClear();
    if (CheckLocalUseinfo()) return;
    RequestAppInfo();
    UpdateManager::Instance()->AddUpdateHandler();
}

// Leaves nothing behind for the next entry. The watchdog's timer has to go in particular, because
// `OnOutSeconds` does not ask whether the flow is still running.
void CheckAssetsFlow::OnExit(bool) {
    tryedCount = 0;
    isInOutSecond = mIsErrorShown = false;
    RemoveTimer(timer);
    RemoveTimer(outSecond);
    AbandonRequest();
}

bool CheckAssetsFlow::CheckNetwork() {
    if (!UpdateManager::Instance()->CheckNoNetwork(true, Retry())) return false;
    // Without a network the series is over, so the next attempt gets a fresh watchdog.
    isInOutSecond = false;
    return true;
}

// True means that a request with the stored credentials is already on its way, and `OnEnter` must
// not send a second one.
bool CheckAssetsFlow::CheckLocalUseinfo() {
    const auto stored = UpdateManager::Instance()->GetLocalUseinfo();
    if (stored) Send(*stored);
    return stored.has_value();
}

void CheckAssetsFlow::RequestAppInfo() {
    // With no stored login, the type, id and token go out empty.
    Send({});
}

void CheckAssetsFlow::Send(const LoginResult& credentials) {
    // Filled by position, and all six members are strings, so a wrong order would still compile
    // and send values under the wrong keys.
    const PreLoginRequest request{App::DeviceId(),
                                  UpdateManager::Instance()->GetTerminal(),
                                  VersionMgr::CurrentVersion(),
                                  credentials.type,
                                  credentials.loginId,
                                  credentials.token};
    Log::Debug("deviceId is [{0}] !!!!!!!", request.deviceId);
    CheckAssets(Framework::Utility::Json::ToJson(request));
}

// Neither the body nor the answer is logged: both carry the login token.
Base::Task CheckAssetsFlow::CheckAssets(std::string body) {
    using namespace Framework::Http;
    // Gives up the previous request before a new one starts, so that two attempts do not run side
    // by side.
    AbandonRequest();
    OutSeconds();
    const auto url = CheckAssetsServerUrl();
    const auto request = mHttpManager->Request(
        url, HttpRequestParam::Create("POST", {}, std::move(body), HttpResponseType::Json, RequestSeconds));
    // Kept so that `OnExit`, the watchdog or the next attempt can end the request while this
    // routine waits.
    handle = request;
    Log::Debug(url);
    co_await request->Task();

    auto error = request->Error();
    std::optional<UpdateMessageData> answer;
    try {
        // Text that cannot be parsed becomes an ordinary error, and is retried like a lost
        // connection.
        if (error.empty()) answer = Framework::Utility::Json::ToObject<UpdateMessageData>(request->Text());
    } catch (const Framework::FrameworkException& failure) {
        error = failure.what();
    }
    // Only after the text has been read, since the answer belongs to the request.
    request->Release();

    if (!answer) co_return OnFailure(error.empty() ? "The pre-login answer is empty." : error);
    // Any parsed answer ends the watchdog, even one whose code reports an error.
    RemoveTimer(outSecond);
    // The retries go on behind the watchdog's dialog, which must not hide what this answer leads to.
    if (std::exchange(mIsErrorShown, false)) Publish<UpdateEventDefine::HideTips>();
    WithAnswer([&] { OnAnswer(*answer); });
}

void CheckAssetsFlow::OnAnswer(const UpdateMessageData& answer) {
    const auto manager = UpdateManager::Instance();
    manager->SetCheckData(answer);
    const auto& data = *answer.data;
    // Comes before the check of the code, so the server's log switch also takes effect from an
    // answer that reports an error. Debug builds ignore it.
    if (!GLDeviceMgr::Instance()->BuildDebug()) {
        Publish<UpdateEventDefine::CheckAssetsChangeIsDebugEvent>(data.debugLogSwitch);
    }
    // An error code from the server skips the timed retries and goes straight to the dialog.
    if (answer.code != 0) {
        isInOutSecond = true;
        return ShowConnectionError(Retry());
    }

    // The SDK gets its address before the versions are compared, so this happens even when a store
    // update is about to be demanded.
    EngineBridge::Instance()->OnServerUrlChanged(data.loginUrl);
    manager->LoginUrl = data.loginUrl;
    manager->LoginResult = data.loginResult;
    HandleGameVersionForceUpdateState(
        manager->GameVersionForceUpdate(Engine::Application::Version(), data.minVersion, data.latestVersion), answer);
}

// An `std::invalid_argument` from a step ends in the retry dialog instead of escaping into the
// routine. Other exceptions pass through.
void CheckAssetsFlow::WithAnswer(const Base::Action& step) {
    try {
        step();
    } catch (const std::invalid_argument& error) {
        Log::Error(error.what());
        ShowConnectionError(Retry());
    }
}

void CheckAssetsFlow::OnFailure(const std::string& error) {
    // Makes the coming attempts keep the watchdog that is already running. If the first request
    // fails at once, the second starts a second later, but the limit stays at 20 seconds from the
    // first.
    isInOutSecond = true;
    RemoveTimer(timer);
    timer = _timerManager->CreateTimeout({this, &CheckAssetsFlow::OnTimeOut}, RetryMilliseconds);
    Log::Error(error);
}

void CheckAssetsFlow::OutSeconds() {
    if (isInOutSecond) return;
    RemoveTimer(outSecond);
    outSecond = _timerManager->CreateTimeout({this, &CheckAssetsFlow::OnOutSeconds}, WatchdogMilliseconds);
}

void CheckAssetsFlow::OnOutSeconds() {
    RemoveTimer(outSecond);
    AbandonRequest();
    // Confirming goes through `OnTimeOut`, so it counts as one more attempt and also cancels a
    // retry that is still pending.
    ShowConnectionError({this, &CheckAssetsFlow::OnTimeOut});
}

void CheckAssetsFlow::OnTimeOut() {
    RemoveTimer(timer);
    if (!IsRunning()) return;
    Log::Error("重试第{0}次", ++tryedCount);
    // With a `retry_count` of 3, the first two calls start a new attempt. The third resets the
    // counter and shows the dialog.
    if (tryedCount < retry_count) return OnEnter();
    tryedCount = 0;
    ShowConnectionError(Retry());
}

void CheckAssetsFlow::AbandonRequest() {
    if (handle) handle->Release();
}

// Takes the field by reference and leaves -1 in it, the mark for no timer, so removing twice does
// no harm.
void CheckAssetsFlow::RemoveTimer(int& id) {
    if (_timerManager && id != -1) _timerManager->RemoveTimer(id);
    id = -1;
}

void CheckAssetsFlow::ShowConnectionError(Base::Action retry) {
    mIsErrorShown = true;
    const auto confirm = [this, retry = std::move(retry)] {
        // A new series of attempts, with a watchdog of its own.
        mIsErrorShown = isInOutSecond = false;
        // Runs after the flags are cleared, because the new attempt reads `isInOutSecond` to
        // decide whether to start a watchdog.
        retry();
    };
    UpdateWindowTips::StaticShowTip(UpdateWindowTips::RetryOrQuit(Texts().k_1001009(), {this, confirm}));
}

void CheckAssetsFlow::HandleGameVersionForceUpdateState(GameUpdateState state, const UpdateMessageData& answer) {
    switch (state) {
        case GameUpdateState::Force: return HandleGameVersionForceUpdateForceState(answer);
        case GameUpdateState::Normal: return HandleGameVersionForceUpdateNormalState(answer);
        case GameUpdateState::NotNeed: return HandleGameVersionForceUpdateNotNeedState(answer);
    }
}

void CheckAssetsFlow::HandleGameVersionForceUpdateNotNeedState(const UpdateMessageData&) {
    CheckAssetsDown();
}

void CheckAssetsFlow::HandleGameVersionForceUpdateForceState(const UpdateMessageData& answer) {
    ShowStoreDialog(answer, Texts().k_1001004(), UpdateWindowTips::QuitAction());
}

void CheckAssetsFlow::HandleGameVersionForceUpdateNormalState(const UpdateMessageData& answer) {
    // The version is copied, since the answer may be gone by the time the player presses the
    // button. Skipping records it and goes on to the resources.
    const auto skip = [this, version = answer.data->latestVersion.value_or("")] {
        UpdateManager::Instance()->SetSkipVersions(version);
        CheckAssetsDown();
    };
    ShowStoreDialog(answer, Texts().k_1001016(), {this, skip});
}

void CheckAssetsFlow::ShowStoreDialog(const UpdateMessageData& answer, std::string cancelText, Base::Action cancel) {
    // It comes up again, so that a player who returns from the store without updating still has a choice.
    const auto confirm = [=, this] {
        if (!answer.data->appStoreUrl.empty()) Engine::Host::OpenUrl(answer.data->appStoreUrl);
        ShowStoreDialog(answer, cancelText, cancel);
    };
    UpdateWindowTips::StaticShowTip({.Type = TipsType::TwoBtn,
                                     .Title = Texts().k_1001007(),
                                     .Content = Texts().k_1001002(),
                                     .ConfirmText = Texts().k_1001015(),
                                     .CancelAText = std::move(cancelText),
                                     .ConfirmAction = {this, confirm},
                                     .CancelAction = std::move(cancel)});
}

Base::Task CheckAssetsFlow::CheckAssetsDown() {
    const auto manager = UpdateManager::Instance();
    std::optional<bool> isOutdated;
    WithAnswer(
        [&] { isOutdated = VersionMgr::CompareVersion(VersionMgr::CurrentVersion(), manager->CdnVersion()) < 0; });
    // Still empty when a version could not be compared. `WithAnswer` has then shown the dialog,
    // whose retry takes over.
    if (!isOutdated) co_return;
    // Set before the packages are opened, and only when the CDN is ahead: 1.0.3 against 1.0.4 sets
    // it, equal versions do not.
    if (*isOutdated) mAssetManager->SetHostServerUrl(manager->GetHostServerURL());

    manager->PackageVersions.clear();
    const auto packages = InitFlow::packages;
    for (const auto& name : packages) {
        const auto operation = mAssetManager->InitPackage(name);
        // Packages open one after another, and the first failure leaves the rest unopened.
        co_await operation->Task();
        if (!operation->Error().empty()) {
            Log::Error(operation->Error());
            co_return Publish<UpdateEventDefine::InitializeFailed>();
        }
        // Only the first package supplies the recorded version and becomes the default; the others
        // are just opened.
        if (name != packages.front()) continue;
        manager->SetPackageVersion(manager->PackageVersions[name] = operation->PackageVersion());
        Log::Debug("operation.PackageVersion     {0}", operation->PackageVersion());
        PackageSystem::SetDefault(*PackageSystem::Get(name));
    }

    if (!*isOutdated) co_return SwitchFlow<PostInitFlow>();
    // An interrupted update leaves its manifest in force. To record that version would be to never finish it.
    const bool isBehind = Version::TryParse(manager->PackageVersion()) < Version::TryParse(manager->CdnVersion());
    // A package at 1.0.3 with the CDN at 1.0.4 is behind, and 1.0.3 is recorded if the application
    // version differs. A package already at 1.0.4 records nothing.
    if (isBehind && !manager->IsSameAppVersion()) manager->SetCurrentCacheVersion(manager->PackageVersion());
    GoUpdate();
}

void CheckAssetsFlow::GoUpdate() {
    // Checked before the update is announced, so too little space starts nothing: 1023 MiB leads
    // to a dialog that can only quit, 1024 goes on.
    if (StorageHelper::Instance()->GetAvailableStorageSpace() < NeededMiB) {
        return UpdateWindowTips::StaticShowTip({.Type = TipsType::OneCancelBtn,
                                                .Content = Texts().k_1001021(),
                                                .CancelAction = UpdateWindowTips::QuitAction()});
    }
    Log::Debug("进入热更流程");
    Publish<UpdateEventDefine::BeginUpdateEvent>();
    SwitchFlow<UpdateAssetsFlow>();
}

}  // namespace GameLogic
