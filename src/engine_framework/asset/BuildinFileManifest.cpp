/*
 * Lets the engine read the built-in file list by decoding files with its extension from JSON into
 * a single manifest asset.
 */
#include "engine_framework/asset/BuildinFileManifest.h"

#include "platform/packages/FileNames.h"

namespace EngineFramework {
namespace {

Engine::AssetList Decode(Engine::AssetFile& file) {
    const auto manifest = std::make_shared<BuildinFileManifest>();
    const auto document = Base::JsonNode::Parse(Base::AsText(file.bytes));
    // Only the list is taken over from the parsed document.
    manifest->BuildinFiles = Base::FromJson<Platform::Packages::BuiltinList>(document).BuildinFiles;
    return {manifest};
}

}  // namespace

void BuildinFileManifest::AddKind() {
    Engine::AssetKinds::Add(Platform::Packages::BuiltinListExtension, &Decode);
}

}  // namespace EngineFramework
