/*
 * Opens bundles from two file layouts, at once or as a request. Scrambled files are read through a
 * `BundleStream`, which goes back to the caller in `managedStream`; offset files are opened by
 * path, past their padding. Both ways pass the expected CRC along.
 */
#include "engine_framework/asset/Decryption.h"

#include "engine_framework/asset/BundleStream.h"
#include "platform/packages/Layout.h"

namespace EngineFramework {

using namespace Platform::Packages;

std::shared_ptr<const Bundle> FileStreamDecryption::LoadAssetBundle(const BundleFileInfo& file,
                                                                    std::shared_ptr<FileStream>& managedStream) {
    managedStream = std::make_shared<BundleStream>(file.fileLoadPath);
    // The stream is passed by reference, so its ownership remains with the caller's
    // `managedStream`.
    return Bundle::LoadFromStream(*managedStream, file.contentCrc);
}

std::shared_ptr<BundleRequest> FileStreamDecryption::LoadAssetBundleAsync(const BundleFileInfo& file,
                                                                          std::shared_ptr<FileStream>& managedStream) {
    managedStream = std::make_shared<BundleStream>(file.fileLoadPath);
    // Unlike the synchronous call, this hands over the shared pointer, so the request can hold the
    // stream while it runs.
    return BundleRequest::LoadFromStream(managedStream, file.contentCrc);
}

std::shared_ptr<const Bundle> FileOffsetDecryption::LoadAssetBundle(const BundleFileInfo& file,
                                                                    std::shared_ptr<FileStream>& managedStream) {
    // Overwrites whatever the caller passed in, so that no earlier stream is taken for this
    // bundle's.
    managedStream = nullptr;
    return Bundle::LoadFromFile(file.fileLoadPath, file.contentCrc, OffsetLayoutPadding);
}

std::shared_ptr<BundleRequest> FileOffsetDecryption::LoadAssetBundleAsync(const BundleFileInfo& file,
                                                                          std::shared_ptr<FileStream>& managedStream) {
    managedStream = nullptr;
    return BundleRequest::LoadFromFile(file.fileLoadPath, file.contentCrc, OffsetLayoutPadding);
}

}  // namespace EngineFramework
