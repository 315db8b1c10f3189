/*
 * Fills recycled rows from a callback, which InitView stores before ShowRows, since each row asks
 * it for data.
 */
#include "visual/ui_extensions/LoopScroll.h"

namespace Visual {

void LoopScroll::InitView(int m_Count, DataSource onGetDataByIndex) {
    m_GetDataFunc = std::move(onGetDataByIndex);
    ShowRows(m_Count, {this, &LoopScroll::OnGetItemByIndex});
}

Base::Ref<Engine::ListRow> LoopScroll::OnGetItemByIndex(Engine::ListView& listView, int index) {
    const auto row = listView.NewRow(m_PrefabName);
    const auto item = row->Owner().GetComponent<UIItemBase>();
    if (!item) throw Base::NullError(Base::Format("The row template '{0}' has no UIItemBase.", m_PrefabName));
    // The flag is kept on the row, so a reused copy skips Init.
    if (!row->IsInitialized()) {
        row->SetInitialized(true);
        item->Init();
    }
    item->SetItemIndex(index);
    auto data = m_GetDataFunc ? m_GetDataFunc(index) : nullptr;
    // Checked again, as the callback may have destroyed the item.
    if (item) item->SetItemData(std::move(data));
    return row;
}

}  // namespace Visual
