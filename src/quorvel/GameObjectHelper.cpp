/*
 * Finds scene objects by name, prefix or path, creates missing levels of a path, and resets
 * transforms. Searches down the tree share `TreeOf` and `FirstNamed`, searches upwards share
 * `SearchUpwards`, and both bind point functions end in `FindBindPoint`. `OwnerOf` turns a null
 * transform into a null object, so a failed search passes through as null. Nothing is cached here,
 * so each call walks the scene as it is now.
 */
#include "quorvel/GameObjectHelper.h"

#include "base/Text.h"
#include "platform/engine/Console.h"
#include "platform/engine/Scene.h"
#include "quorvel/ActorBonesInfo.h"

namespace Quorvel::GameObjectHelper {
namespace {

constexpr std::string_view Self = "self";

std::vector<TransformRef> TreeOf(const Engine::SceneObject& obj) {
    return obj.GetComponentsInTree<Engine::Transform>(Engine::Inactive::Include);
}

// Takes objects and transforms alike. Among equal names the first in the list wins, so the order
// of the candidates decides.
template <class Named>
Base::Ref<Named> FirstNamed(const std::vector<Base::Ref<Named>>& candidates, std::string_view name) {
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& candidate) { return candidate->Name() == name; });
    return found == candidates.end() ? nullptr : *found;
}

ObjectRef OwnerOf(const TransformRef& transform) {
    return transform ? &transform->Owner() : nullptr;
}

ObjectRef SearchUpwards(const ObjectRef& obj, std::string_view name, bool isPrefix) {
    // The walk starts at the object itself, which can therefore be its own result. An empty prefix
    // matches there at once.
    TransformRef step = obj->Transform();
    while (step && !Detail::Matches(step->Name(), name, isPrefix)) step = step->Parent();
    return OwnerOf(step);
}

std::string WithSlashes(std::string_view text, char separator) {
    std::string path(text);
    std::ranges::replace(path, separator, '/');
    return path;
}

ObjectRef TouchChild(std::string_view name, const ObjectRef& parent) {
    // Without a parent the search sees active objects only, so an inactive one of that name does
    // not prevent a new one.
    if (auto found = parent ? OwnerOf(parent->Transform().Find(name)) : Engine::SceneObject::Find(name)) return found;
    auto child = Engine::SceneObject::Create(std::string(name));
    if (parent) child->Transform().SetParent(parent->Transform());
    return child;
}

void ResetPositionAndScale(const TransformRef& transform) {
    transform->SetLocalPosition(Engine::Vector3(0));
    transform->SetLocalScale(Engine::Vector3(1));
}

TransformRef FindBindPoint(Engine::SceneObject& obj, std::string_view name, bool prefersChildren) {
    auto& transform = obj.Transform();
    // This test comes first, so a table entry called "self" can not replace the object.
    if (name == Self) return transform;
    if (const auto bones = obj.GetComponent<ActorBonesInfo>()) {
        // An entry whose object is null does not end the search; the name is then looked for in
        // the tree.
        if (const auto bone = bones->GetBindPoint(name)) return bone->Transform();
    }
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        // "self:arm:hand" looks for "arm/hand" directly below the object, while "arm:hand" tries
        // that path from each transform in the tree. A name with a colon ends here, even when
        // nothing is found.
        return name.substr(0, colon) == Self ? transform.Find(WithSlashes(name.substr(colon + 1), ':'))
                                             : GetChildByPath(transform, WithSlashes(name, ':'));
    }
    const auto child = prefersChildren ? FirstNamed(transform.Children(), name) : nullptr;
    // The tree includes the object itself, so its own name gives its own transform.
    return child ? child : FirstNamed(TreeOf(obj), name);
}

}  // namespace

TransformRef Detail::FindOrComplain(Engine::Transform& transform, std::string_view path) {
    auto found = transform.Find(path);
    if (!found) Engine::Console::Error(Base::Format("Can not get {0} from {1}", path, transform.Name()));
    return found;
}

ObjectRef FindRoot(std::string_view search) {
    return FirstNamed(Engine::Scenes::Active().Roots(), search);
}

ObjectRef GetGameObjectByName(const ObjectRef& obj, std::string_view name) {
    return OwnerOf(FirstNamed(TreeOf(*obj), name));
}

TransformRef FindTransform(const TransformRef& root, std::string_view name) {
    std::vector<TransformRef> queue{root};
    // Found transforms are never taken out of the queue; the index moves over them instead. It
    // also stays valid when an append moves the vector's memory. All of one level comes before the
    // next, so the match nearest to the root wins.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name) return queue[i];
        for (const auto& child : queue[i]->Children()) queue.push_back(child);
    }
    return nullptr;
}

ObjectRef GetGameObjectFormParentByName(const ObjectRef& obj, std::string_view name) {
    return SearchUpwards(obj, name, false);
}

ObjectRef SearchParentByPrefixName(const ObjectRef& obj, std::string_view partName) {
    return SearchUpwards(obj, partName, true);
}

TransformRef GetChildByPath(const TransformRef& t, std::string_view path) {
    // The first start is `t` itself. If `t` has a child A that holds B with a child C, "B/C" fails
    // from `t` and resolves from A.
    for (const auto& start : TreeOf(t->Owner())) {
        if (auto found = start->Find(path)) return found;
    }
    return nullptr;
}

Base::Ref<Engine::Component> TouchComponent(const ObjectRef& go, Base::Type type) {
    const auto found = go->GetComponent(type);
    return found ? found : go->AddComponent(type);
}

void DestroyComponent(const ObjectRef& go, Base::Type type) {
    if (const auto found = go->GetComponent(type)) found->Destroy();
}

void DestroyComponentImmediate(const ObjectRef& go, Base::Type type) {
    if (const auto found = go->GetComponent(type)) found->DestroyImmediate();
}

ObjectRef TouchChildByHierarchyPath(std::string_view instanceHierarchyPath, ObjectRef parent) {
    const auto path = WithSlashes(instanceHierarchyPath, '\\');
    ObjectRef last;
    for (const auto name : Base::Split(path, '/')) {
        // Each level becomes the parent of the next. Empty names are skipped, so "/a//b" means the
        // same as "a/b".
        if (!name.empty()) parent = last = TouchChild(name, parent);
    }
    return last;
}

ObjectRef TouchChildByHierarchyPath(const std::vector<std::string>& hierarchyStructure, const ObjectRef& parent) {
    ObjectRef last;
    for (const auto& path : hierarchyStructure) last = TouchChildByHierarchyPath(path, parent);
    return last;
}

void SetLayer(const ObjectRef& go, int layer, bool children) {
    // Set separately because the walk below skips inactive objects, and `go` itself may be one.
    go->SetLayer(layer);
    if (!children) return;
    for (const auto& transform : go->GetComponentsInTree<Engine::Transform>()) transform->Owner().SetLayer(layer);
}

void SetLayer(const ObjectRef& go, std::string_view layer, bool children) {
    SetLayer(go, Engine::Layers::IndexOf(layer), children);
}

void TransformIdentity(const TransformRef& transform) {
    ResetPositionAndScale(transform);
    transform->SetLocalRotation(Engine::NoRotation);
}

void TransformIdentity(const TransformRef& parent, const TransformRef& transform) {
    // The parent has to come first: attaching keeps the pose in the world by changing the local
    // values, which would undo a reset made earlier.
    transform->SetParent(parent);
    TransformIdentity(transform);
}

void TransformIdentityWithoutRotation(const TransformRef& parent, const TransformRef& transform) {
    // Attaching keeps the world rotation, and the reset that follows touches only position and
    // scale.
    transform->SetParent(parent);
    ResetPositionAndScale(transform);
}

void LogParent(const ObjectRef& obj) {
    for (TransformRef step = obj->Transform(); step; step = step->Parent())
        Engine::Console::Log(step->Owner().ToString());
}

TransformRef GetBindPoint(const ObjectRef& obj, std::string_view name) {
    return FindBindPoint(*obj, name, false);
}

TransformRef GetRootBindPoint(const ObjectRef& obj, std::string_view name) {
    return FindBindPoint(*obj, name, true);
}

}  // namespace Quorvel::GameObjectHelper
