/*
 * Decides whether the on-device log viewer runs, and keeps one web view holder alive while scenes
 * come and go. The holder that wakes last takes the place of the one before it.
 */
#include "game_logic/platform/DeviceComponents.h"

#include "game_logic/manager/GLDeviceMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

namespace GameLogic {
namespace {

using Platform::Android::LogViewer;

Base::Ref<WebViewMgr> sWebViewMgr;

}  // namespace

void ReporterMessageReceiver::InitDebug() {
    // Outside debug builds, a stored preference of exactly 1 turns the viewer on.
    const bool isDebug =
        Engine::Application::IsDebugBuild() || Engine::Preferences::GetInt(GLDeviceMgr::IsDebugKey) == 1;
    Owner().GetComponent<LogViewer>()->SetEnabled(isDebug);
}

void ReporterMessageReceiver::OnPreStart() {
    const auto viewer = Owner().GetComponent<LogViewer>();
    // Scales with the screen width: 1920 across gives 40, 960 gives 20.
    viewer->Size = Engine::Vector2(Engine::Application::ScreenSize().x * 40 / 1920);
    viewer->UserData = "Put user date here like his account to know which user is playing on this device";
}

Base::Ref<WebViewMgr> WebViewMgr::Instance() {
    return sWebViewMgr;
}

void WebViewMgr::OnWake() {
    // Each restart brings another with the start scene.
    if (sWebViewMgr && &sWebViewMgr->Owner() != &Owner()) sWebViewMgr->Owner().Destroy();
    Owner().KeepAcrossScenes();
    sWebViewMgr = this;
}

}  // namespace GameLogic
