/*
 * Runs a download of tagged bundles and reports it through the event module.
 * `BeginDownLoadTagsResources` creates the operation, attaches the publishers, starts it and waits
 * for its end.
 */
#include "game_logic/patch/DownloadTagsPackage.h"

#include "engine_framework/asset/BundleAssetHelper.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/log/Log.h"
#include "game_logic/patch/UpdateEventDefine.h"

namespace GameLogic {
namespace {

using Framework::Log;
using Framework::Asset::IPackageDownloaderOperation;

constexpr Framework::ModuleRef<Framework::Event::IEventManager> EventManager;

}  // namespace

std::shared_ptr<IPackageDownloaderOperation> DownloadTagsPackage::DownloadTagsRes(const std::vector<std::string>& tags,
                                                                                  const std::string& packageName) {
    return EngineFramework::BundleAssetHelper::CreateDownloader(tags, packageName);
}

// The parameters are taken by value because the coroutine uses `tags` after it suspends, when a
// caller's own objects may be gone.
Base::Task DownloadTagsPackage::BeginDownLoadTagsResources(std::vector<std::string> tags, std::string packageName) {
    const auto download = DownloadTagsRes(tags, packageName);
    // With nothing to fetch it ends here, and `DownloadTagsResourcesFinish` is not published.
    if (download->TotalDownloadCount() <= 0) co_return Log::Debug("无下载文件！");

    const Base::Any sender = EventManager.Get().get();
    // The callbacks are attached before the start, so that no early progress or error is missed.
    PublishProgress(*download, sender);
    download->BeginDownload();
    co_await download->Task();
    // The wait may outlast the event module, hence the test. The outcome is not looked at, so
    // listeners cannot take this event for success.
    if (!sender.IsNull()) EventManager->Publish(sender, UpdateEventDefine::DownloadTagsResourcesFinish::Create(tags));
    Log::Error("结束：{0}", tags.empty() ? "" : tags.front());
}

void DownloadTagsPackage::PublishProgress(IPackageDownloaderOperation& download, const Base::Any& sender) {
    // Bound to the event module, so that a download which outlives it falls silent.
    auto* events = EventManager.Get().get();
    download.OnDownloadErrorCallback().Add(
        {events, [events, sender](const std::string& file, const std::string& error) {
             events->Publish(sender, UpdateEventDefine::WebFileDownloadFailed::Create(file, error));
         }});
    // The four counts pass straight through, so the callback's order must match the fields of
    // `DownloadProgressUpdate`.
    download.OnDownloadProgressCallback().Add(
        {events, [events, sender](auto... counts) {
             events->Publish(sender, UpdateEventDefine::DownloadProgressUpdate::Create(counts...));
         }});
}

}  // namespace GameLogic
