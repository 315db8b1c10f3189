#pragma once

#include <cstdint>
#include <string>

#include "base/Handle.h"
#include "base/Multicast.h"

namespace Framework::Asset {

/// A step in the life of a content package. Operations are not pooled and need no release.
class IPackageOperation : public Base::Handle {
public:
    virtual const std::string& PackageName() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

class IInitPackageOperation : public Base::HandleOf<IInitPackageOperation, IPackageOperation> {
public:
    /// The version that is in force after the initialisation.
    virtual const std::string& PackageVersion() const = 0;
};

class IUpdatePackageVersionOperation : public Base::HandleOf<IUpdatePackageVersionOperation, IPackageOperation> {
public:
    /// The version that the content server reports.
    virtual const std::string& PackageVersion() const = 0;
};

class IUpdatePackageManifestOperation : public Base::HandleOf<IUpdatePackageManifestOperation, IPackageOperation> {};

/// A download of package files, which waits for `BeginDownload`. Unlike `Completed`, its four other events never call a
/// listener that comes late.
class IPackageDownloaderOperation : public Base::HandleOf<IPackageDownloaderOperation, IPackageOperation> {
public:
    using OverEvent = Base::Multicast<void(bool isSucceed)>;
    using ProgressEvent = Base::Multicast<void(int totalDownloadCount, int currentDownloadCount,
                                               std::int64_t totalDownloadBytes, std::int64_t currentDownloadBytes)>;
    using ErrorEvent = Base::Multicast<void(const std::string& fileName, const std::string& error)>;
    using StartFileEvent = Base::Multicast<void(const std::string& fileName, std::int64_t sizeBytes)>;

    /// 0 when there is nothing to do.
    virtual int TotalDownloadCount() const = 0;
    virtual std::int64_t TotalDownloadBytes() const = 0;
    virtual int CurrentDownloadCount() const = 0;
    virtual std::int64_t CurrentDownloadBytes() const = 0;

    OverEvent& OnDownloadOverCallback() { return mOnDownloadOverCallback; }
    ProgressEvent& OnDownloadProgressCallback() { return mOnDownloadProgressCallback; }
    /// Once for each file that failed.
    ErrorEvent& OnDownloadErrorCallback() { return mOnDownloadErrorCallback; }
    StartFileEvent& OnStartDownloadFileCallback() { return mOnStartDownloadFileCallback; }

    /// Merges the files of `downloader` into this one.
    virtual void Combine(IPackageDownloaderOperation& downloader) = 0;
    virtual void BeginDownload() = 0;
    virtual void PauseDownload() = 0;
    virtual void ResumeDownload() = 0;
    virtual void CancelDownload() = 0;

private:
    OverEvent mOnDownloadOverCallback;
    ProgressEvent mOnDownloadProgressCallback;
    ErrorEvent mOnDownloadErrorCallback;
    StartFileEvent mOnStartDownloadFileCallback;
};

}  // namespace Framework::Asset
