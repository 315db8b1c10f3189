#include "game_logic/state_flow/UpdateManifestFlow.h"

#include "game_logic/patch/UpdateManager.h"
#include "game_logic/state_flow/DownloadFilesFlow.h"
#include "game_logic/state_flow/InitFlow.h"

namespace GameLogic {

void UpdateManifestFlow::OnEnter() {
    Log::Debug("UpdateManifestFlow");
    UpdateManifest();
}

Base::Task UpdateManifestFlow::UpdateManifest() {
    for (const auto& name : std::vector(InitFlow::packages)) {
        const auto operation =
            mAssetManager->UpdatePackageManifest(name, UpdateManager::Instance()->PackageVersions.at(name));
        co_await operation->Task();
        if (!operation->Error().empty()) {
            Log::Warning(operation->Error());
            co_return Publish<UpdateEventDefine::PatchManifestUpdateFailed>();
        }
        Log::Debug("更新资源清单 {0} over", name);
    }
    Publish<UpdateEventDefine::UpdateSlider>(5.0f);
    SwitchFlow<DownloadFilesFlow>();
}

}  // namespace GameLogic
