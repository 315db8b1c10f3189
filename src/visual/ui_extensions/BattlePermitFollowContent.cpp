/*
 * Sizes a strip to span the gaps between cell centres, and shifts it with the scroll position.
 * SetContentInfo has to come before OnScroll, which needs the offset that it works out.
 */
#include "visual/ui_extensions/BattlePermitFollowContent.h"

namespace Visual {

void BattlePermitFollowContent::SetContentInfo(int count, float viewWidth, Engine::Vector2 itemRect,
                                               Engine::Vector2 spacing) {
    m_count = count;
    m_spacing = spacing;
    m_cellSize = itemRect;
    m_viewWidth = viewWidth;
    RefreshRectInfo();
}

void BattlePermitFollowContent::OnScroll(Engine::Vector2 normalized) {
    // With five cells of 100, spacing 10 and a view of 500, x runs from 50 to 10.
    const float x = m_cellSize.x * 0.5f + (m_moveOffsetX - m_bg_img->Size().x) * normalized.x;
    RectTransform().SetAnchoredPosition({x, RectTransform().AnchoredPosition().y});
}

void BattlePermitFollowContent::RefreshRectInfo() {
    const float gaps = static_cast<float>(m_count) - 1;
    const Engine::Vector2 size(m_cellSize.x * gaps + m_spacing.x * gaps, m_bg_img->Size().y);
    m_bg_img->SetSize(size);
    m_progress_img->SetSize(size);
    m_moveOffsetX = m_viewWidth - m_cellSize.x;
}

}  // namespace Visual
