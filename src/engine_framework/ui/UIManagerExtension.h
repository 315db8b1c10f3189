#pragma once

#include "framework/ui/IUIManager.h"
#include "platform/render/Camera.h"

namespace EngineFramework {

/// What the UI module can not know, since it knows no engine.
class UIManagerExtension {
public:
    UIManagerExtension() = delete;

    /// Null until a `CanvasUIHelper` has woken.
    static Base::Ref<Engine::Camera> GetUICamera(const Framework::UI::IUIManager& /*manager*/) { return sUICamera; }

private:
    friend class CanvasUIHelper;

    static void SetUICamera(Base::Ref<Engine::Camera> camera) { sUICamera = std::move(camera); }

    static inline Base::Ref<Engine::Camera> sUICamera;
};

}  // namespace EngineFramework
