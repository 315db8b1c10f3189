/*
 * Answers whether a file ships with the client from an index that is built on first use and
 * dropped at engine shutdown.
 */
#include "engine_framework/asset/BuiltinAssetsHelper.h"

#include <map>
#include <optional>

#include "base/Format.h"
#include "base/Immortal.h"
#include "engine_framework/asset/BuildinFileManifest.h"
#include "engine_framework/asset/FileServices.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace EngineFramework {
namespace {

/// The CRC text by package name and file name.
using Index = std::map<std::pair<std::string, std::string>, std::string>;

std::optional<Index>& TheIndex() {
    static Base::Immortal<std::optional<Index>> index;
    return *index;
}

}  // namespace

void BuiltinAssetsHelper::Init() {
    if (TheIndex()) return;
    // Registered before the index is filled, so it is also dropped when filling it throws.
    Engine::Runtime::Stage(Engine::FrameStage::Shutdown).Add([] { TheIndex().reset(); });
    // The index exists from here on, even if it stays empty. A missing manifest is therefore not
    // looked for again on each query.
    auto& index = TheIndex().emplace();
    const auto manifest = Engine::Resources::Load<BuildinFileManifest>(Platform::Packages::BuiltinListName);
    if (!manifest) return;
    for (const auto& file : manifest->BuildinFiles) {
        // An insertion that fails means the same package and file name came before; equal file
        // names in different packages are fine.
        if (index.try_emplace({file.PackageName, file.FileName}, file.FileCRC32).second) continue;
        throw std::invalid_argument(Base::Format("The built-in file '{0}' is listed twice.", file.FileName));
    }
}

bool BuiltinAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                     const std::string& fileCRC32) {
    Init();
    const auto found = TheIndex()->find({packageName, fileName});
    return found != TheIndex()->end() && (!GameQueryServices::CompareFileCRC || found->second == fileCRC32);
}

}  // namespace EngineFramework
