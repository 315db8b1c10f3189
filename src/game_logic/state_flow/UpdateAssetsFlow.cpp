#include "game_logic/state_flow/UpdateAssetsFlow.h"

#include "game_logic/patch/UpdateManager.h"
#include "game_logic/state_flow/InitFlow.h"
#include "game_logic/state_flow/UpdateManifestFlow.h"

namespace GameLogic {

void UpdateAssetsFlow::OnEnter() {
    Log::Debug("UpdateAssetsFlow");
    Publish<UpdateEventDefine::PatchStatesChange>(Texts().k_1001013());
    UpdateAssets();
}

Base::Task UpdateAssetsFlow::UpdateAssets() {
    const auto manager = UpdateManager::Instance();
    for (const auto& name : std::vector(InitFlow::packages)) {
        const auto operation = mAssetManager->UpdatePackageVersion(name);
        co_await operation->Task();
        if (!operation->Error().empty()) {
            Log::Warning(operation->Error());
            co_return Publish<UpdateEventDefine::PackageVersionUpdateFailed>();
        }
        manager->SetPackageVersion(manager->PackageVersions[name] = operation->PackageVersion());
        Log::Debug("远端最新版本为: {0}  v{1}", name, operation->PackageVersion());
    }
    Publish<UpdateEventDefine::UpdateSlider>(5.0f);
    SwitchFlow<UpdateManifestFlow>();
}

}  // namespace GameLogic
