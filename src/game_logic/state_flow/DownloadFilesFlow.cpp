#include "game_logic/state_flow/DownloadFilesFlow.h"

#include "game_logic/common/GameDefine.h"
#include "game_logic/patch/DownloadTagsPackage.h"
#include "game_logic/patch/UpdateManager.h"
#include "game_logic/state_flow/PostInitFlow.h"

namespace GameLogic {

std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> DownloadFilesFlow::DownloadTagsRes(
    const std::vector<std::string>& tags, const std::string& packageName) {
    return DownloadTagsPackage::DownloadTagsRes(tags, packageName);
}

void DownloadFilesFlow::OnEnter() {
    Log::Debug("DownloadFilesFlow");
    InitPackage();
}

Base::Task DownloadFilesFlow::InitPackage() {
    // One failed file offers a retry while the others still download. Two downloads would each start the play logic.
    if (const auto earlier = std::move(mDownload)) earlier->CancelDownload();
    const auto manager = UpdateManager::Instance();
    if (manager->CheckNoNetwork(true, Retry())) co_return;

    const auto download = DownloadTagsRes(manager->AssetTags, GameDefine::PackageName);
    if (download->TotalDownloadCount() <= 0) co_return Finish();
    mDownload = download;
    DownloadTagsPackage::PublishProgress(*download, this);
    download->BeginDownload();
    co_await download->Task();
    if (mDownload != download) co_return;
    mDownload = nullptr;

    const bool isSucceeded = download->Error().empty();
    if (isSucceeded) Publish<UpdateEventDefine::WebFileDownloadSuccess>();
    Log::Debug("下载完毕更新文件  {0}", isSucceeded);
    manager->SetDownloadFailed(!isSucceeded);
    if (isSucceeded) co_return Finish();
    Log::Warning(download->Error());
    Publish<UpdateEventDefine::WebFileDownloadFailed>("", "");
}

void DownloadFilesFlow::Finish() {
    const auto manager = UpdateManager::Instance();
    manager->SetCurrentCacheVersion(manager->CdnVersion());
    SwitchFlow<PostInitFlow>();
}

}  // namespace GameLogic
