#include "engine_framework/common/GameEntry.h"

#include "engine_framework/log/ConsoleLogHelper.h"
#include "engine_framework/log/FileLogHelper.h"
#include "engine_framework/log/ServerLogHelper.h"
#include "engine_framework/object_pool/ObjectPoolManagerExtension.h"
#include "framework/utility/Json.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "quorvel/EngineBaseExtension.h"

namespace EngineFramework {
namespace {

using Framework::FrameworkManager;
using Framework::Log;

EntrySettings sSettings;
Base::Ref<Engine::SceneObject> sGameEntry;
std::string sStartScene;

}  // namespace

void GameEntry::Configure(EntrySettings settings) {
    sSettings = std::move(settings);
}

void GameEntry::Shutdown(ShutdownType shutdownType) {
    if (shutdownType == ShutdownType::Quit) {
        Engine::Application::Quit();
    } else if (shutdownType == ShutdownType::Restart) {
        ObjectPoolManagerExtension::Destroy();
        if (sGameEntry) sGameEntry->Destroy();
        Engine::Scenes::LoadAtEndOfFrame(sStartScene);
    }
}

void GameEntry::SwitchTo(InitState initState) {
    _isIniting = false;
    Engine::Console::Log(Base::Format("Switch init state from {0} to {1}", _initingState, initState));
    _initingState = initState;
}

void GameEntry::OnWake() {
    sStartScene = _startScene;
    sGameEntry = Owner();
    if (!sSettings.logServerUrl.empty()) {
        _logHelperType = _logHelperType | LogHelperType::Server;
        _logServerUrl = sSettings.logServerUrl;
    }
    AddLogHelpers();
}

void GameEntry::AddLogHelpers() const {
    if (Base::HasFlag(_logHelperType, LogHelperType::Console)) Log::AddLogHelper(std::make_shared<ConsoleLogHelper>());
    if (Base::HasFlag(_logHelperType, LogHelperType::File)) Log::AddLogHelper(std::make_shared<FileLogHelper>());
    if (Base::HasFlag(_logHelperType, LogHelperType::Server)) {
        auto helper = std::make_shared<ServerLogHelper>();
        helper->SetServerUrl(_logServerUrl);
        Log::AddLogHelper(std::move(helper));
    }
}

void GameEntry::OnFrame() {
    if (_isIniting) return;
    switch (_initingState) {
        case InitState::None: return SwitchTo(InitState::PrivacyPolicy);
        case InitState::PrivacyPolicy:
            _isIniting = true;
            if (Engine::Preferences::GetInt(PrivacyPolicyInitedKey) == 1) return SwitchTo(InitState::SDK);
            return EngineBaseExtension::SetActiveSilent(_privacyPolicyRoot, true);
        case InitState::SDK: _isIniting = true; return EngineBaseExtension::SetActiveSilent(_sdkRoot, true);
        case InitState::Game: return InitGame();
        case InitState::Finish: return FrameworkManager::Update(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
        case InitState::Quit: return Shutdown(ShutdownType::Quit);
    }
}

void GameEntry::InitGame() {
    _isIniting = true;
    namespace Json = Framework::Utility::Json;
    Json::SetJsonHelper(EngineFrameworkComponent::CreateHelper<Json::IJsonHelper>(_jsonHelperTypeName));
    if (!FrameworkManager::IsValid()) {
        for (const auto& component : _components) component->OnInit();
        FrameworkManager::InitDone();
    }
    Log::InitDone();
    Log::Debug("InitGame state finish");
    EngineBaseExtension::SetActiveSilent(_gameRoot, true);
    SwitchTo(InitState::Finish);
}

void GameEntry::OnDestroy() {
    if (_initingState != InitState::Finish) return;
    FrameworkManager::Shutdown();
    Log::Destroy();
}

void GameEntryMessageReceiver::OnFirstRun() {
    if (!_gameEntry) _gameEntry = Owner().GetComponent<GameEntry>();
}

void GameEntryMessageReceiver::OnPrivacyPolicyInitFinish() {
    _gameEntry->SwitchTo(GameEntry::InitState::SDK);
    Engine::Preferences::SetInt(GameEntry::PrivacyPolicyInitedKey, 1);
}

void GameEntryMessageReceiver::OnSDKInitFinish() {
    _gameEntry->SwitchTo(GameEntry::InitState::Game);
}

void GameEntryMessageReceiver::OnQuit() {
    _gameEntry->SwitchTo(GameEntry::InitState::Quit);
}

}  // namespace EngineFramework
