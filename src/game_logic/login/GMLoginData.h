#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/JsonMapping.h"

namespace GameLogic {

/// A tester's overrides, which the play logic stores as "UserInfo"/"GMLoginData". The launcher reads `DeviceId` only.
struct GMLoginData {
    std::string LoginServerUrl;
    std::vector<std::string> LoginServerUrls;
    std::string SDKServerUrl;
    std::vector<std::string> SDKServerUrls;
    std::optional<std::string> DeviceId;
    std::vector<std::string> DeviceIds;
};
BOOST_DESCRIBE_STRUCT(GMLoginData, (),
                      (LoginServerUrl, LoginServerUrls, SDKServerUrl, SDKServerUrls, DeviceId, DeviceIds))

}  // namespace GameLogic
