#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

/// Finding, completing and resetting scene objects. Names are compared exactly, a finder gives null when nothing
/// matches, and inactive objects count unless it says otherwise. Main thread only.
namespace Quorvel::GameObjectHelper {

using ObjectRef = Base::Ref<Engine::SceneObject>;
using TransformRef = Base::Ref<Engine::Transform>;

namespace Detail {

inline bool Matches(std::string_view name, std::string_view wanted, bool isPrefix) {
    return isPrefix ? name.starts_with(wanted) : name == wanted;
}
inline Engine::Inactive Reach(bool includeInactive) {
    return includeInactive ? Engine::Inactive::Include : Engine::Inactive::Skip;
}
TransformRef FindOrComplain(Engine::Transform& transform, std::string_view path);

}  // namespace Detail

/// Among the roots of the active scene.
ObjectRef FindRoot(std::string_view search);
/// `obj` and all below it, depth first.
ObjectRef GetGameObjectByName(const ObjectRef& obj, std::string_view name);
/// `root` and all below it, breadth first.
TransformRef FindTransform(const TransformRef& root, std::string_view name);
// `obj` and its ancestors.
ObjectRef GetGameObjectFormParentByName(const ObjectRef& obj, std::string_view name);
ObjectRef SearchParentByPrefixName(const ObjectRef& obj, std::string_view partName);
/// The path below `t`, or else below the first descendant where it resolves.
TransformRef GetChildByPath(const TransformRef& t, std::string_view path);

/// Every `T` on an object of that name, from `transform` down.
template <class T>
std::vector<Base::Ref<T>> SearchComponentsByName(const TransformRef& transform, std::string_view name) {
    if (!transform) return {};
    auto found = transform->Owner().GetComponentsInTree<T>(Engine::Inactive::Include);
    std::erase_if(found, [&](const Base::Ref<T>& component) { return component->Name() != name; });
    return found;
}

/// The `T` of `transform` when its own name matches. Otherwise, with `isSearch`, the first `T` below whose name
/// matches; without, that of the object at the path `name`, whose absence is logged. `isSearchPart` matches a prefix.
template <class T>
Base::Ref<T> GetComponentByName(const TransformRef& transform, std::string_view name, bool isSearch = false,
                                bool isSearchPart = false) {
    if (!transform) return nullptr;
    if (Detail::Matches(transform->Name(), name, isSearchPart)) return transform->Owner().GetComponent<T>();
    if (!isSearch) {
        const auto found = Detail::FindOrComplain(*transform, name);
        return found ? found->Owner().GetComponent<T>() : nullptr;
    }
    for (const auto& component : transform->Owner().GetComponentsInTree<T>(Engine::Inactive::Include)) {
        if (Detail::Matches(component->Name(), name, isSearchPart)) return component;
    }
    return nullptr;
}

/// The same for several names, and silent. An object that is found by its own name or by path adds null when it has no
/// `T`, and a search lists a matching `T` of `transform` itself a second time.
template <class T>
std::vector<Base::Ref<T>> GetComponentsByNames(const TransformRef& transform, const std::vector<std::string>& names,
                                               bool isIncludeInactive = false, bool isSearch = false,
                                               bool isSearchPart = false) {
    std::vector<Base::Ref<T>> found;
    if (!transform) return found;
    const auto matches = [&](const Engine::NamedObject& object) {
        return std::ranges::any_of(names,
                                   [&](auto& name) { return Detail::Matches(object.Name(), name, isSearchPart); });
    };
    if (matches(*transform)) found.push_back(transform->Owner().GetComponent<T>());
    if (isSearch) {
        for (const auto& component : transform->Owner().GetComponentsInTree<T>(Detail::Reach(isIncludeInactive))) {
            if (matches(*component)) found.push_back(component);
        }
        return found;
    }
    for (const auto& name : names) {
        const auto child = transform->Find(name);
        if (child && (isIncludeInactive || child->Owner().IsActiveInHierarchy())) {
            found.push_back(child->Owner().GetComponent<T>());
        }
    }
    return found;
}

/// Null for a null object. An object's own components are found whether it is active or not.
template <class T>
Base::Ref<T> GetComponent(const ObjectRef& go, bool /*includeInactive*/ = false) {
    return go ? go->GetComponent<T>() : nullptr;
}

/// The object's component of that type, added when it has none.
Base::Ref<Engine::Component> TouchComponent(const ObjectRef& go, Base::Type type);
template <class T>
Base::Ref<T> TouchComponent(const ObjectRef& go) {
    return go->GetOrAddComponent<T>();
}

// The first component of that type, if there is one: at the end of the frame, or at once.
void DestroyComponent(const ObjectRef& go, Base::Type type);
void DestroyComponentImmediate(const ObjectRef& go, Base::Type type);
template <class T>
void DestroyComponent(const ObjectRef& go) {
    DestroyComponent(go, Base::TypeOf<T>());
}
template <class T>
void DestroyComponentImmediate(const ObjectRef& go) {
    DestroyComponentImmediate(go, Base::TypeOf<T>());
}

/// Calls `modifyFunc` on every `T` from `go` down, and returns whether any call returned true.
template <class T>
bool ChangeAllChildren(const ObjectRef& go, const Base::Delegate<bool(T&)>& modifyFunc, bool includeInactive = false) {
    bool changed = false;
    for (const auto& component : go->GetComponentsInTree<T>(Detail::Reach(includeInactive))) {
        if (component && modifyFunc(*component)) changed = true;
    }
    return changed;
}

/// The object at the path, whose levels are separated by either slash and made where they are missing. Without a
/// parent, the first level is any active object of that name. Null for a path without levels.
ObjectRef TouchChildByHierarchyPath(std::string_view instanceHierarchyPath, ObjectRef parent = nullptr);
/// Each path below the same parent; gives the object of the last.
ObjectRef TouchChildByHierarchyPath(const std::vector<std::string>& hierarchyStructure,
                                    const ObjectRef& parent = nullptr);

/// `children` reaches the active objects below it only.
void SetLayer(const ObjectRef& go, int layer, bool children = false);
void SetLayer(const ObjectRef& go, std::string_view layer, bool children = false);

/// To the origin of its parent, with unit scale and no rotation.
void TransformIdentity(const TransformRef& transform);
void TransformIdentity(const TransformRef& parent, const TransformRef& transform);
/// It keeps its rotation in the world.
void TransformIdentityWithoutRotation(const TransformRef& parent, const TransformRef& transform);

/// One console line for the object and one for each ancestor.
void LogParent(const ObjectRef& obj);

/// "self" is the object. Then come the entries of its `ActorBonesInfo`. Then "self:a:b" is the path directly below it,
/// "a:b" that path anywhere below it, and a plain name the first object so named, depth first.
TransformRef GetBindPoint(const ObjectRef& obj, std::string_view name);
/// The same, but a plain name prefers a direct child.
TransformRef GetRootBindPoint(const ObjectRef& obj, std::string_view name);

}  // namespace Quorvel::GameObjectHelper
