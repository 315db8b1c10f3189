#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "framework/asset/PackageOperations.h"

namespace GameLogic {

/// Downloads bundles by their tags: ten at a time, each with three retries and 60 seconds for a stall.
class DownloadTagsPackage {
public:
    DownloadTagsPackage() = delete;

    /// A download that has not begun. Throws `FrameworkException` when there is no such package.
    static std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> DownloadTagsRes(
        const std::vector<std::string>& tags, const std::string& packageName);

    /// The play logic's download on demand. It ends with `DownloadTagsResourcesFinish`, unless nothing was missing.
    static Base::Task BeginDownLoadTagsResources(std::vector<std::string> tags, std::string packageName);

    /// Has the download publish `DownloadProgressUpdate`, and `WebFileDownloadFailed` for each file that fails.
    static void PublishProgress(Framework::Asset::IPackageDownloaderOperation& download, const Base::Any& sender);
};

}  // namespace GameLogic
