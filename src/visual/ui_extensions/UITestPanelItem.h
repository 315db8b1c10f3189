#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "visual/ui_extensions/UIItemBase.h"

namespace Visual {

/// A row that shows its index, for trying a list out.
class UITestPanelItem final : public UIItemBase {
public:
    using UIItemBase::Init;
    void Init() override { AddListener(); }
    void SetItemData(std::shared_ptr<IUIItemData>) override { m_indexText->SetContent(std::to_string(m_Index)); }

    void AddListener() override {}
    void RemoveListener() override {}
    void Clear() override {}

private:
    Base::Ref<Engine::Text> m_indexText;

    BOOST_DESCRIBE_CLASS(UITestPanelItem, (UIItemBase), (), (), (m_indexText))
};

}  // namespace Visual
