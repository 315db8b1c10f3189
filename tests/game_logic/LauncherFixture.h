/*
 * Runs the whole client inside a test process against a local game server and a temporary data
 * folder. Launch copies their addresses and paths into the configuration, starts the engine and
 * loads the start scene; the Await helpers then run frames until a condition holds, and Tap
 * presses buttons by name. Launch has to come before Await, Tap or Flow, because the engine is
 * empty until then.
 */
#pragma once

#include "app/Client.h"
#include "app/Script.h"
#include "framework/flow/FlowBase.h"
#include "framework/log/Log.h"
#include "game_logic/patch/UpdateManager.h"
#include "game_logic/patch/UpdateWindow.h"
#include "game_logic/singleton/SingletonManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "support/EngineScope.h"
#include "support/FrameworkScope.h"
#include "support/GameServer.h"

namespace Tests {

/// The whole client from its start scene, in this process, without a window and on the test's clock.
class LauncherFixture : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the singletons and the update manager go
    // while the engine and the framework still exist.
    ~LauncherFixture() override {
        SingletonManager::ClearAllSingleton();
        GameLogic::UpdateManager::DestroyInstance();
    }

    void Launch(bool hasConsent = true) {
        configuration.application.dataPath = data.Path();
        configuration.sdk.serverUrl = server.Url();
        configuration.game.cdnUrl = server.CdnUrl();
        configuration.packages.publicKey = Base::ReadTextFile(server.PublicKey());
        configuration.Apply();
        App::RegisterTypes();
        engine.emplace(configuration.application);
        // Preferences are written once the engine is up but before the scene loads. Without
        // consent the key is left untouched rather than set to 0.
        if (hasConsent) Engine::Preferences::SetInt("PrivacyPolicyInited", 1);
        Engine::Scenes::LoadAtEndOfFrame("Start");
        // The load was only queued for the end of a frame, so one frame has to pass.
        engine->RunFrame();
    }

    /// Game time all but stands still meanwhile, so that a slow machine fires no timer.
    [[nodiscard]] bool Await(const Base::Delegate<bool()>& isDone) { return engine->RunUntil(isDone, 1e-6); }
    [[nodiscard]] bool AwaitDialog(const std::string& content) {
        return Await([&] { return Dialog() == content; });
    }
    [[nodiscard]] bool AwaitPlayLogic(int starts = 1) {
        return Await([&] { return Starts() >= starts; });
    }

    void Tap(std::string_view button) {
        engine->RunFrame(0);
        EXPECT_TRUE(App::Script::Tap(button)) << button;
        engine->RunFrame(0);
    }

    static const GameLogic::LocalizationDefine& Texts() { return GameLogic::LocalizationDefine::GetInstance(); }
    static int Starts() { return Engine::Preferences::GetInt("Probe.Starts"); }
    std::string Flow() const { return std::string(flows->CurrentFlow()->GetType().Name()); }

    /// The open dialog's text, or nothing.
    static std::string Dialog() {
        const auto window = GameLogic::UpdateWindow::Instance();
        // The window is null until the scene has created it, which lets AwaitDialog poll from the
        // first frame.
        const auto* shown = window ? window->Tips()->Shown() : nullptr;
        return shown ? shown->Content : "";
    }

    /// Counts the events of a class from now on.
    template <class Event>
    std::shared_ptr<int> Count() {
        // The handler shares ownership of the counter, so it stays valid even if the test drops
        // its copy first.
        const auto count = std::make_shared<int>();
        events->Subscribe(Event::EventId(), [count](const Base::Any&, auto&) { ++*count; });
        return count;
    }

    // Members are destroyed in reverse order: the engine goes before the folder and the server it
    // was configured with.
    GameServer server;
    TempFolder data;
    FrameworkGuard frameworkGuard;
    App::Configuration configuration = App::Configuration::Default(RAVELUND_CONTENT_FOLDER);
    std::optional<EngineScope> engine;
    Framework::ModuleRef<Framework::Event::IEventManager> events;
    Framework::ModuleRef<Framework::Flow::IFlowManager> flows;
};

}  // namespace Tests
