#pragma once

#include "framework/ui/IUIManager.h"
#include "platform/engine/SceneObject.h"

namespace EngineFramework {

/// The script of a new window or widget instance, as the script mode has it: the component of `carriedType` that the
/// instance came with, or a new one of `requestedType` that is added to it. Null when that is no `Script`.
template <class Script>
Base::Ref<Script> ObtainScript(Engine::SceneObject& instance, Base::Type carriedType, Base::Type requestedType) {
    if (Framework::ModuleRef<Framework::UI::IUIManager>()->ScriptMode() == Framework::UI::UIScriptMode::Static) {
        return instance.GetComponent(carriedType ? carriedType : Base::TypeOf<Script>()).template As<Script>();
    }
    if (!requestedType || !requestedType.IsAssignableTo(Base::TypeOf<Script>()) || !requestedType.CanCreate()) {
        return nullptr;
    }
    return instance.AddComponent(requestedType).template As<Script>();
}

}  // namespace EngineFramework
