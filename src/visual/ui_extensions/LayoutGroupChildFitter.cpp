/*
 * Scales a layout group's children by one common factor when they do not fit. Fit runs at the
 * first run and whenever the layout calls LayOut; it measures the children, derives the factor and
 * applies it. It keeps the last factor and child list to tell what is new.
 */
#include "visual/ui_extensions/LayoutGroupChildFitter.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"

namespace Visual {

void LayoutGroupChildFitter::Fit() {
    if (!m_layout) m_layout = Owner().GetComponent<Engine::LayoutGroup>();
    if (!m_rectTransform) m_rectTransform = RectTransform();
    if (m_minChildSize < 0) return;

    const auto axis = m_isHorizontal ? Engine::AxisX : Engine::AxisY;
    std::vector<Base::Ref<Engine::Transform>> children;
    float total = 0;
    for (const auto& child : Transform().Children()) {
        const auto rect = child->Owner().GetComponent<Engine::RectTransform>();
        if (rect) children.push_back(child);
        // Inactive children add nothing to the total but are still scaled.
        if (rect && child->Owner().IsActiveInHierarchy()) total += rect->SizeDelta()[axis];
    }
    const float gaps = m_layout->Spacing() * (static_cast<float>(children.size()) - 1);
    const float content = m_rectTransform->Size()[axis] - m_layout->Padding().Along(axis) - gaps;
    const float ratio = content / total;
    // Content of 300 for a total of 400 gives 0.75, or 0.8 if that is the minimum. A total of 0
    // gives 1, whatever the ratio.
    const float scale = !(total > 0) ? 1 : ratio < m_minChildSize ? m_minChildSize : std::min(1.0f, ratio);

    // While the scale stays the same, only children that have joined are given it. That also ends the rebuild's
    // recursion.
    const bool isNewScale = std::exchange(m_curScale, scale) != scale;
    // The list is replaced before the rebuild, so a nested call finds these children known.
    const auto known = std::exchange(m_rectChildren, children);
    if (!isNewScale) std::erase_if(children, [&](const auto& child) { return std::ranges::count(known, child) > 0; });
    if (!isNewScale && children.empty()) return;

    if (isNewScale) Engine::Console::Log(Base::Format("Layout Child 缩放{0}/{1}=scale:{2}", content, total, scale));
    for (const auto& child : children) {
        if (child) child->SetLocalScale(Engine::Vector3(scale));
    }
    if (m_rectTransform) Engine::Layout::RebuildNow(*m_rectTransform);
}

}  // namespace Visual
