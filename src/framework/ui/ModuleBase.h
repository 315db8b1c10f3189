#pragma once

#include "framework/ui/EventOperations.h"

namespace Framework::UI {

/// State and logic that windows share. `GetModule<T>()` makes one of each class, which lives as long as the UI module.
class ModuleBase : public EventOperations {
protected:
    friend class UIManager;

    void Init() { OnInit(); }
    void Destroy() { OnDestroy(); }

    virtual void OnInit() {}
    virtual void OnDestroy() {}
};

}  // namespace Framework::UI
