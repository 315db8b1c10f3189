#pragma once

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/flow/FlowBase.h"
#include "framework/log/Log.h"
#include "game_logic/patch/UpdateEventDefine.h"

namespace GameLogic {

/// What the launcher's flows share. Work that a flow has begun goes on after a switch, and ends with the flow machine.
class LauncherFlow : public Framework::Flow::FlowBase {
protected:
    using Log = Framework::Log;

    template <class Event, class... Values>
    void Publish(Values&&... values) {
        mEventManager->Publish(this, Event::Create(std::forward<Values>(values)...));
    }

    /// For a dialog's button: runs the enter step again, unless the launcher has moved on meanwhile.
    Base::Action Retry() {
        return {this, [this] {
                    if (IsRunning()) OnEnter();
                }};
    }

    static const LocalizationDefine& Texts() { return LocalizationDefine::GetInstance(); }

    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
};

}  // namespace GameLogic
