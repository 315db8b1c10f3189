#pragma once

#include "framework/ui/IUIHelper.h"
#include "platform/engine/Component.h"

namespace EngineFramework {

/// A backend of the UI module that can be placed in a scene.
class UIHelperBase : public Engine::Component, public Framework::UI::IUIHelper {
public:
    /// The module has shut down. The component stays.
    void Destroy() override = 0;
};

/// A backend of a window group, on the object below which the group's windows stand.
class UIGroupHelperBase : public Engine::Component, public Framework::UI::IUIGroupHelper {
public:
    /// The module has shut down. The component stays.
    void Destroy() override = 0;
};

}  // namespace EngineFramework
