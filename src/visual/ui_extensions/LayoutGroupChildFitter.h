#pragma once

#include "platform/canvas/LayoutGroup.h"

namespace Visual {

/// Scales all children of the layout group on its object down alike, so that they fit it. The group takes notice when
/// it uses its children's scale.
class LayoutGroupChildFitter final : public Engine::CanvasBehaviour, public Engine::ILayoutController {
public:
    void LayOut(Engine::Axis) override { Fit(); }

private:
    void OnFirstRun() override { Fit(); }
    void Fit();

    float m_minChildSize = -1;  // The smallest scale. Below 0, nothing is scaled.
    bool m_isHorizontal = true;
    Base::Ref<Engine::LayoutGroup> m_layout;
    Base::Ref<Engine::RectTransform> m_rectTransform;
    float m_curScale = 0;
    std::vector<Base::Ref<Engine::Transform>> m_rectChildren;

    BOOST_DESCRIBE_CLASS(LayoutGroupChildFitter, (Engine::CanvasBehaviour), (), (),
                         (m_minChildSize, m_isHorizontal, m_layout, m_rectTransform))
};

}  // namespace Visual
