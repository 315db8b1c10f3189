#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Downloads the bundles with the launcher's tags, and then records the version that has been reached.
class DownloadFilesFlow final : public LauncherFlow {
public:
    /// A download that has not begun. Throws `FrameworkException` when there is no such package.
    static std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> DownloadTagsRes(
        const std::vector<std::string>& tags, const std::string& packageName);

    /// Runs the download, in place of one that is still running.
    Base::Task InitPackage();

private:
    void OnEnter() override;
    void Finish();

    std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> mDownload;
};

}  // namespace GameLogic
