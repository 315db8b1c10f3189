#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/JsonMapping.h"

// The JSON that the SDK answers with.
namespace GameLogic {

struct SDKLoginResult {
    std::string token;
    std::int64_t userId = 0;
    std::string authorCode;
    std::string role_user_type;
};
BOOST_DESCRIBE_STRUCT(SDKLoginResult, (), (token, userId, authorCode, role_user_type))

struct SDKLoginCallData {
    std::string track;
    std::optional<SDKLoginResult> result;
};
BOOST_DESCRIBE_STRUCT(SDKLoginCallData, (), (track, result))

struct EmailQuestResponse {
    int code = 0;
    std::string email;
    std::string info;
};
BOOST_DESCRIBE_STRUCT(EmailQuestResponse, (), (code, email, info))

/// The text of the e-mail events, for the play logic to parse.
struct EmailQuestResult {
    int errCode = 0;
    std::optional<EmailQuestResponse> respObj;
    std::string errStr;
};
BOOST_DESCRIBE_STRUCT(EmailQuestResult, (), (errCode, respObj, errStr))

}  // namespace GameLogic
