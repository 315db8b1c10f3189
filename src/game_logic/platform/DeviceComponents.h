#pragma once

#include "platform/android/LogViewer.h"
#include "platform/android/WebView.h"

namespace GameLogic {

/// Stands beside the log viewer on the object "Reporter", and switches it on in debug builds and by the debug switch.
class ReporterMessageReceiver final : public Engine::Component {
public:
    void InitDebug();

    // The viewer's hooks.
    void OnPreStart();
    void OnHideReporter() {}
    void OnShowReporter() {}
    void OnLog(const std::string&) {}

private:
    void OnFirstRun() override { InitDebug(); }

    BOOST_DESCRIBE_CLASS(ReporterMessageReceiver, (), (InitDebug, OnPreStart, OnHideReporter, OnShowReporter, OnLog),
                         (), ())
};

/// Keeps the web view for the play logic, across scenes.
class WebViewMgr final : public Engine::Component {
public:
    /// The one that woke last, or null.
    static Base::Ref<WebViewMgr> Instance();

    Base::Ref<Platform::Android::WebView> WebView;

private:
    void OnWake() override;

    BOOST_DESCRIBE_CLASS(WebViewMgr, (), (WebView), (), ())
};

/// Keeps a place in scenes, and does nothing.
class DeviceAdaptData final : public Engine::Component {};

}  // namespace GameLogic

namespace Platform {

/// Keeps a name for the play logic, and does nothing.
class EngineIosNative {};

}  // namespace Platform
