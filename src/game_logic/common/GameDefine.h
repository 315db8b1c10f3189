#pragma once

#include <string>

#include "base/JsonMapping.h"
#include "framework/log/Log.h"

namespace GameLogic {

/// The addresses of an installation. Those that others are appended to end with "/".
struct GameSettings {
    std::string cdnUrl = "https://cdn.ravelund.example/156-sule/";
    std::string testServerUrl = "https://test.ravelund.example/";
    std::string simServerUrl = "https://sim.ravelund.example/";
    std::string devServerUrl = "https://dev.ravelund.example/";
    std::string onlineServerUrl = "https://login.ravelund.example/";
    std::string privacyPolicyUrl = "https://www.ravelund.example/ps/jp.html";
    std::string userAgreementUrl = "https://www.ravelund.example/terms/jp.html";
};
BOOST_DESCRIBE_STRUCT(GameSettings, (),
                      (cdnUrl, testServerUrl, simServerUrl, devServerUrl, onlineServerUrl, privacyPolicyUrl,
                       userAgreementUrl))

/// The launcher's constants and addresses.
class GameDefine {
public:
    GameDefine() = delete;

    static constexpr const char* PackageName = "Ravelund";
    static constexpr const char* MainSceneName = "Hall";
    static constexpr const char* CheckAssetsUrlPostfix = "api/velturn/player/preLogin";
    static constexpr const char* NoticeServerUrlPostfix = "api/velturn/player/noticeList";
    /// The group of the launcher's and the login's stored values.
    static constexpr const char* UserInfo = "UserInfo";
    /// The application version that is never asked to update.
    static constexpr const char* GM_Version = "9.9.9";
    /// The built-in text with the number of the resources that ship in the client.
    static constexpr const char* RES_Version_File = "res_version";
    static constexpr Framework::LogLevel ReleaseLogLevel = Framework::LogLevel::Info;

    static void Configure(GameSettings settings) { sSettings = std::move(settings); }

    static const std::string& CDNUrl() { return sSettings.cdnUrl; }
    static const std::string& TestServerUrl() { return sSettings.testServerUrl; }
    static const std::string& SimServerUrl() { return sSettings.simServerUrl; }
    static const std::string& DevServerUrl() { return sSettings.devServerUrl; }
    static const std::string& OnlineServerUrl() { return sSettings.onlineServerUrl; }
    static const std::string& PrivacyPolicyUrl() { return sSettings.privacyPolicyUrl; }
    static const std::string& UserAgreementUrl() { return sSettings.userAgreementUrl; }

private:
    static inline GameSettings sSettings;
};

}  // namespace GameLogic
