/*
 * Keeps the tree of objects: who owns whom, what is active, and how components are added, told and
 * taken away. Link and Unlink change the owner alone, while Reparent adds the refresh of activity
 * and the callbacks. Activity flows from parent to child through Activate, which sets the flags
 * first and wakes components afterwards. Destruction marks the whole tree as dying, runs the
 * callbacks, then takes the tree apart and leaves the pieces in the World's remains.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/World.h"

namespace Engine {

// The two built-in names win over the settings, and a configured number outside 0..31 counts as
// unknown.
int Layers::IndexOf(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    const auto& named = World::Current().settings.layers;
    const auto found = named.find(std::string(name));
    return found != named.end() && found->second >= 0 && found->second < Count ? found->second : -1;
}

// The result has neither parent nor scene, so it stays inactive until it is linked and activated.
// The transform goes in as the first component.
std::shared_ptr<SceneObject> SceneObject::MakeDetached(std::string name) {
    auto object = std::make_shared<SceneObject>();
    object->mName = std::move(name);
    object->mTransform = std::make_shared<Engine::Transform>();
    object->mTransform->mOwner = object.get();
    // Idle in every phase, so Scheduler::Join lists the transform in none.
    object->mTransform->mIsIdleIn.fill(true);
    object->mComponents.push_back(object->mTransform);
    return object;
}

Base::Ref<SceneObject> SceneObject::Create(std::string name, const Base::Ref<Engine::Transform>& parent) {
    auto* parentObject = parent ? &parent->Owner() : nullptr;
    CheckParent(parentObject);
    const auto object = MakeDetached(std::move(name));
    object->Reparent(parentObject, &Scenes::Active());
    return object;
}

std::vector<SceneObject*> SceneObject::AllRoots() {
    const auto& world = World::Current();
    std::vector<SceneObject*> roots;
    const auto add = [&](const Engine::Scene& scene) {
        for (const auto& root : scene.mRoots) roots.push_back(root.get());
    };
    for (const auto& scene : world.scenes) add(*scene);
    add(*world.keptScene);
    return roots;
}

// "/Menu/Title" gives first "Menu" and rest "Title", and the leading slash admits only a root as
// the start. For plain "Menu" the offset 5 is cut to the length 4, so rest is empty and
// Transform::Find returns the start itself. When one "Menu" has no such path below it, the next
// one is tried.
Base::Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool isRooted = path.starts_with('/');
    if (isRooted) path.remove_prefix(1);
    const auto first = path.substr(0, path.find('/'));
    const auto rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const auto& start : FindAll<Engine::Transform>()) {
        if (start->Name() != first || (isRooted && start->Parent())) continue;
        const auto found = start->Find(rest);
        if (found && found->Owner().IsActiveInHierarchy()) return found->Owner();
    }
    return nullptr;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) return Console::Error(Base::Format("There is no layer {0}.", layer), this);
    mLayer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(mIsActive, active) != active && IsAlive()) Activate({Base::Share(*this)});
}

// All flags are set before any callback runs, so that each callback sees a consistent hierarchy.
void SceneObject::Activate(const List& roots) {
    Components changed;
    for (const auto& root : roots) root->RefreshActivity(changed);
    for (const auto& component : changed) component->WakeIfDue();
    for (const auto& component : changed) component->FollowState();
}

// An object without parent or scene counts as inactive. Parents are added to the list before their
// children, so they also wake first.
void SceneObject::RefreshActivity(Components& changed) {
    const bool isActive = mIsActive && (mParent ? mParent->mIsActiveInHierarchy : mScene != nullptr);
    // Activity below depends on this value and on flags that have not changed here, so an
    // unchanged value ends the descent.
    if (std::exchange(mIsActiveInHierarchy, isActive) == isActive) return;
    changed.insert(changed.end(), mComponents.begin(), mComponents.end());
    for (const auto& child : mChildren) child->RefreshActivity(changed);
}

Base::Ref<Scene> SceneObject::Scene() const {
    return mParent ? mParent->Scene() : mScene;
}

// Only roots are listed by a scene, so a child passes the call up. The root goes straight from one
// scene to the other, which leaves its activity as it was, and Activate is not needed.
void SceneObject::KeepAcrossScenes() {
    if (mParent) return mParent->KeepAcrossScenes();
    auto* kept = World::Current().keptScene.get();
    if (mIsDying || mScene == kept) return;
    // Unlink drops the scene's reference, which may be the last one.
    const auto held = shared_from_this();
    Unlink();
    Link(nullptr, kept);
}

// Adds the component without waking it; AddComponent does that afterwards. The type of the
// transform is refused because each object already has its one transform.
Component& SceneObject::Attach(Base::Type type) {
    static const auto componentType = Base::TypeOf<Component>();
    if (!IsAlive()) throw Base::NullError(Base::Format("The object '{0}' has been destroyed.", mName));
    if (!type || !type.IsAssignableTo(componentType) || type == mTransform->GetType()) {
        throw std::invalid_argument(Base::Format("'{0}' is not a component that can be added.", type));
    }
    // Compares exact types, so a derived class does not count as a twin of its base.
    const auto twin = std::ranges::find_if(mComponents, [&](const auto& other) { return other->GetType() == type; });
    if (twin != mComponents.end() && dynamic_cast<const OnePerObject*>(twin->get())) {
        throw std::invalid_argument(
            Base::Format("The object '{0}' has a '{1}' already, and can hold only one.", mName, type));
    }
    const auto& component = mComponents.emplace_back(type.Create().Share<Component>());
    component->mOwner = this;
    component->MarkOutlivesCallbacks();
    return *component;
}

Base::Ref<Component> SceneObject::AddComponent(Base::Type type) {
    auto& component = Attach(type);
    component.WakeIfDue();
    component.FollowState();
    return component;
}

Base::Ref<Component> SceneObject::GetComponent(Base::Type type) const {
    const auto found = std::ranges::find_if(
        mComponents, [&](const auto& component) { return component->GetType().IsAssignableTo(type); });
    return found == mComponents.end() ? nullptr : *found;
}

// The component stays alive in the World's remains, because callers such as NotifyOwn may still be
// inside one of its callbacks and compare its address afterwards.
void SceneObject::Remove(Component& component) {
    const auto held = Base::Share(component);
    std::erase(mComponents, held);
    component.mOwner = nullptr;
    component.EndUse();
    World::Current().remains.push_back(held);
}

bool SceneObject::Send(std::string_view message, const std::string& argument) {
    bool isReceived = false;
    // Walks a copy because a receiver may add or remove components. Both conditions are read anew
    // for each one, as an earlier receiver may have deactivated the object.
    for (const auto& component : Components(mComponents)) {
        if (!component->mIsAwake || !mIsActiveInHierarchy) continue;
        const auto call = [&] {
            if (component->GetType().Call(dynamic_cast<void*>(component.get()), message, argument)) isReceived = true;
        };
        // An exception skips the assignment in the call, yet it shows that there was a receiver.
        if (!Base::RunReported(call)) isReceived = true;
    }
    return isReceived;
}

// Two calls in one frame queue two entries; the second finds mIsDying set and does nothing.
void SceneObject::Destroy() {
    if (!mIsDying) World::Current().destructions.emplace_back(this, &SceneObject::DestroyImmediate);
}

// Each step can be repeated, because a callback of this tree may destroy an ancestor, which then finishes the job.
void SceneObject::DestroyImmediate() {
    if (mIsDying) return;
    // This list also owns the objects until the end, whatever the callbacks let go of.
    List objects;
    CollectTree(objects);
    // Marked before any callback, so that none can hang a new child below an object of this tree:
    // CheckParent refuses a dying parent.
    for (const auto& object : objects) object->mIsDying = true;
    const auto components = ComponentsOfTree();
    for (const auto& component : components) component->BeginDeath();
    for (const auto& component : components) component->TellOfDeath();

    // Read only after the callbacks. If one of them destroyed an ancestor, this is null by now and
    // no parent is told.
    auto* parent = mParent;
    Unlink();
    // Components go from the back, so the transform, which was added first, goes last.
    for (const auto& object : objects) {
        while (!object->mComponents.empty()) object->Remove(*object->mComponents.back());
        object->mChildren.clear();
        object->mParent = nullptr;
        object->mIsActiveInHierarchy = false;
        object->EndUse();
        World::Current().remains.push_back(object);
    }
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

void SceneObject::CollectTree(List& objects) {
    objects.push_back(Base::Share(*this));
    for (const auto& child : mChildren) child->CollectTree(objects);
}

SceneObject::Components SceneObject::ComponentsOfTree() {
    List objects;
    CollectTree(objects);
    Components components;
    for (const auto& object : objects) {
        components.insert(components.end(), object->mComponents.begin(), object->mComponents.end());
    }
    return components;
}

SceneObject::List* SceneObject::Siblings() const {
    if (mParent) return &mParent->mChildren;
    return mScene ? &mScene->mRoots : nullptr;
}

void SceneObject::CheckParent(const SceneObject* parent) {
    if (parent && parent->mIsDying) {
        throw std::invalid_argument(Base::Format("'{0}' is being destroyed and can take no child.", parent->mName));
    }
}

// One of the two must be given, because Siblings has no list for an object without either. A child
// stores no scene of its own; Scene() asks its root.
void SceneObject::Link(SceneObject* parent, Engine::Scene* scene) {
    mParent = parent;
    mScene = parent ? nullptr : scene;
    Siblings()->push_back(Base::Share(*this));
    mTransform->Invalidate();
}

void SceneObject::Unlink() {
    if (auto* siblings = Siblings())
        std::erase_if(*siblings, [&](const auto& sibling) { return sibling.get() == this; });
    mParent = nullptr;
    mScene = nullptr;
}

// Shared by creation and SetParent. The former parent and the new one are told last, when the tree
// is linked and its activity settled.
void SceneObject::Reparent(SceneObject* parent, Engine::Scene* scene) {
    // Between Unlink and Link no list owns the object.
    const auto held = Base::Share(*this);
    auto* former = mParent;
    Unlink();
    Link(parent, scene);

    // Those that wake here find their place for themselves.
    auto told = ComponentsOfTree();
    std::erase_if(told, [](const auto& component) { return !component->mIsAwake; });
    Activate({held});
    for (const auto& component : told) {
        // Asked again, because waking or an earlier callback may have ended this component.
        if (component->mIsAwake) Base::RunReported([&] { component->OnParentChanged(); });
    }
    if (former) former->NotifyOwn(&Component::OnChildrenChanged);
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

void SceneObject::NotifyOwn(void (Component::*callback)()) {
    // With A, B, C and i = 1, B may remove itself: C moves to place 1, differs from B, and i
    // stays. If B adds D instead, B is still in its place, i goes on, and D is reached later in
    // the same walk.
    for (std::size_t i = 0; i < mComponents.size();) {
        auto* component = mComponents[i].get();
        if (component->mIsAwake) Base::RunReported([&] { (component->*callback)(); });
        // When the callback has destroyed its component or an earlier one, the next one stands in this place.
        if (i < mComponents.size() && mComponents[i].get() == component) ++i;
    }
}

}  // namespace Engine
