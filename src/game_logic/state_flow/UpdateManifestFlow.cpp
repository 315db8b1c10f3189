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
    const auto manager = UpdateManager::Instance();
    const bool isRetry = std::exchange(mHasFailed, false);
    for (const auto& name : std::vector(InitFlow::packages)) {
        if (isRetry) {
            // It may be the version that was damaged on its way, and then no retry would ever find the manifest.
            const auto request = mAssetManager->UpdatePackageVersion(name);
            co_await request->Task();
            if (request->Error().empty()) {
                manager->SetPackageVersion(manager->PackageVersions[name] = request->PackageVersion());
            }
        }
        const auto operation = mAssetManager->UpdatePackageManifest(name, manager->PackageVersions.at(name));
        co_await operation->Task();
        if (!operation->Error().empty()) {
            Log::Warning(operation->Error());
            mHasFailed = true;
            co_return Publish<UpdateEventDefine::PatchManifestUpdateFailed>();
        }
        Log::Debug("更新资源清单 {0} over", name);
    }
    Publish<UpdateEventDefine::UpdateSlider>(5.0f);
    SwitchFlow<DownloadFilesFlow>();
}

}  // namespace GameLogic
