/*
 * Skips the scroll view's late step unless the content has moved more than a small distance along
 * one watched axis.
 */
#include "visual/ui_extensions/OptimizedScrollRect.h"

#include <cmath>

#include "visual/ui_extensions/LoopScroll.h"

namespace Visual {

void OptimizedScrollRect::OnLateFrame() {
    constexpr float RestingDistance = 0.05f;
    if (!Content() || Movement() != MovementType::Elastic) return;
    const auto axis = WatchedAxis();
    if (axis && std::abs(Content()->AnchoredPosition()[*axis]) > RestingDistance) ScrollView::OnLateFrame();
}

std::optional<Engine::Axis> OptimizedScrollRect::WatchedAxis() {
    if (!view2) view2 = Owner().GetComponent<LoopScroll>();
    if (view2) return view2->ScrollAxis();
    // Without a LoopScroll the vertical axis wins when both scroll, so an offset that is only
    // sideways does not start the late step.
    for (const auto axis : {Engine::AxisY, Engine::AxisX}) {
        if (Scrolls(axis)) return axis;
    }
    return std::nullopt;
}

}  // namespace Visual
