/*
 * Reads stored objects from their file and hands the making of copies to TreeBuilder.
 */
#include "platform/engine/Template.h"

#include "platform/engine/TreeBuilder.h"

namespace Engine {

// The document must be parsed before mAssets is built from it, which the order of the members in
// the class ensures.
StoredObjects::StoredObjects(AssetFile& file)
    : mPath(file.path), mDocument(Base::JsonNode::Parse(Base::AsText(file.bytes))), mAssets(mDocument, file.source) {}

Base::Ref<SceneObject> Instantiate(const Template& source, const Placement& placement) {
    return TreeBuilder::Instantiate(source, placement);
}

Base::Ref<SceneObject> Instantiate(const SceneObject& source, const Placement& placement) {
    return TreeBuilder::Instantiate(source, placement);
}

}  // namespace Engine
