/*
 * Puts a package system downloader behind the framework's interface, passing its events on and
 * merging or starting the wrapped downloads.
 */
#include "engine_framework/asset/BundleAssetOperations.h"

#include "framework/base/FrameworkException.h"

namespace Framework::Asset {

BundleAssetPackageDownloaderOperation::BundleAssetPackageDownloaderOperation(
    std::shared_ptr<Platform::Packages::Downloader> downloader)
    : BundleAssetOperation(std::move(downloader)) {
    const auto forward = [this](auto& from, auto& to) {
        from.Add({this, [&to](const auto&... arguments) { to(arguments...); }});
    };
    forward(mOperation->Over(), OnDownloadOverCallback());
    forward(mOperation->Progressed(), OnDownloadProgressCallback());
    forward(mOperation->FileFailed(), OnDownloadErrorCallback());
    forward(mOperation->FileStarted(), OnStartDownloadFileCallback());
}

void BundleAssetPackageDownloaderOperation::Combine(IPackageDownloaderOperation& downloader) {
    // Casting a pointer gives null for a foreign type, where casting the reference would throw
    // `std::bad_cast` instead of the framework's exception.
    const auto* other = dynamic_cast<BundleAssetPackageDownloaderOperation*>(&downloader);
    if (!other) throw FrameworkException("Downloader is invalid.");
    mOperation->Combine(*other->mOperation);
}

void BundleAssetPackageDownloaderOperation::BeginDownload() {
    // Comes before the start, so that this wrapper is already held should the download end within
    // the call.
    KeepUntilDone();
    mOperation->BeginDownload();
}

}  // namespace Framework::Asset
