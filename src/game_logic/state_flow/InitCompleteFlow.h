#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/timer/ITimerManager.h"
#include "game_logic/state_flow/LauncherFlow.h"
#include "platform/code_loader/CodeLoader.h"
#include "platform/engine/Asset.h"

namespace GameLogic {

/// Loads the play logic from the package and starts it. The package system checks its bytes against the signed manifest
/// as it reads them. When they can not be had, used or started, or when other files of the last update are gone, the
/// version cache is emptied, so that a retry repairs the install.
class InitCompleteFlow final : public LauncherFlow {
public:
    static constexpr const char* HotDllName = "Ravelund.dll";
    static const std::vector<std::string>& AOTMetaAssemblyNames();

    Base::Task StartLoad();
    /// Throws std::out_of_range for an asset that has not been loaded.
    const Base::Bytes& GetAssetData(const std::string& name) const { return s_assetDatas.at(name)->Bytes(); }
    void LoadMetadataForAOTAssemblies();
    void LoadAssembly();
    void EndLoadAssembly(const Platform::CodeLoader::Assembly& assembly);

private:
    void OnEnter() override;
    void WatchFirstScreen();
    void Fail(const std::string& error);

    Framework::ModuleRef<Framework::ITimerManager> mTimerManager;
    bool mIsHalfStarted = false;
    std::map<std::string, std::shared_ptr<Engine::TextAsset>> s_assetDatas;
};

}  // namespace GameLogic
