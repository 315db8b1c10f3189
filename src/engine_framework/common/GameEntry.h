#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine_framework/common/EngineFrameworkComponent.h"
#include "platform/engine/SceneObject.h"

namespace EngineFramework {

enum class LogHelperType : std::int32_t { Console = 1, File = 2, Server = 4 };
BOOST_DESCRIBE_ENUM(LogHelperType, Console, File, Server)
RAVELUND_FLAGS(LogHelperType);

enum class ShutdownType : std::uint8_t { Restart = 0, Quit = 1 };

/// What differs between installations, and so can not stand in the start scene.
struct EntrySettings {
    /// When set, the log-server sink is installed with this address, whatever the scene says.
    std::string logServerUrl;
};
BOOST_DESCRIBE_STRUCT(EntrySettings, (), (logServerUrl))

/// Brings the application up through the consent gate and the SDK gate, creates the modules, and then ticks them every
/// frame until it is destroyed. Each step takes a frame.
class GameEntry final : public Engine::Component {
public:
    enum class InitState : std::int32_t { None, PrivacyPolicy, SDK, Game, Finish, Quit };
    BOOST_DESCRIBE_NESTED_ENUM(InitState, None, PrivacyPolicy, SDK, Game, Finish, Quit)

    /// The preference that is 1 once consent has been given.
    static constexpr std::string_view PrivacyPolicyInitedKey = "PrivacyPolicyInited";

    static void Configure(EntrySettings settings);
    /// Both take effect when this frame ends. A restart begins again from the start scene.
    static void Shutdown(ShutdownType shutdownType);

    InitState State() const { return _initingState; }
    void SwitchTo(InitState initState);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void AddLogHelpers() const;
    void InitGame();

    std::string _startScene = "Start";
    /// Modules are created, and ticked, in this order.
    std::vector<Base::Ref<EngineFrameworkComponent>> _components;
    LogHelperType _logHelperType = LogHelperType::Console;
    std::string _logServerUrl;
    std::string _jsonHelperTypeName = "EngineFramework.DefaultJsonHelper";
    Base::Ref<Engine::SceneObject> _privacyPolicyRoot;
    Base::Ref<Engine::SceneObject> _sdkRoot;
    Base::Ref<Engine::SceneObject> _gameRoot;

    InitState _initingState = InitState::None;
    bool _isIniting = false;  // A gate is waiting for its message.

    BOOST_DESCRIBE_CLASS(GameEntry, (), (), (),
                         (_startScene, _components, _logHelperType, _logServerUrl, _jsonHelperTypeName,
                          _privacyPolicyRoot, _sdkRoot, _gameRoot))
};

/// Turns the messages that end the gates into steps of the entry object.
class GameEntryMessageReceiver final : public Engine::Component {
private:
    void OnFirstRun() override;

    void OnPrivacyPolicyInitFinish();
    void OnSDKInitFinish();
    void OnQuit();

    Base::Ref<GameEntry> _gameEntry;

    BOOST_DESCRIBE_CLASS(GameEntryMessageReceiver, (), (), (),
                         (_gameEntry, OnPrivacyPolicyInitFinish, OnSDKInitFinish, OnQuit))
};

}  // namespace EngineFramework
