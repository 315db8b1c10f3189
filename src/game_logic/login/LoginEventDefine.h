#pragma once

#include <cstdint>
#include <string>

#include "framework/event/EventArgs.h"

/// What the SDK answers to logins and e-mail requests, for the play logic. Texts are the SDK's, unchanged. Back in the
/// pool, `LoginCancel` and the e-mail answers are emptied; the others keep their values until the next `Create`.
namespace GameLogic::LoginEventDefine {

struct ToLoginEvent : Framework::Event::EventArgs<ToLoginEvent> {
    std::int64_t UserId = 0;
    std::string AuthorCode;
    std::string Token;
    auto Fields() { return std::tie(UserId, AuthorCode, Token); }
    auto ClearedFields() { return std::tie(); }

    /// The login type is not kept; `LoginMgr` has it.
    static std::shared_ptr<ToLoginEvent> Create(std::string_view /*loginType*/, std::int64_t userId,
                                                const std::string& authorCode, const std::string& token) {
        return EventArgs::Create(userId, authorCode, token);
    }
};

struct CloseMailPanel : Framework::Event::EventArgs<CloseMailPanel> {};

/// The failure's code; "-2" when the player cancelled.
struct LoginFailed : Framework::Event::EventArgs<LoginFailed> {
    std::string val;
    auto Fields() { return std::tie(val); }
    auto ClearedFields() { return std::tie(); }
};

struct LoginCancel : Framework::Event::EventArgs<LoginCancel> {
    std::string message;
    auto Fields() { return std::tie(message); }
};

struct LogoutCallback : Framework::Event::EventArgs<LogoutCallback> {};

struct OnKeyBack : Framework::Event::EventArgs<OnKeyBack> {};

struct EmailVerifyResult : Framework::Event::EventArgs<EmailVerifyResult> {
    std::string val;
    auto Fields() { return std::tie(val); }
};

struct GameCheckEmailBind : Framework::Event::EventArgs<GameCheckEmailBind> {
    std::string message;
    auto Fields() { return std::tie(message); }
};

struct RequestBildEmailVerifyCode : Framework::Event::EventArgs<RequestBildEmailVerifyCode> {
    std::string message;
    auto Fields() { return std::tie(message); }
};

struct BindEmailByCode : Framework::Event::EventArgs<BindEmailByCode> {
    std::string message;
    auto Fields() { return std::tie(message); }
};

}  // namespace GameLogic::LoginEventDefine

/// What the SDK answers to purchases. Back in the pool, each keeps its message until the next `Create`.
namespace GameLogic::PayEventDefine {

struct PayResultEvent : Framework::Event::EventArgs<PayResultEvent> {
    std::string Message;
    auto Fields() { return std::tie(Message); }
    auto ClearedFields() { return std::tie(); }
};

struct PayFailedEvent : Framework::Event::EventArgs<PayFailedEvent> {
    std::string Message;
    auto Fields() { return std::tie(Message); }
    auto ClearedFields() { return std::tie(); }
};

struct PayProductListEvent : Framework::Event::EventArgs<PayProductListEvent> {
    std::string Message;
    auto Fields() { return std::tie(Message); }
    auto ClearedFields() { return std::tie(); }
};

}  // namespace GameLogic::PayEventDefine
