#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/flow/IFlowManager.h"
#include "game_logic/patch/UpdateMessageData.h"

namespace GameLogic {

/// The launcher's shared state: addresses, the last pre-login answer, versions and stored values. It also turns the
/// player's retries into switches of the flow, and watches the network. Main thread only.
class UpdateManager final : public virtual Base::Object {
public:
    static std::shared_ptr<UpdateManager> Instance();
    static void DestroyInstance();

    /// Subscribes to the user events, and loads the skip list. Again after each restart.
    void Start();
    void OnHandleEventMessage(const Base::Any& sender, Framework::Event::IEventArgs& args);

    // The network.

    /// True when offline. With `isShowTips` it then asks for the offline dialog, whose confirm runs `action`.
    bool CheckNoNetwork(bool isShowTips, Base::Action action = nullptr);
    /// Adds or removes one subscription of a check that runs about once a second.
    void AddUpdateHandler();
    void RemoveUpdateHandler();
    void OnUpdate(double delta, double unscaledDelta);
    bool HasNetWork() const { return false; }

    // Addresses, as the SDK reports them.

    const std::string& ServerURL() const { return serverUrl; }
    /// Takes the text from its first "http" on, and ignores a text without one.
    void SetServerURL(std::string_view url);
    const std::string& SDKURL() const { return sdkUrl; }
    void SetSDKURL(std::string_view url);
    bool IsRelease() const { return isRelease; }
    /// "0" selects the CDN's release branch and any other text its debug branch. The empty text changes nothing.
    void SetIsRelease(std::string_view symbol);
    /// The CDN folder of the version that the last answer named, or else of the application version.
    std::string GetHostServerURL() const;

    // The last pre-login answer.

    const std::optional<UpdateMessageData>& CheckData() const { return _checkData; }
    void SetCheckData(const UpdateMessageData& answer);
    /// Its `cdnVersion`. Throws std::invalid_argument when that is missing or no dotted version.
    std::string CdnVersion() const;
    bool CloseServer() const { return _closeServer; }
    const std::optional<GameLogic::StopInfo>& StopInfo() const { return _stopInfo; }
    void SetStopServer(const UpdateMessageData& answer) { SetCheckData(answer); }
    void SetStopServer(bool closeServer) { _closeServer = closeServer; }
    void SetStopServer(GameLogic::StopInfo info, bool stopServer);
    std::string GetTerminal() const { return "GOOGLE"; }
    std::string GetVersion() const { return {}; }
    std::string GetToken() const { return {}; }

    /// Whether the application version `now` must or may be updated. Throws std::invalid_argument for a malformed one.
    GameUpdateState GameVersionForceUpdate(std::string_view now, const std::optional<std::string>& min,
                                           const std::optional<std::string>& max) const;

    // The version cache: the resource version that the last update reached.

    /// Empty when there is none, or when the file holds no version.
    std::string GetCurrentCacheVersion() const;
    void SetCurrentCacheVersion(std::string_view version) const;
    /// Likewise, without trimming.
    void WriteUpdateVersion(std::string_view version) const;
    /// Empties a cache that an older application left.
    void GameBigVersionClear() const;
    /// Whether the CDN's resources are those of this application version.
    bool IsSameAppVersion() const;

    // Packages.

    const std::string& PackageVersion() const { return mPackageVersion; }
    void SetPackageVersion(std::string version) { mPackageVersion = std::move(version); }
    const std::vector<std::string>& GetAssetsTags() const { return AssetTags; }
    /// Separated by ";".
    void SetAssetTags(std::string_view tags);
    void SetAssetTags(std::vector<std::string> tags) { AssetTags = std::move(tags); }
    /// Whether the last download failed, which makes the offline dialog lead to its retry.
    void SetDownloadFailed(bool failed) { _downLoadFiled = failed; }

    // The stored values of the group "UserInfo".

    const SkipVersion& GetSkipVersions();
    void SaveSkipVersions() const;
    void SetSkipVersions(std::string version);
    void InitLocalUseinfo() const {}
    std::optional<GameLogic::LoginResult> GetLocalUseinfo() const;
    void ClearLoginResult() const;
    /// The stored language's code, or else the device's.
    int GetSettingLanguage() const;
    /// Takes the code as a decimal number.
    void SettingLanguage(std::string_view language) const;

    /// The tags of the bundles that the launcher downloads.
    std::vector<std::string> AssetTags{"base"};
    /// By package name, for the running update.
    std::map<std::string, std::string> PackageVersions;
    /// From the last answer that was no refusal.
    std::string LoginUrl;
    std::optional<GameLogic::LoginResult> LoginResult;
    std::string hostCDN;

private:
    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
    Framework::ModuleRef<Framework::Flow::IFlowManager> flowManager;
    SkipVersion _skipVersion;
    std::string mPackageVersion;
    std::optional<UpdateMessageData> _checkData;
    std::optional<GameLogic::StopInfo> _stopInfo;
    bool _closeServer = false;
    bool _downLoadFiled = false;
    double _checkInterval = 0;
    std::string serverUrl;
    std::string sdkUrl;
    bool isRelease = true;
};

}  // namespace GameLogic
