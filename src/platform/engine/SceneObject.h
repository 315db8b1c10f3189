#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeOf.h"
#include "platform/engine/Transform.h"

namespace Engine {

class Scene;

/// Whether a search enters objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// The 32 layers that cameras choose objects by.
namespace Layers {
inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int UI = 5;
/// -1 for a name that no layer has.
int IndexOf(std::string_view name);
}  // namespace Layers

/// A node of a scene: a name, a transform and components. Its parent or its scene owns it; everyone else holds a
/// `Base::Ref`. Searches go depth first, parents before children, and components in the order of their addition.
/// Main thread only.
class SceneObject final : public NamedObject {
public:
    /// A new active object at the origin of `parent`, or a root of the active scene.
    static Base::Ref<SceneObject> Create(std::string name = {}, const Base::Ref<Engine::Transform>& parent = nullptr);

    /// The first active object of this name in any loaded scene. With "/" in it, the rest is a path below that object.
    static Base::Ref<SceneObject> Find(std::string_view path);
    /// The components of type `T` on the active objects of all loaded scenes.
    template <class T>
    static std::vector<Base::Ref<T>> FindAll() {
        std::vector<Base::Ref<T>> found;
        for (const auto* root : AllRoots()) root->Collect(found, Inactive::Skip);
        return found;
    }

    const std::string& Name() const override { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    int Layer() const { return mLayer; }
    /// A layer outside 0..31 is refused with an error line.
    void SetLayer(int layer);

    /// The object's own flag, and whether its ancestors' flags are all set too.
    bool IsActive() const { return mIsActive; }
    bool IsActiveInHierarchy() const { return mIsActiveInHierarchy; }
    void SetActive(bool active);

    Engine::Transform& Transform() const { return *mTransform; }
    Base::Ref<Engine::Scene> Scene() const;
    /// Lets the object's root, with all below it, survive the loading of other scenes.
    void KeepAcrossScenes();

    /// The new component wakes inside the call when the object is active.
    template <std::derived_from<Component> T>
    Base::Ref<T> AddComponent() {
        return AddComponent(Base::TypeOf<T>()).template As<T>();
    }
    /// Throws std::invalid_argument unless the type is a component that can be made, and for a second `OnePerObject`.
    Base::Ref<Component> AddComponent(Base::Type type);

    /// `T` is a component class or an interface.
    template <class T>
    Base::Ref<T> GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    Base::Ref<Component> GetComponent(Base::Type type) const;

    template <std::derived_from<Component> T>
    Base::Ref<T> GetOrAddComponent() {
        const auto found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Base::Ref<T>> GetComponents() const {
        std::vector<Base::Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// On this object and all below it.
    template <class T>
    std::vector<Base::Ref<T>> GetComponentsInTree(Inactive inactive = Inactive::Skip) const {
        std::vector<Base::Ref<T>> found;
        Collect(found, inactive);
        return found;
    }
    template <class T>
    Base::Ref<T> GetComponentInTree(Inactive inactive = Inactive::Skip) const {
        const auto found = GetComponentsInTree<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// On this object, or else on the nearest ancestor that has one.
    template <class T>
    Base::Ref<T> GetComponentUpwards() const {
        for (const auto* object = this; object; object = object->mParent) {
            if (auto found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the described function of this name on each component of an active object, and returns whether any had
    /// one. What a receiver throws is reported.
    bool Send(std::string_view message, const std::string& argument = {});

    /// With all below it, at the end of this frame.
    void Destroy();
    void DestroyImmediate();

private:
    friend class Component;
    friend class Engine::Scene;
    friend class Engine::Transform;
    friend class TreeBuilder;
    friend class World;

    using Components = std::vector<std::shared_ptr<Component>>;
    using List = std::vector<std::shared_ptr<SceneObject>>;

    template <class T>
    void CollectOwn(std::vector<Base::Ref<T>>& found) const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void Collect(std::vector<Base::Ref<T>>& found, Inactive inactive) const {
        if (inactive == Inactive::Skip && !mIsActiveInHierarchy) return;
        CollectOwn(found);
        for (const auto& child : mChildren) child->Collect(found, inactive);
    }

    static std::shared_ptr<SceneObject> MakeDetached(std::string name);
    static std::vector<SceneObject*> AllRoots();
    static void Activate(const List& roots);
    static void CheckParent(const SceneObject* parent);

    Component& Attach(Base::Type type);
    void Remove(Component& component);
    List* Siblings() const;
    void Link(SceneObject* parent, Engine::Scene* scene);
    void Unlink();
    void Reparent(SceneObject* parent, Engine::Scene* scene);
    void NotifyOwn(void (Component::*callback)());
    void RefreshActivity(Components& changed);
    void CollectTree(List& objects);
    Components ComponentsOfTree();

    std::string mName;
    int mLayer = Layers::Default;
    bool mIsActive = true;
    bool mIsActiveInHierarchy = false;
    bool mIsDying = false;
    SceneObject* mParent = nullptr;
    Engine::Scene* mScene = nullptr;  // Of a root only.
    std::shared_ptr<Engine::Transform> mTransform;
    Components mComponents;
    List mChildren;
};

}  // namespace Engine
