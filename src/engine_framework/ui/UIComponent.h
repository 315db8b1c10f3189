#pragma once

#include <string>
#include <vector>

#include "engine_framework/common/EngineFrameworkComponent.h"
#include "engine_framework/ui/UIHelperBase.h"
#include "framework/ui/IUIManager.h"
#include "platform/engine/Transform.h"

namespace EngineFramework {

struct EngineUIGroup {
    std::string Name;
    int Depth = 0;
};
BOOST_DESCRIBE_STRUCT(EngineUIGroup, (), (Name, Depth))

/// Creates the UI module, with an object for each group below the UI root. It comes after the object-pool component.
class UIComponent final : public EngineFrameworkComponent {
    void OnInit() override;

    void AddGroups(Framework::UI::IUIManager& ui) const;
    std::shared_ptr<Framework::UI::IUIHelper> MakeHelper() const;

    Framework::UI::UIScriptMode mScriptMode{};
    int mCapacity = 0;
    Framework::UI::UILoadMode mLoadMode{};
    Base::Ref<Engine::Transform> mUIRoot;
    std::string mUIHelperTypeName = "EngineFramework.CanvasUIHelper";
    Base::Ref<UIHelperBase> mCustomUIHelper;  // Takes the place of the named one.
    std::string mUIGroupHelperTypeName = "EngineFramework.CanvasUIGroupHelper";
    std::vector<EngineUIGroup> mUIGroups;

    BOOST_DESCRIBE_CLASS(UIComponent, (), (), (),
                         (mScriptMode, mCapacity, mLoadMode, mUIRoot, mUIHelperTypeName, mCustomUIHelper,
                          mUIGroupHelperTypeName, mUIGroups))
};

}  // namespace EngineFramework
