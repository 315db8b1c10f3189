#pragma once

#include <memory>
#include <string>

#include "platform/canvas/ListView.h"
#include "visual/ui_extensions/UIItemBase.h"

namespace Visual {

/// A recycling list whose rows are copies of one template with a `UIItemBase`, filled from a callback.
class LoopScroll : public Engine::ListView {
public:
    using DataSource = Base::Delegate<std::shared_ptr<IUIItemData>(int index)>;

    /// Without a callback, rows get no data. See `ShowRows` for what it throws.
    void InitView(int m_Count, DataSource onGetDataByIndex);
    Base::Ref<Engine::ListRow> OnGetItemByIndex(Engine::ListView& listView, int index);

private:
    std::string m_PrefabName;
    DataSource m_GetDataFunc;

    BOOST_DESCRIBE_CLASS(LoopScroll, (Engine::ListView), (), (), (m_PrefabName))
};

}  // namespace Visual
