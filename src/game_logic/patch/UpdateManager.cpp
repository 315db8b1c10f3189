/*
 * Holds what the launcher knows of servers and versions, and decides whether the client must, may
 * or need not update. `Start` subscribes to the player's retry requests, which
 * `OnHandleEventMessage` turns into flow switches until `DestroyInstance` unsubscribes. The
 * pre-login answer enters through `SetCheckData` and then steers the CDN path and the version
 * checks. The version reached is kept in a file, and skipped versions in the settings. While the
 * update handler is registered, the network is checked at intervals.
 */
#include "game_logic/patch/UpdateManager.h"

#include <algorithm>
#include <array>

#include "base/Files.h"
#include "base/Text.h"
#include "game_logic/common/UserInfo.h"
#include "game_logic/common/Version.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/patch/UpdateWindowTips.h"
#include "game_logic/state_flow/DownloadFilesFlow.h"
#include "game_logic/state_flow/InitFlow.h"
#include "game_logic/state_flow/UpdateAssetsFlow.h"
#include "game_logic/state_flow/UpdateManifestFlow.h"
#include "game_logic/ticker/Ticker.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Preferences.h"

namespace GameLogic {
namespace {

using Framework::Log;

// Constant initialisation makes this null before any dynamic initialiser runs, so `Instance` finds
// it in a defined state even that early.
constinit std::shared_ptr<UpdateManager> sInstance;

struct Retry {
    int eventId;
    Base::Type flow;
};

// The one table behind subscribing, dispatching and unsubscribing, so a new retry request needs
// just a row here and a larger array size. Two requests lead to the same download flow.
std::array<Retry, 5> Retries() {
    using namespace UserEventDefine;
    return {{{UserTryInitialize::EventId(), Base::TypeOf<InitFlow>()},
             {UserBeginDownloadWebFiles::EventId(), Base::TypeOf<DownloadFilesFlow>()},
             {UserTryUpdatePackageVersion::EventId(), Base::TypeOf<UpdateAssetsFlow>()},
             {UserTryUpdatePatchManifest::EventId(), Base::TypeOf<UpdateManifestFlow>()},
             {UserTryDownloadWebFiles::EventId(), Base::TypeOf<DownloadFilesFlow>()}}};
}

std::shared_ptr<Framework::Setting::ISettingManager> Settings() {
    return Framework::FrameworkManager::CreateManager<Framework::Setting::ISettingManager>();
}

std::filesystem::path VersionFilePath() {
    return Engine::Application::DataPath() / "version.txt";
}

}  // namespace

std::shared_ptr<UpdateManager> UpdateManager::Instance() {
    if (!sInstance) {
        sInstance = std::make_shared<UpdateManager>();
        sInstance->hostCDN = GameDefine::CDNUrl();
    }
    return sInstance;
}

void UpdateManager::DestroyInstance() {
    // The local pointer keeps the object alive while it unsubscribes. `sInstance` is already null,
    // so a later `Instance` call makes a new object.
    const auto instance = std::move(sInstance);
    if (!instance || !instance->mEventManager) return;
    for (const auto& retry : Retries()) {
        instance->mEventManager->Unsubscribe(retry.eventId, {instance.get(), &UpdateManager::OnHandleEventMessage});
    }
}

// Unlike `GLDeviceMgr::Listen`, this does not look for an earlier subscription. It also loads the
// skipped versions, which `GameVersionForceUpdate` and `SetSkipVersions` rely on.
void UpdateManager::Start() {
    for (const auto& retry : Retries()) {
        mEventManager->Subscribe(retry.eventId, {this, &UpdateManager::OnHandleEventMessage});
    }
    GetSkipVersions();
}

void UpdateManager::OnHandleEventMessage(const Base::Any& sender, Framework::Event::IEventArgs& args) {
    Engine::Console::Error(sender.ToString());
    for (const auto& retry : Retries()) {
        if (retry.eventId != args.Id()) continue;
        Engine::Console::Log(std::string(args.GetType().Name()));
        return flowManager->SwitchFlow(retry.flow);
    }
}

// Returns true when there is no network. A dialog appears only if `isShowTips` is set.
bool UpdateManager::CheckNoNetwork(bool isShowTips, Base::Action action) {
    if (Engine::Application::Reachability() != Engine::Reachability::None) return false;
    if (!isShowTips) return true;
    // With no action given and `_downLoadFiled` set during the download flow, retrying publishes
    // the download's failure again, with empty texts for the download as a whole.
    if (!action && _downLoadFiled && std::dynamic_pointer_cast<DownloadFilesFlow>(flowManager->CurrentFlow())) {
        action = {this,
                  [this] { mEventManager->Publish(this, UpdateEventDefine::WebFileDownloadFailed::Create("", "")); }};
    }
    auto request = UpdateWindowTips::RetryOrQuit(LocalizationDefine::GetInstance().k_1001008(), action);
    // Decided after the step above, so a dialog that can repeat the failure is no reminder.
    // `action` must not be moved from before this line.
    request.IsReminder = !action;
    UpdateWindowTips::StaticShowTip(std::move(request));
    return true;
}

void UpdateManager::AddUpdateHandler() {
    Ticker::Instance()->AddUpdateHandler({this, &UpdateManager::OnUpdate});
}

void UpdateManager::RemoveUpdateHandler() {
    // The handler is built from the same object and method as in `AddUpdateHandler`, which is how
    // the ticker can match it.
    Ticker::Instance()->RemoveUpdateHandler({this, &UpdateManager::OnUpdate});
    _checkInterval = 0;
}

// Checks once the sum of the deltas passes 1 and then starts from 0. With steps of 0.4 the third
// call checks at 1.2, and the extra 0.2 is dropped.
void UpdateManager::OnUpdate(double, double unscaledDelta) {
    _checkInterval += unscaledDelta;
    if (_checkInterval <= 1) return;
    _checkInterval = 0;
    CheckNoNetwork(true);
}

// Drops whatever stands before the first "http". A text without it leaves the earlier address in
// place.
void UpdateManager::SetServerURL(std::string_view url) {
    const auto start = url.find("http");
    if (start == std::string_view::npos) return;
    serverUrl = url.substr(start);
    Log::Debug("当前服务器地址：{0}", serverUrl);
}

void UpdateManager::SetSDKURL(std::string_view url) {
    sdkUrl = url;
    Log::Debug("当前sdk服务器地址：{0}", sdkUrl);
}

// "0" means release and any other text debug. An empty one keeps the current value.
void UpdateManager::SetIsRelease(std::string_view symbol) {
    if (!symbol.empty()) isRelease = symbol == "0";
}

std::string UpdateManager::GetHostServerURL() const {
    const auto version = _checkData ? CdnVersion() : Engine::Application::Version();
    const auto branch = hostCDN + (isRelease ? "release" : "debug");
    switch (Engine::Application::Platform()) {
        case Engine::TargetPlatform::Android: return branch + "/and/v" + version;
        case Engine::TargetPlatform::IOS: return branch + "/ios/v" + version;
        case Engine::TargetPlatform::WebGL: return branch + "/WebGL/v" + version;
        default: return hostCDN + "CDN/PC/v" + version;
    }
}

void UpdateManager::SetCheckData(const UpdateMessageData& answer) {
    // Refused before anything is stored, so an earlier answer survives. `CdnVersion` and
    // `IsSameAppVersion` count on this when they read `data` without a test.
    if (!answer.data) throw std::invalid_argument("The pre-login answer has no data.");
    SetStopServer({.start = answer.data->stopStartTime, .end = answer.data->stopEndTime}, answer.data->stop);
    _checkData = answer;
}

std::string UpdateManager::CdnVersion() const {
    auto version = _checkData ? _checkData->data->cdnVersion : "";
    // Called for its exception alone; the parsed value is dropped.
    Version::Parse(version, "Invalid version format cdnVersion:");
    return version;
}

void UpdateManager::SetStopServer(GameLogic::StopInfo info, bool stopServer) {
    _stopInfo = std::move(info);
    _closeServer = stopServer;
}

// With a minimum of 1.2.0 and a maximum of 1.3.0, 1.1.9 gives `Force`, 1.2.3 gives `Normal` and
// 1.3.0 gives `NotNeed`. A missing bound, or the GM version, asks for no update.
GameUpdateState UpdateManager::GameVersionForceUpdate(std::string_view now, const std::optional<std::string>& min,
                                                      const std::optional<std::string>& max) const {
    if (!min || !max || now == GameDefine::GM_Version) return GameUpdateState::NotNeed;
    const auto nowV = Version::Parse(now, "Invalid version format nowVersion:");
    const auto minV = Version::Parse(*min, "Invalid version format minVersion:");
    const auto maxV = Version::Parse(*max, "Invalid version format maxVersion:");
    if (nowV.parts.size() != minV.parts.size() || nowV.parts.size() > maxV.parts.size()) return GameUpdateState::Force;
    Log::Debug("nowV is {0}, minV is {1}, maxV is {2}", nowV, minV, maxV);

    // The minimum comes first, so that skipping an update never gets past a required one.
    if (nowV < minV) return GameUpdateState::Force;
    // Skips are matched as text against the maximum, so a new maximum is offered again.
    const bool isSkipped = std::ranges::count(_skipVersion.skipVersions, *max) > 0;
    return nowV < maxV && !isSkipped ? GameUpdateState::Normal : GameUpdateState::NotNeed;
}

// Empty when the file holds no valid version, which sends `VersionMgr` to the version shipped in
// the client.
std::string UpdateManager::GetCurrentCacheVersion() const {
    try {
        const std::string version(Base::Trim(Base::ReadTextFile(VersionFilePath())));
        return Version::TryParse(version) ? version : "";
    } catch (const std::system_error&) {
        // A failed read leaves an empty file behind, so this const getter may write to disk.
        WriteUpdateVersion({});
        return {};
    }
}

void UpdateManager::SetCurrentCacheVersion(std::string_view version) const {
    WriteUpdateVersion(Base::Trim(version));
}

void UpdateManager::WriteUpdateVersion(std::string_view version) const {
    try {
        Base::WriteFileAtomically(VersionFilePath(), Base::AsBytes(version));
    } catch (const std::system_error& error) {
        // This start can go on; the next one only asks the CDN again.
        Log::Error("The version cache could not be written: {0}", error);
    }
}

void UpdateManager::GameBigVersionClear() const {
    constexpr std::size_t ApplicationParts = 3;
    auto cached = Version::TryParse(GetCurrentCacheVersion());
    if (!cached || cached->parts.size() < ApplicationParts) return;
    cached->parts.resize(ApplicationParts);
    if (Version::TryParse(Engine::Application::Version()) > cached) SetCurrentCacheVersion({});
}

bool UpdateManager::IsSameAppVersion() const {
    const auto& version = _checkData.value().data->cdnVersion;
    return Engine::Application::Version() == version.substr(0, version.rfind('.'));
}

void UpdateManager::SetAssetTags(std::string_view tags) {
    const auto parts = Base::Split(tags, ';');
    AssetTags = std::vector<std::string>(parts.begin(), parts.end());
}

// Reads the settings anew and replaces the list in memory. If nothing is stored, an empty list is
// saved. The reference is to the member, so later calls change what it shows.
const SkipVersion& UpdateManager::GetSkipVersions() {
    const auto stored = ReadUserInfo<SkipVersion>("SkipVersion");
    _skipVersion = stored.value_or(SkipVersion());
    if (!stored) SaveSkipVersions();
    return _skipVersion;
}

void UpdateManager::SaveSkipVersions() const {
    Settings()->SetObject(GameDefine::UserInfo, "SkipVersion", _skipVersion);
}

void UpdateManager::SetSkipVersions(std::string version) {
    // The whole list in memory overwrites the stored one, so `GetSkipVersions` must have loaded it
    // first, or older skips are lost.
    _skipVersion.skipVersions.push_back(std::move(version));
    SaveSkipVersions();
}

std::optional<LoginResult> UpdateManager::GetLocalUseinfo() const {
    return ReadUserInfo<GameLogic::LoginResult>("LoginResult");
}

void UpdateManager::ClearLoginResult() const {
    if (GetLocalUseinfo()) Engine::Preferences::SetString("UserInfo.LoginResult", "");
    // Switched off even when there was no stored result to blank.
    Settings()->SetBool(GameDefine::UserInfo, "IsAutoLogin", false);
}

int UpdateManager::GetSettingLanguage() const {
    const int language = Settings()->GetInt(GameDefine::UserInfo, "Language");
    // A stored 0 counts as no choice and follows the system's language.
    return language != 0 ? language : Engine::Application::SystemLanguage();
}

void UpdateManager::SettingLanguage(std::string_view language) const {
    // Stored as text, but `GetSettingLanguage` reads the same entry as an integer, so callers
    // should pass a number.
    Settings()->SetString(GameDefine::UserInfo, "Language", language);
}

}  // namespace GameLogic
