#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

/// Stored scene objects, with the assets that they refer to. One object, in JSON, with every member optional:
///
///     { "name": "Dialog", "id": "dialog", "active": true, "layer": "UI",
///       "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
///       "components": [{ "type": "Engine.Image", "enabled": true, "mSprite": "asset:ui/Panel.png" }],
///       "children": [] }
///
/// A component's other members are its described fields. In those, "@x" refers to the object of this file with the id
/// or else the unique name x, or to its component of the field's type; "@x:Engine.Image" picks the component. A child
/// is on its parent's layer unless it names one.
class StoredObjects : public Asset {
protected:
    explicit StoredObjects(AssetFile& file);

private:
    friend class TreeBuilder;

    std::string mPath;
    Base::JsonNode mDocument;
    mutable AssetJsonContext mAssets;
};

/// A ".template" file: one object to make copies of.
class Template final : public StoredObjects {
public:
    explicit Template(AssetFile& file) : StoredObjects(file) {}
};

/// A ".scene" file: `{ "objects": [...] }`.
class SceneAsset final : public StoredObjects {
public:
    explicit SceneAsset(AssetFile& file) : StoredObjects(file) {}
};

/// Where and how a copy begins. What is not given is as stored.
struct Placement {
    Base::Ref<Transform> parent;  // None: a root of the active scene.
    std::optional<Vector3> localPosition;
    std::optional<Quaternion> localRotation;
    std::optional<bool> active;
};

/// Makes a copy whose references point into the copy, and wakes it once it stands in its place. A broken template
/// throws `Base::FormatError` that names file, object and field, and leaves nothing behind.
Base::Ref<SceneObject> Instantiate(const Template& source, const Placement& placement = {});
/// The same from a live object, with the present values of its described fields.
Base::Ref<SceneObject> Instantiate(const SceneObject& source, const Placement& placement = {});

}  // namespace Engine
