#include "game_logic/state_flow/UnpackAssetFlow.h"

#include "game_logic/patch/UpdateManager.h"
#include "game_logic/state_flow/PostInitFlow.h"
#include "platform/packages/PackageSystem.h"

namespace GameLogic {

void UnpackAssetFlow::OnEnter() {
    Log::Debug("UnpackAssetFlow");
    Publish<UpdateEventDefine::PatchStatesChange>(Texts().k_1001012());
    UnpackAssets();
}

Base::Task UnpackAssetFlow::UnpackAssets() {
    const auto unpacker = Platform::Packages::PackageSystem::Default()->CreateUnpacker(
        UpdateManager::Instance()->AssetTags, {.parallelFiles = _maxUnpackFiles, .retries = _retryTimes});
    unpacker->Progressed().Add({this, [this](int totalCount, int currentCount, std::int64_t, std::int64_t) {
                                    Publish<UpdateEventDefine::UnpackProgressUpdate>(currentCount, totalCount);
                                }});
    unpacker->BeginDownload();
    co_await unpacker->Task();
    _isSuccess = unpacker->Error().empty();
    Log::Debug("解压完毕");
    FinishUnpackAssets();
}

void UnpackAssetFlow::FinishUnpackAssets() {
    _isSuccess ? SwitchFlow<PostInitFlow>() : Log::Error("解压失败");
}

}  // namespace GameLogic
