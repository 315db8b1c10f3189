/*
 * Makes instances of a loaded template and, for `InstantiateOwning`, moves the handle into a
 * `GameObjectRef` on the new instance, whose end releases it.
 */
#include "engine_framework/asset/GameObjectRef.h"

#include "base/ScopeExit.h"

namespace EngineFramework {

void GameObjectRef::Init(std::shared_ptr<TemplateHandle> handle) {
    const auto old = std::exchange(mHandle, std::move(handle));
    // Giving the same handle again must not release it, as it is still held.
    if (old && old != mHandle) old->Release();
}

std::string DescribeFailure(const TemplateHandle& handle) {
    if (handle.AssetObject()) return {};
    return Base::Format("Can not load template '{0}': {1}", handle.AssetName(),
                        handle.Error().empty() ? "it is an asset of another kind" : handle.Error());
}

Base::Ref<Engine::SceneObject> InstantiateLoaded(const TemplateHandle& handle, const Engine::Placement& placement) {
    const auto source = handle.AssetObject();
    if (!source) throw Base::NullError(DescribeFailure(handle));
    return Engine::Instantiate(*source, placement);
}

Base::Ref<Engine::SceneObject> InstantiateOwning(std::shared_ptr<TemplateHandle> handle,
                                                 const Engine::Placement& placement) {
    // Covers both an exception and a null instance. Once the handle has been moved into `Init`,
    // the pointer here is null and nothing is released.
    const Base::ScopeExit releaseUnlessTaken([&] {
        if (handle) handle->Release();
    });
    auto instance = InstantiateLoaded(*handle, placement);
    if (instance) instance->AddComponent<GameObjectRef>()->Init(std::move(handle));
    return instance;
}

}  // namespace EngineFramework
