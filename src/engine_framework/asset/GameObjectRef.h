#pragma once

#include <memory>

#include "framework/asset/IAssetHandle.h"
#include "platform/engine/Template.h"

namespace EngineFramework {

using TemplateHandle = Framework::Asset::IAssetHandle<Engine::Template>;

/// Ties the handle of a template to an instance of it, and gives it back when that instance is destroyed.
class GameObjectRef final : public Engine::Component {
public:
    /// An instance that was never active gets no `OnDestroy`.
    ~GameObjectRef() override { Init(nullptr); }

    /// Gives back the handle that it held before.
    void Init(std::shared_ptr<TemplateHandle> handle);

private:
    void OnDestroy() override { Init(nullptr); }

    std::shared_ptr<TemplateHandle> mHandle;
};

/// An instance of the loaded template. Throws `Base::NullError` that tells why, when the load gave none.
Base::Ref<Engine::SceneObject> InstantiateLoaded(const TemplateHandle& handle, const Engine::Placement& placement);

/// The same, with a `GameObjectRef` that owns `handle`. When no instance comes of it, the handle is released.
Base::Ref<Engine::SceneObject> InstantiateOwning(std::shared_ptr<TemplateHandle> handle,
                                                 const Engine::Placement& placement);

/// Why a load that has ended gave no template, or empty when it gave one.
std::string DescribeFailure(const TemplateHandle& handle);

}  // namespace EngineFramework
