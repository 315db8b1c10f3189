/*
 * Sets up logging from the debug switch and turns focus changes into a measured pause, an action
 * and an event. `Initialize` subscribes first and then applies the build's flag. On mobile
 * platforms the engine's callbacks reach `HandlePause` and `HandleFocus`; the test events reach
 * them on any platform. Only focus drives the pause logic, while `HandlePause` just logs.
 */
#include "game_logic/manager/GLDeviceMgr.h"

#include "game_logic/common/GameDefine.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/platform/EngineBridge.h"
#include "game_logic/platform/PlatformEventDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"

namespace GameLogic {
namespace {

using Framework::Log;

// Milliseconds on the engine's clock, so 12.5 becomes 12500. Only differences between two calls
// matter here.
std::int64_t Now() {
    return static_cast<std::int64_t>(Engine::Time::Real() * 1000);
}

}  // namespace

void GLDeviceMgr::SetIsDebug(bool isDebug) {
    _isDebug = isDebug;
    Engine::Preferences::SetInt(IsDebugKey, isDebug ? 1 : 0);
}

bool GLDeviceMgr::BuildDebug() const {
    return Engine::Application::IsDebugBuild();
}

bool GLDeviceMgr::IsMobile() const {
    return Engine::Application::IsMobile();
}

void GLDeviceMgr::Restart() {
    Log::Debug("!!!!!!!!!!!!!!!!!Restart App!!!!!!!!!!!!!!");
    EngineBridge::Instance()->Restart();
}

void GLDeviceMgr::Quit() {
    Log::Debug("!!!!!!!!!!!!!!!!!Quit App!!!!!!!!!!!!!!");
    Engine::Application::Quit();
}

void GLDeviceMgr::Initialize() {
    Listen();
    SetIsDebug(BuildDebug());
    // Set from the build's flag at start. A later `SetIsDebug` changes neither this level nor the
    // console.
    Log::LogLevel = _isDebug ? Framework::LogLevel::Debug : GameDefine::ReleaseLogLevel;
    Engine::Console::SetEnabled(_isDebug);
}

void GLDeviceMgr::Listen() {
    const Framework::Event::EventHandler handler(this, &GLDeviceMgr::OnEvent);
    for (const int id : {PlatformEventDefine::TestApplicationPauseEvent::EventId(),
                         PlatformEventDefine::TestApplicationFocusEvent::EventId(),
                         UpdateEventDefine::CheckAssetsChangeIsDebugEvent::EventId()}) {
        // After a restart the new event module knows nothing of this handler, so the check fails
        // and it subscribes again. Otherwise a repeated call changes nothing.
        if (!mEventManager->Check(id, handler)) mEventManager->Subscribe(id, handler);
    }
}

void GLDeviceMgr::OnEvent(const Base::Any&, Framework::Event::IEventArgs& e) {
    if (e.Id() == PlatformEventDefine::TestApplicationPauseEvent::EventId()) return HandlePause(true);
    if (e.Id() == PlatformEventDefine::TestApplicationFocusEvent::EventId()) return HandleFocus(true);

    // What is left must be the debug event, because `Listen` subscribes to three ids and two have
    // returned above. A further id there needs its own branch before this cast.
    SetIsDebug(e.As<UpdateEventDefine::CheckAssetsChangeIsDebugEvent>().IsDebug);
    if (const auto reporter = Engine::SceneObject::Find("Reporter")) reporter->Send("InitDebug");
    // Published after the switch is stored, so that listeners read the new value from `IsDebug`.
    mEventManager->Publish(this, UpdateEventDefine::OnIsDebugChangedEvent::Create());
}

void GLDeviceMgr::OnAppPause(bool paused) {
    if (IsMobile()) HandlePause(paused);
}

void GLDeviceMgr::OnAppFocus(bool focused) {
    if (IsMobile()) HandleFocus(focused);
}

void GLDeviceMgr::HandlePause(bool pause) {
    Log::Debug("============>>>  OnApplicationPause pause {0} at {1}", pause, Now());
}

void GLDeviceMgr::HandleFocus(bool focus) {
    const auto now = Now();
    Log::Debug("============>>>  OnApplicationFocus focus {0} at {1}", focus, now);
    // In the midst of a restart there is no event module.
    if (focus) {
        // Lost at 5000 and regained at 12500 gives 7500. With no loss on record, as at the first
        // focus, it gives 0.
        ApplicationPausingTimeInMilliSeconds = now - ApplicationLastPauseTimeStamp.value_or(now);
        Log::Debug("============>>>  ApplicationPausingTimeInMilliSeconds {0}", ApplicationPausingTimeInMilliSeconds);
        // Forgets the loss, so a second regain in a row counts 0 and not the time since the old
        // one.
        ApplicationLastPauseTimeStamp.reset();
        if (mStartAction) mStartAction();
        if (mEventManager) mEventManager->Publish(this, PlatformEventDefine::OnApplicationStartEvent::Create());
    } else {
        ApplicationPausingTimeInMilliSeconds = 0;
        ApplicationLastPauseTimeStamp = now;
        if (mPauseAction) mPauseAction();
        if (mEventManager) mEventManager->Publish(this, PlatformEventDefine::OnApplicationPauseEvent::Create());
    }
}

}  // namespace GameLogic
