#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Engine {

class SceneAsset;

/// A loaded scene, which owns its root objects. Hold it by `Base::Ref`.
class Scene final : public NamedObject {
public:
    explicit Scene(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const override { return mName; }
    std::vector<Base::Ref<SceneObject>> Roots() const { return {mRoots.begin(), mRoots.end()}; }

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;

    void Destroy();

    std::string mName;
    SceneObject::List mRoots;
};

enum class SceneMode { Replace, Add };

/// The loaded scenes. One of them is always the active one, where new root objects go. Main thread only.
namespace Scenes {

/// At once. Replacing destroys every loaded scene, but not what is kept across scenes, before the new one wakes, and
/// makes it active. A broken file throws `Base::FormatError` and leaves the loaded scenes as they were.
Base::Ref<Scene> Load(const SceneAsset& asset, SceneMode mode);
/// Replaces the loaded scenes with a built-in one when this frame ends, after the frame's destructions. Throws
/// std::invalid_argument when there is none of that name.
void LoadAtEndOfFrame(std::string_view name);
/// At once. When it was active, the first of the others becomes active.
void Unload(Scene& scene);

Scene& Active();
void SetActive(Scene& scene);
Base::Ref<Scene> Find(std::string_view name);
/// In the order of loading.
std::vector<Base::Ref<Scene>> Loaded();

}  // namespace Scenes
}  // namespace Engine
