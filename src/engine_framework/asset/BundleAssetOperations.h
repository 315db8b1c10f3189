#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/asset/PackageOperations.h"
#include "platform/packages/Downloader.h"
#include "platform/packages/PackageOperation.h"

// The package system's operations behind the framework's interfaces. Make them with std::make_shared.
namespace EngineFramework {

/// What they share: each reports and completes as the operation that it wraps.
template <class Interface, class Operation = Platform::Packages::PackageOperation>
class BundleAssetOperation : public Interface {
public:
    explicit BundleAssetOperation(std::shared_ptr<Operation> operation) : mOperation(std::move(operation)) {
        if (!mOperation) throw Base::NullError("The operation is null.");
        mOperation->Completed().Add({this, &BundleAssetOperation::OnCompleted});
        mOperation->Abandoned().Add({this, &BundleAssetOperation::ResetCompletion});
    }

    const std::string& PackageName() const override { return mOperation->PackageName(); }
    float Progress() const override { return mOperation->Progress(); }

    /// Has the running operation hold this wrapper, so that listeners run even when the caller keeps no pointer.
    void KeepUntilDone() {
        mOperation->Completed().Add([self = Base::Share(*this)](Platform::Packages::Operation&) {});
    }

protected:
    std::shared_ptr<Operation> mOperation;

private:
    void OnCompleted(Platform::Packages::Operation& done) { this->Complete(done.Error()); }
};

class BundleAssetInitPackageOperation final : public BundleAssetOperation<Framework::Asset::IInitPackageOperation> {
public:
    using BundleAssetOperation::BundleAssetOperation;

    const std::string& PackageVersion() const override { return mOperation->PackageVersion(); }
};

}  // namespace EngineFramework

namespace Framework::Asset {

class BundleAssetUpdatePackageVersionOperation final
    : public EngineFramework::BundleAssetOperation<IUpdatePackageVersionOperation> {
public:
    using BundleAssetOperation::BundleAssetOperation;

    const std::string& PackageVersion() const override { return mOperation->PackageVersion(); }
};

class BundleAssetUpdatePackageManifestOperation final
    : public EngineFramework::BundleAssetOperation<IUpdatePackageManifestOperation> {
public:
    using BundleAssetOperation::BundleAssetOperation;
};

/// Its events are raised after the listeners that the downloader had already.
class BundleAssetPackageDownloaderOperation final
    : public EngineFramework::BundleAssetOperation<IPackageDownloaderOperation, Platform::Packages::Downloader> {
public:
    explicit BundleAssetPackageDownloaderOperation(std::shared_ptr<Platform::Packages::Downloader> downloader);

    int TotalDownloadCount() const override { return mOperation->TotalCount(); }
    std::int64_t TotalDownloadBytes() const override { return mOperation->TotalBytes(); }
    int CurrentDownloadCount() const override { return mOperation->CurrentCount(); }
    std::int64_t CurrentDownloadBytes() const override { return mOperation->CurrentBytes(); }

    /// Throws `FrameworkException` for another kind of downloader.
    void Combine(IPackageDownloaderOperation& downloader) override;
    void BeginDownload() override;
    void PauseDownload() override { mOperation->PauseDownload(); }
    void ResumeDownload() override { mOperation->ResumeDownload(); }
    void CancelDownload() override { mOperation->CancelDownload(); }
};

}  // namespace Framework::Asset
