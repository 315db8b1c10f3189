/*
 * Registers the Transform component and the decoders for template and scene files.
 */
#include "platform/engine/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "platform/engine/Template.h"

namespace Engine {
namespace {

// Builds one asset from the file and returns it as the only entry of the list.
template <class Kind>
AssetList Decode(AssetFile& file) {
    return {std::make_shared<Kind>(file)};
}

}  // namespace

void RegisterTypes() {
    Base::TypeRegistry::Add<Transform>("Engine");
    AssetKinds::Add(".template", &Decode<Template>);
    AssetKinds::Add(".scene", &Decode<SceneAsset>);
}

}  // namespace Engine
