/*
 * Tears a scene down and lets callers load, unload, find and activate scenes. The functions in
 * Scenes keep no state of their own: they work on the current World, which holds the list of
 * scenes, the active one and the requested one.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Template.h"
#include "platform/engine/World.h"

namespace Engine {

void Scene::Destroy() {
    // Dead from here on, so that an object which loses its parent meanwhile goes to the active scene instead.
    EndUse();
    // Walks a copy, since DestroyImmediate takes the root out of mRoots. A callback may meanwhile
    // destroy a later root or move it elsewhere; its mScene then differs from this scene, and it
    // is passed over.
    for (const auto& root : SceneObject::List(mRoots)) {
        if (root->mScene == this) root->DestroyImmediate();
    }
}

Base::Ref<Scene> Scenes::Load(const SceneAsset& asset, SceneMode mode) {
    return World::Current().Load(asset, mode);
}

void Scenes::LoadAtEndOfFrame(std::string_view name) {
    auto asset = Resources::Load<SceneAsset>(Base::Format("{0}.scene", name));
    if (!asset) throw std::invalid_argument(Base::Format("There is no built-in scene '{0}'.", name));
    // Only notes the request, so a later call before the switch replaces it.
    World::Current().requestedScene = std::move(asset);
}

void Scenes::Unload(Scene& scene) {
    World::Current().Unload(scene);
}

Scene& Scenes::Active() {
    return *World::Current().activeScene;
}

void Scenes::SetActive(Scene& scene) {
    auto& world = World::Current();
    const auto found = std::ranges::find(world.scenes, Base::Share(scene));
    if (found == world.scenes.end()) throw std::invalid_argument(Base::Format("'{0}' is not loaded.", scene.Name()));
    world.activeScene = *found;
}

Base::Ref<Scene> Scenes::Find(std::string_view name) {
    const auto& scenes = World::Current().scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : *found;
}

std::vector<Base::Ref<Scene>> Scenes::Loaded() {
    const auto& scenes = World::Current().scenes;
    return {scenes.begin(), scenes.end()};
}

}  // namespace Engine
