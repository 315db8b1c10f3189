/*
 * Turns stored JSON, or a live object, into a tree of scene objects that belongs to no scene until
 * it is complete. The work goes in two passes: `MakeObject` walks the document, creating objects
 * and attaching components, and `ReadFields` then fills the queued components, since a field may
 * refer to an object that comes later in the document. The maps of ids and names collected in the
 * first pass resolve those references in the second. `Copier` follows the same two passes with a
 * live object as its source. `Build` returns the roots still detached, while both forms of
 * `Instantiate` hand theirs to `Place`, which puts it into the hierarchy.
 */
#include "platform/engine/TreeBuilder.h"

#include "base/TypeRegistry.h"
#include "platform/engine/Scene.h"

namespace Engine {

/// Copies live objects through the JSON form of their fields, in which a reference is a position in a list.
class TreeBuilder::Copier final : Base::JsonContext {
public:
    // The whole tree is copied before the first field is, so that a component of the root can
    // refer to one deep in a child and still find its twin in `mCopies`.
    std::shared_ptr<SceneObject> Copy(const SceneObject& source) {
        auto root = CopyObject(source, nullptr);
        for (const auto& [from, to] : mComponents) {
            const auto type = from->GetType();
            // The cast to void gives the address of the complete object, which may differ from
            // that of its `Component` base. The type reads and writes fields from there.
            const auto fields = type.WriteFields(dynamic_cast<const void*>(from), *this);
            for (const auto& [name, value] : fields.AsObject())
                type.ReadField(dynamic_cast<void*>(to), name, value, *this);
        }
        return root;
    }

private:
    // Parents are made before their children, and children in their old order. A null parent makes
    // the root of the copy.
    std::shared_ptr<SceneObject> CopyObject(const SceneObject& source, SceneObject* parent) {
        auto copy = SceneObject::MakeDetached(source.mName);
        if (parent) copy->Link(parent, nullptr);
        copy->mLayer = source.mLayer;
        copy->mIsActive = source.mIsActive;
        // Local values are copied, so each twin stands to its parent as the source does. `Place`
        // may still move the root.
        copy->Transform().SetLocalPosition(source.Transform().LocalPosition());
        copy->Transform().SetLocalRotation(source.Transform().LocalRotation());
        copy->Transform().SetLocalScale(source.Transform().LocalScale());
        mCopies[&source] = copy;
        for (const auto& component : source.mComponents) {
            // A new object already has its transform, so the source's one is paired with that
            // instead of attaching a second.
            auto& twin = component == source.mTransform ? copy->Transform() : copy->Attach(component->GetType());
            twin.SetEnabled(component->Enabled());
            mCopies[component.get()] = Base::Share(twin);
            mComponents.emplace_back(component.get(), &twin);
        }
        for (const auto& child : source.mChildren) CopyObject(*child, copy.get());
        return copy;
    }

    // A target inside the copied tree is swapped for its twin, and one outside it stays shared
    // with the source. The result is the position just filled: with three targets listed, the next
    // is stored as number 3.
    Base::JsonNode WriteReference(const std::shared_ptr<Base::Object>& target) override {
        const auto copy = mCopies.find(target.get());
        mTargets.push_back(copy == mCopies.end() ? target : copy->second);
        return mTargets.size() - 1;
    }

    std::shared_ptr<Base::Object> ReadReference(const Base::JsonNode& node, const std::type_info&) override {
        return mTargets.at(Base::FromJson<std::size_t>(node));
    }

    std::map<const Base::Object*, std::shared_ptr<Base::Object>> mCopies;
    std::vector<std::pair<const Component*, Component*>> mComponents;
    // Grows over all components of one copy and is not cleared between them, so a position keeps
    // its meaning.
    std::vector<std::shared_ptr<Base::Object>> mTargets;
};

// Rethrows any standard exception as a `FormatError` that begins with the source's path and the
// place. Calls are not nested, so a message gets this prefix once.
template <class Read>
void TreeBuilder::At(std::string_view place, Read read) const {
    try {
        read();
    } catch (const std::exception& error) {
        throw Base::FormatError(Base::Format("{0}: {1}: {2}", mSource.mPath, place, error));
    }
}

SceneObject::List TreeBuilder::Build(const SceneAsset& asset) {
    TreeBuilder builder(asset);
    const auto& objects = asset.mDocument["objects"];
    // Called only for its check, so that a document without a proper list fails with the place
    // named.
    builder.At("'objects'", [&] { objects.AsArray(); });
    SceneObject::List roots;
    for (const auto& node : objects.AsArray()) roots.push_back(builder.MakeObject(node, nullptr, {}));
    // Runs once after all roots are made, which lets a field in one root refer to an object under
    // another.
    builder.ReadFields();
    return roots;
}

Base::Ref<SceneObject> TreeBuilder::Instantiate(const Template& source, const Placement& placement) {
    TreeBuilder builder(source);
    const auto root = builder.MakeObject(source.mDocument, nullptr, {});
    builder.ReadFields();
    // Comes after the fields are read, so a reference can not find the root by this borrowed name.
    if (root->Name().empty()) root->SetName(source.Name());
    return Place(root, placement);
}

Base::Ref<SceneObject> TreeBuilder::Instantiate(const SceneObject& source, const Placement& placement) {
    if (!source.IsAlive()) throw Base::NullError(Base::Format("The object '{0}' has been destroyed.", source.Name()));
    return Place(Copier().Copy(source), placement);
}

// The parent is checked before the object is touched. Values missing from `placement` leave what
// the tree already has, and all of them are set before `Reparent` brings it into the hierarchy.
Base::Ref<SceneObject> TreeBuilder::Place(const std::shared_ptr<SceneObject>& object, const Placement& placement) {
    auto* parent = placement.parent ? &placement.parent->Owner() : nullptr;
    SceneObject::CheckParent(parent);
    if (placement.localPosition) object->Transform().SetLocalPosition(*placement.localPosition);
    if (placement.localRotation) object->Transform().SetLocalRotation(*placement.localRotation);
    if (placement.active) object->mIsActive = *placement.active;
    object->Reparent(parent, &Scenes::Active());
    return object;
}

// `above` is the path of the parent with a slash at its end: "Car/" and "Wheel" give "Car/Wheel"
// for error messages. An object's own properties come first, then its components, then its
// children.
std::shared_ptr<SceneObject> TreeBuilder::MakeObject(const Base::JsonNode& node, SceneObject* parent,
                                                     const std::string& above) {
    // The name is needed at once for the path in messages. One that is not text counts as empty
    // here, and `ReadProperty` reports it below.
    auto object = SceneObject::MakeDetached(node["name"].IsText() ? node["name"].AsText() : "");
    const auto path = above + object->Name();
    mNames.emplace(object->Name(), object.get());
    if (parent) {
        object->Link(parent, nullptr);
        // Inherited before the properties are read, so a "layer" of its own wins. A parent on
        // layer 3 passes 3 to a child that names none.
        object->mLayer = parent->mLayer;
    }

    At(Base::Format("object '{0}'", path), [&] { node.AsObject(); });
    for (const auto& [name, value] : node.AsObject()) {
        At(Base::Format("object '{0}', field '{1}'", path, name), [&] { ReadProperty(*object, name, value); });
    }
    if (const auto& components = node["components"]; components.IsArray()) {
        for (const auto& component : components.AsArray()) MakeComponent(*object, component, path);
    }
    if (const auto& children = node["children"]; children.IsArray()) {
        for (const auto& child : children.AsArray()) MakeObject(child, object.get(), path + "/");
    }
    return object;
}

// Null counts as a field left out. The name, components and children are only checked for their
// kind here, because `MakeObject` reads them itself.
void TreeBuilder::ReadProperty(SceneObject& object, const std::string& name, const Base::JsonNode& value) {
    if (value.IsNull()) return;
    if (name == "name") {
        value.AsText();
    } else if (name == "components" || name == "children") {
        value.AsArray();
    } else if (name == "id") {
        // Ids must be unique in the whole document, whereas names may repeat until a reference
        // needs one.
        if (!mIds.emplace(value.AsText(), &object).second) throw Base::FormatError("another object has this id");
    } else if (name == "active") {
        object.mIsActive = value.AsBool();
    } else if (name == "layer") {
        object.mLayer = value.IsText() ? Layers::IndexOf(value.AsText()) : Base::FromJson<int>(value);
        // Tests both forms, a name that was looked up and a number given directly.
        if (object.mLayer < 0 || object.mLayer >= Layers::Count) throw Base::FormatError("there is no such layer");
    } else if (name == "position") {
        object.Transform().SetLocalPosition(Base::FromJson<Vector3>(value));
    } else if (name == "rotation") {
        object.Transform().SetLocalRotation(Base::FromJson<Quaternion>(value));
    } else if (name == "scale") {
        object.Transform().SetLocalScale(Base::FromJson<Vector3>(value));
    } else {
        throw Base::FormatError("there is no such field");
    }
}

void TreeBuilder::MakeComponent(SceneObject& object, const Base::JsonNode& node, const std::string& path) {
    At(Base::Format("object '{0}', field 'type'", path), [&] {
        const auto& name = node["type"].AsText();
        const auto type = Base::TypeRegistry::Find(name);
        if (!type) throw Base::FormatError(Base::Format("there is no component '{0}'", name));
        // Keeps a pointer into the document, which must therefore outlive `ReadFields`.
        mUnread.push_back({&object.Attach(type), &node, Base::Format("object '{0}', component '{1}'", path, name)});
    });
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, node, place] : mUnread) {
        const auto type = component->GetType();
        for (const auto& [name, value] : node->AsObject()) {
            if (name == "type") continue;
            At(Base::Format("{0}, field '{1}'", place, name), [&] {
                if (name == "enabled") {
                    component->SetEnabled(value.AsBool());
                } else if (!type.ReadField(dynamic_cast<void*>(component), name, value, *this)) {
                    // `ReadField` returns false for a name that the component's type does not
                    // have.
                    throw Base::FormatError("there is no such field");
                }
            });
        }
    }
}

// An id goes before a name, so a label that is the id of one object and the name of another finds
// the first. A name works only when exactly one object bears it.
SceneObject& TreeBuilder::FindObject(std::string_view label) const {
    if (const auto found = mIds.find(label); found != mIds.end()) return *found->second;
    const auto count = mNames.count(label);
    if (count == 1) return *mNames.find(label)->second;
    throw Base::FormatError(Base::Format("{0} object is called '{1}'", count == 0 ? "no" : "more than one", label));
}

// Text without "@" names an asset. "@Car:Engine" means the component `Engine` of the object "Car",
// split at the first colon, while "@Car" alone looks for whatever type the field wants.
std::shared_ptr<Base::Object> TreeBuilder::ReadReference(const Base::JsonNode& node, const std::type_info& wanted) {
    if (!node.AsText().starts_with('@')) return mSource.mAssets.ReadReference(node, wanted);

    const auto text = std::string_view(node.AsText()).substr(1);
    const auto colon = text.find(':');
    auto& object = FindObject(text.substr(0, colon));
    const auto type =
        colon == std::string_view::npos ? Base::Type::From(wanted) : Base::TypeRegistry::Find(text.substr(colon + 1));
    // The object itself is tried before its components, for fields that hold a scene object.
    if (object.GetType().IsAssignableTo(type)) return Base::Share(object);
    if (const auto component = object.GetComponent(type)) return component.Lock();
    throw Base::FormatError(
        Base::Format("'{0}' has no component '{1}'", object.Name(), type ? type.FullName() : text.substr(colon + 1)));
}

}  // namespace Engine
