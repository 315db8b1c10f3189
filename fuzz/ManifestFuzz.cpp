// Any bytes behind a good signature are either refused, or give a manifest that is safe to use and writes back the
// same.

#include <algorithm>
#include <cstdlib>

#include "base/Errors.h"
#include "platform/packages/FileNames.h"
#include "platform/packages/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform::Packages;
    const Base::ByteSpan body(data, size);
    Manifest manifest;
    try {
        manifest = Manifest::Parse(body);
    } catch (const Base::FormatError&) {
        return 0;
    }
    if (!std::ranges::equal(manifest.Write(), body)) std::abort();
    if (ManifestFileName(manifest.packageName, manifest.version).find('/') != std::string::npos) std::abort();

    const AssetIndex index(manifest.assets);
    for (const auto& asset : manifest.assets) {
        if (const auto found = index.Find(asset.path)) manifest.BundlesOf({*found});
    }
    for (const auto bundle : manifest.BundlesTagged(std::nullopt)) manifest.bundles.at(bundle).FileName();
    return 0;
}
