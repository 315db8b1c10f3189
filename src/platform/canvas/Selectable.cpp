#include "platform/canvas/Selectable.h"

namespace Engine {

void Selectable::OnDisable() {
    mIsHovered = mIsPressed = false;
    ShowState();
}

Color Selectable::StateTint() const {
    if (mTransition == Transition::None || !IsRunning()) return {};
    if (!mIsUsable) return mDisabledTint;
    if (mIsPressed) return mPressedTint;
    return mIsHovered ? mHoveredTint : Color();
}

void Selectable::ShowState() {
    const auto target = mTinted ? mTinted : Owner().GetComponent<Graphic>();
    if (!target) return;
    // A target that is going away has no use for a new renderer.
    if (IsRunning() || target->Owner().GetComponent<CanvasRenderer>()) target->CanvasRenderer().SetTint(StateTint());
}

}  // namespace Engine
