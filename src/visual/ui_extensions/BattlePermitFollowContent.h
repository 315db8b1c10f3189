#pragma once

#include "platform/canvas/CanvasBehaviour.h"

namespace Visual {

/// A progress strip that reaches from the middle of a row's first cell to the middle of its last, and moves along as
/// the row scrolls sideways.
class BattlePermitFollowContent final : public Engine::CanvasBehaviour {
public:
    void SetContentInfo(int count, float viewWidth, Engine::Vector2 itemRect, Engine::Vector2 spacing);
    /// For `Engine::ScrollView::ValueChanged`.
    void OnScroll(Engine::Vector2 normalized);

private:
    void RefreshRectInfo();

    Base::Ref<Engine::RectTransform> m_bg_img;
    Base::Ref<Engine::RectTransform> m_progress_img;
    int m_count = 0;
    Engine::Vector2 m_spacing{0};
    Engine::Vector2 m_cellSize{0};
    float m_viewWidth = 0;
    float m_moveOffsetX = 0;

    BOOST_DESCRIBE_CLASS(BattlePermitFollowContent, (Engine::CanvasBehaviour), (), (),
                         (m_bg_img, m_progress_img, m_count, m_spacing, m_cellSize))
};

}  // namespace Visual
