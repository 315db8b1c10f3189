#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "quorvel/EngineSingletonPersistent.h"

namespace GameLogic {

/// The debug switch, the log level, and what a phone's loss and regain of focus mean to the game. It needs the modules,
/// and lasts until the application ends.
class GLDeviceMgr final : public Quorvel::EngineSingletonPersistent<GLDeviceMgr> {
public:
    /// The preference that mirrors `IsDebug`.
    static constexpr const char* IsDebugKey = "DeviceIsDebug";

    /// The build's flag at first; in a release build, then the login server's switch.
    bool IsDebug() const { return _isDebug; }
    void SetIsDebug(bool isDebug);
    bool BuildDebug() const;
    std::string GetPlatform() const { return "Android"; }
    bool IsMobile() const;

    /// Called on each loss of focus, and on each regain.
    const Base::Action& ApplicationPauseAction() const { return mPauseAction; }
    void SetApplicationPauseAction(Base::Action action) { mPauseAction = std::move(action); }
    const Base::Action& ApplicationStartAction() const { return mStartAction; }
    void SetApplicationStartAction(Base::Action action) { mStartAction = std::move(action); }

    /// Has the SDK start the application anew.
    void Restart();
    void Quit();

    /// Subscribes unless it has already. A restart replaces the event module, which this object outlives.
    void Listen();

    /// The length of the last pause.
    std::int64_t ApplicationPausingTimeInMilliSeconds = 0;

private:
    void Initialize() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    void OnEvent(const Base::Any& sender, Framework::Event::IEventArgs& e);
    void HandlePause(bool pause);
    void HandleFocus(bool focus);

    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
    bool _isDebug = false;
    std::optional<std::int64_t> ApplicationLastPauseTimeStamp;
    Base::Action mPauseAction;
    Base::Action mStartAction;
};

}  // namespace GameLogic
