#pragma once

#include "framework/event/EventArgs.h"
#include "game_logic/patch/UpdateMessageData.h"

/// The application's loss and regain of focus, and what the version check after a regain found. Back in the pool, each
/// keeps its values until the next `Create`.
namespace GameLogic::PlatformEventDefine {

struct OnApplicationPauseEvent : Framework::Event::EventArgs<OnApplicationPauseEvent> {};

struct OnApplicationStartEvent : Framework::Event::EventArgs<OnApplicationStartEvent> {};

/// Publish these two to act a pause and a regain of focus, on any platform.
struct TestApplicationPauseEvent : Framework::Event::EventArgs<TestApplicationPauseEvent> {};

struct TestApplicationFocusEvent : Framework::Event::EventArgs<TestApplicationFocusEvent> {};

/// A store update is required.
struct OnReCheckAssetsForceStateEvent : Framework::Event::EventArgs<OnReCheckAssetsForceStateEvent> {
    UpdateMessageData HttpData;
    auto Fields() { return std::tie(HttpData); }
    auto ClearedFields() { return std::tie(); }
};

/// A store update is on offer. `ContinueAction` goes on without it.
struct OnReCheckAssetsNormalStateEvent : Framework::Event::EventArgs<OnReCheckAssetsNormalStateEvent> {
    UpdateMessageData HttpData;
    Base::Action ContinueAction;
    auto Fields() { return std::tie(HttpData, ContinueAction); }
    auto ClearedFields() { return std::tie(); }
};

/// The resources are older than the server allows.
struct OnReCheckAssetsResStateEvent : Framework::Event::EventArgs<OnReCheckAssetsResStateEvent> {
    UpdateMessageData HttpData;
    auto Fields() { return std::tie(HttpData); }
    auto ClearedFields() { return std::tie(); }
};

}  // namespace GameLogic::PlatformEventDefine
