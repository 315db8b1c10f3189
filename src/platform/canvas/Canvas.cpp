/*
 * Reports canvas changes to the shared `CanvasSystem` and fits root canvases to the screen.
 * Changes to sorting, parents or features only mark the order dirty, and the work waits for the
 * system's update. A scaler is more direct: a new setting refits its running root canvas at once,
 * through `FitScreen`, which in turn asks the scaler for its factor.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

void Canvas::UpdateAll() {
    CanvasSystem::Get().Update();
}

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(mSortingOrder, order) != order) CanvasSystem::Get().MarkOrderDirty();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(mOverrideSorting, overrides) != overrides) CanvasSystem::Get().MarkOrderDirty();
}

bool Canvas::IsRoot() const {
    const auto parent = Transform().Parent();
    // The search starts at the parent, so that the canvas does not find itself.
    return !parent || !parent->Owner().GetComponentUpwards<Canvas>();
}

void Canvas::OnEnable() {
    // Called for its effect: an object without a rectangle gets one.
    RectTransform();
    CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Remove(*this);
}

void Canvas::OnParentChanged() {
    CanvasSystem::Get().MarkOrderDirty();
}

// Without a scaler this waits for the frame's layout, so that a window that is made as a root and then given its parent
// keeps the rectangle that it came with.
void Canvas::FitScreen() {
    const auto screen = Application::ScreenSize();
    const auto scaler = Owner().GetComponent<CanvasScaler>();
    mScaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1;

    auto& rect = RectTransform();
    const auto parent = Transform().Parent();
    const auto inherited = parent ? parent->WorldScale() : Vector3(1);
    // Cancels the parent's scale: a factor of 1.5 under a parent scaled by 2 gives 0.75. A parent
    // scale of zero counts as 1, which avoids a division by zero.
    const auto undo = [&](int axis) { return mScaleFactor / (std::isnormal(inherited[axis]) ? inherited[axis] : 1); };
    Transform().SetLocalScale({undo(0), undo(1), undo(2)});
    Transform().SetRotation(NoRotation);
    rect.SetAnchors({});
    // In canvas units: 1920 by 1080 pixels at a factor of 1.5 make 1280 by 720.
    rect.SetSizeDelta(screen / mScaleFactor);
    Transform().SetPosition({screen * rect.Pivot(), 0});
}

void CanvasScaler::SetDesignSize(Vector2 size) {
    mDesignSize = size;
    Apply();
}

void CanvasScaler::SetHeightWeight(float weight) {
    mHeightWeight = weight;
    Apply();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const auto ratios = screenSize / mDesignSize;
    const float weight = std::clamp(mHeightWeight, 0.0f, 1.0f);
    // Mixes the ratios as powers. Ratios of 1.5 and 1 give 1.5 at weight 0, 1 at weight 1 and
    // about 1.22 halfway.
    const float scale = std::pow(ratios.x, 1 - weight) * std::pow(ratios.y, weight);
    // A zero in either size leads to zero, infinity or NaN, which falls back to 1.
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::Apply() {
    const auto canvas = Owner().GetComponent<Canvas>();
    if (IsRunning() && canvas && canvas->IsRoot()) canvas->FitScreen();
}

void CanvasFeature::OnEnable() {
    RectTransform();
    CanvasSystem::Get().MarkOrderDirty();
}

void CanvasFeature::OnDisable() {
    CanvasSystem::Get().MarkOrderDirty();
}

}  // namespace Engine
