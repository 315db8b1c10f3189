#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonMapping.h"

// The login server's answer to the pre-login request. It holds tokens, so it is never logged.
namespace GameLogic {

/// Also the record that the play logic stores as "UserInfo"/"LoginResult".
struct LoginResult {
    std::string gameUrl;
    std::string type;
    std::string loginId;
    std::string token;
    std::string playerId;
    std::int64_t tyUserId = 0;
    std::string tyAuthorCode;
    std::string morviToken;
    bool firstLogin = false;
};
BOOST_DESCRIBE_STRUCT(LoginResult, (),
                      (gameUrl, type, loginId, token, playerId, tyUserId, tyAuthorCode, morviToken, firstLogin))

struct UpdateData {
    int resultCode = 0;
    /// The lowest and the newest application version. Without both, no store update is asked for.
    std::optional<std::string> minVersion;
    std::optional<std::string> latestVersion;
    std::string appStoreUrl;
    std::vector<std::string> assetTags;
    std::string cdnUrl;
    /// The resource version on the CDN.
    std::string cdnVersion;
    /// The lowest resource version that may go on playing after a regain of focus.
    std::string minResourceVersion;
    std::string loginUrl;
    std::int64_t systemTime = 0;
    std::optional<LoginResult> loginResult;
    bool stop = false;
    int forceUpgrade = 0;
    std::string forceUrl;
    std::string gameUrl;
    bool debugLogSwitch = false;
    std::int64_t stopStartTime = 0;
    std::int64_t stopEndTime = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateData, (),
                      (resultCode, minVersion, latestVersion, appStoreUrl, assetTags, cdnUrl, cdnVersion,
                       minResourceVersion, loginUrl, systemTime, loginResult, stop, forceUpgrade, forceUrl, gameUrl,
                       debugLogSwitch, stopStartTime, stopEndTime))

struct UpdateMessageData {
    /// Anything but 0 is a refusal.
    int code = 0;
    std::string message;
    std::optional<UpdateData> data;
};
BOOST_DESCRIBE_STRUCT(UpdateMessageData, (), (code, message, data))

/// A maintenance window.
struct StopInfo {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string notice;
    std::string Image;
};
BOOST_DESCRIBE_STRUCT(StopInfo, (), (start, end, notice, Image))

/// Each newest version that the player chose to skip.
struct SkipVersion {
    std::vector<std::string> skipVersions;
};
BOOST_DESCRIBE_STRUCT(SkipVersion, (), (skipVersions))

/// Whether the application itself must be updated from the store.
enum class GameUpdateState : std::int32_t { NotNeed = 0, Normal = 1, Force = 2 };
BOOST_DESCRIBE_ENUM(GameUpdateState, NotNeed, Normal, Force)

}  // namespace GameLogic
