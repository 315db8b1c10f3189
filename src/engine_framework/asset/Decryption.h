/*
 * Declares two decryptors that open bundle files for the package system, one per file layout. Both
 * also implement the framework's `IDecryptionHelper`, which makes them usable from either side.
 */
#pragma once

#include <memory>

#include "framework/asset/IAssetHelper.h"
#include "platform/packages/Services.h"

namespace EngineFramework {

/// Opens bundle files in the scrambled layout, through a `BundleStream`.
class FileStreamDecryption final : public Platform::Packages::IBundleDecryptor,
                                   public Framework::Asset::IDecryptionHelper {
public:
    // `managedStream` is an output: a new stream replaces what it held, and the caller must keep
    // that stream while the bundle needs it.
    std::shared_ptr<const Platform::Packages::Bundle> LoadAssetBundle(
        const Platform::Packages::BundleFileInfo& file,
        std::shared_ptr<Platform::Packages::FileStream>& managedStream) override;
    std::shared_ptr<Platform::Packages::BundleRequest> LoadAssetBundleAsync(
        const Platform::Packages::BundleFileInfo& file,
        std::shared_ptr<Platform::Packages::FileStream>& managedStream) override;
};

/// Opens bundle files in the offset layout.
class FileOffsetDecryption final : public Platform::Packages::IBundleDecryptor,
                                   public Framework::Asset::IDecryptionHelper {
public:
    // Sets `managedStream` to null, because the bundle is loaded from the path and there is no
    // stream to keep.
    std::shared_ptr<const Platform::Packages::Bundle> LoadAssetBundle(
        const Platform::Packages::BundleFileInfo& file,
        std::shared_ptr<Platform::Packages::FileStream>& managedStream) override;
    std::shared_ptr<Platform::Packages::BundleRequest> LoadAssetBundleAsync(
        const Platform::Packages::BundleFileInfo& file,
        std::shared_ptr<Platform::Packages::FileStream>& managedStream) override;
};

}  // namespace EngineFramework
