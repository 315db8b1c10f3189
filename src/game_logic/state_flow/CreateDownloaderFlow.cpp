#include "game_logic/state_flow/CreateDownloaderFlow.h"

#include "game_logic/common/GameDefine.h"
#include "game_logic/state_flow/DownloadFilesFlow.h"
#include "game_logic/state_flow/PostInitFlow.h"

namespace GameLogic {

void CreateDownloaderFlow::OnEnter() {
    Log::Debug("CreateDownloaderFlow");
    CreateDownloader();
}

void CreateDownloaderFlow::CreateDownloader() {
    const int count = mAssetManager->DownloadPackage(GameDefine::PackageName)->TotalDownloadCount();
    Log::Debug("下载更新文件数量{0}", count);
    count == 0 ? SwitchFlow<PostInitFlow>() : SwitchFlow<DownloadFilesFlow>();
}

}  // namespace GameLogic
