#include "game_logic/state_flow/InitCompleteFlow.h"

#include "engine_framework/common/GameEntry.h"
#include "game_logic/command/CommandChannel.h"
#include "game_logic/common/GameDefine.h"
#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/patch/DownloadTagsPackage.h"
#include "game_logic/patch/UpdateManager.h"
#include "game_logic/patch/UpdateWindow.h"
#include "game_logic/state_flow/GameFlow.h"
#include "game_logic/state_flow/ReCheckAssetsFlow.h"

namespace GameLogic {
namespace {

namespace CodeLoader = Platform::CodeLoader;

// A file that was found damaged has been dropped, and only an update brings it back. With an empty version cache there
// is no update to repeat.
bool HasLostFiles() {
    const auto manager = UpdateManager::Instance();
    return !manager->GetCurrentCacheVersion().empty() &&
           DownloadTagsPackage::DownloadTagsRes(manager->AssetTags, GameDefine::PackageName)->TotalDownloadCount() > 0;
}

}  // namespace

const std::vector<std::string>& InitCompleteFlow::AOTMetaAssemblyNames() {
    static const std::vector<std::string> names{"mscorlib.dll", "System.dll", "System.Core.dll", "Google.Protobuf.dll",
                                                "Framework.dll"};
    return names;
}

void InitCompleteFlow::OnEnter() {
    Log::Debug("InitCompleteFlow");
    // Play logic that failed halfway has left subscriptions and windows behind, which a second start would trip over.
    if (mIsHalfStarted) return EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart);
    GLDeviceMgr::Instance()->SetApplicationStartAction({this, [this] { SwitchFlow<ReCheckAssetsFlow>(); }});
    StartLoad();
}

Base::Task InitCompleteFlow::StartLoad() {
    auto names = AOTMetaAssemblyNames();
    names.insert(names.begin(), HotDllName);
    for (const auto& name : names) {
        const auto load = mAssetManager->LoadAssetAsync<Engine::TextAsset>(GameDefine::PackageName, name, nullptr);
        co_await load->Task();
        const auto asset = load->AssetObject();
        const auto error = load->Error();
        load->Release();
        if (!asset) co_return Fail(Base::Format("'{0}' can not be loaded: {1}", name, error));
        s_assetDatas[name] = asset;
        Log::Debug("dll:{0}  size:{1}", name, asset->Bytes().size());
    }
    Log::Debug("load dll finish");
    if (HasLostFiles()) co_return Fail("Files of the last update are missing.");
    LoadMetadataForAOTAssemblies();
    LoadAssembly();
}

void InitCompleteFlow::LoadMetadataForAOTAssemblies() {
    constexpr auto mode = CodeLoader::MetadataMode::SuperSet;
    for (const auto& name : AOTMetaAssemblyNames()) {
        const auto result = CodeLoader::RegisterMetadata(GetAssetData(name), mode);
        Log::Debug("metadata:{0}  mode:{1}  result:{2}", name, mode, result);
    }
    SwitchFlow<GameFlow>();
}

void InitCompleteFlow::LoadAssembly() {
    std::optional<CodeLoader::Assembly> assembly;
    try {
        assembly = CodeLoader::Load(HotDllName, GetAssetData(HotDllName));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    EndLoadAssembly(*assembly);
}

void InitCompleteFlow::EndLoadAssembly(const CodeLoader::Assembly& assembly) {
    const auto entry = assembly.GetType("Entry");
    if (entry) CommandChannel::PrepareFor(entry);
    try {
        if (!entry || !entry.Call(nullptr, "Start")) {
            return Fail(Base::Format("'{0}' has no Entry.Start.", assembly.Name()));
        }
    } catch (...) {
        mIsHalfStarted = true;
        return Fail("Entry.Start failed: " + Base::DescribeException(std::current_exception()));
    }
    UpdateManager::Instance()->RemoveUpdateHandler();
    SwitchFlow<GameFlow>();
    WatchFirstScreen();
}

// A bundle that the first screen finds damaged is dropped, and that screen then never closes the loading window.
void InitCompleteFlow::WatchFirstScreen() {
    constexpr float CheckMilliseconds = 1000;
    const auto check = [this] {
        if (!UpdateWindow::Instance()) return;
        if (!HasLostFiles()) return WatchFirstScreen();
        mIsHalfStarted = true;
        Fail("Files of the last update are damaged.");
    };
    mTimerManager->CreateTimeout({this, check}, CheckMilliseconds);
}

void InitCompleteFlow::Fail(const std::string& error) {
    // As an exception, because a release build's console passes on nothing else.
    Base::ReportException(std::make_exception_ptr(Framework::FrameworkException(error)));
    // A regain of focus would otherwise lead out of the repair, to a game that is not there.
    GLDeviceMgr::Instance()->SetApplicationStartAction(nullptr);
    UpdateManager::Instance()->SetCurrentCacheVersion({});
    Publish<UpdateEventDefine::InitializeFailed>();
}

}  // namespace GameLogic
