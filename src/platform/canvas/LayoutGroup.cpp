/*
 * Measures an object's children, then places them in a row or column, or fits the object to its
 * content. The same measurement serves both placing and the group's own preferred size, so a
 * fitter on the same object leaves the room that the group then fills. Setting a rectangle may run
 * other code, so children are held by reference and checked again between steps.
 */
#include "platform/canvas/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace Engine {
namespace {

/// `distance` is from the parent's left or top edge to the child's.
void Place(RectTransform& child, Axis axis, float distance, float size, float scale) {
    auto delta = child.SizeDelta();
    auto position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    delta[axis] = size;
    // The position is that of the pivot, with y pointing up. For distance 10, size 40, scale 1 and
    // pivot 0.25, x is 20 and y is -40.
    position[axis] = axis == AxisX ? distance + size * scale * pivot : -distance - size * scale * (1 - pivot);
    const Base::Ref watched(&child);
    child.SetAnchoredPosition(position);
    if (watched) child.SetSizeDelta(delta);
}

void AnchorAtTopLeft(RectTransform& child) {
    constexpr Anchors TopLeft{{0, 1}, {0, 1}};
    if (child.Anchors() == TopLeft) return;
    // Read before the anchors change, as the size delta is relative to them.
    const auto size = child.Size();
    child.SetAnchors(TopLeft);
    child.SetSizeDelta(size);
}

}  // namespace

void LayoutGroup::LayOut(Axis axis) {
    auto slots = MeasureChildren(axis);
    const float room = RectTransform().Size()[axis] - mPadding.Along(axis);
    const float share = SpareShares(mAlignment)[axis];
    const float edge = axis == AxisX ? mPadding.left : mPadding.top;

    float next = edge + (room - ContentSize(slots, axis)) * share;
    for (auto& [child, size, scale] : slots) {
        if (!RunsAlong(axis)) {
            if (mStretchesAcross) size = room;
            // Across the line each child is aligned alone, which overrides the running position.
            next = edge + (room - size * scale) * share;
        }
        if (child) AnchorAtTopLeft(*child);
        if (child) Place(*child, axis, next, size, scale);
        next += size * scale + mSpacing;
    }
}

float LayoutGroup::PreferredSize(Axis axis) const {
    return ContentSize(MeasureChildren(axis), axis) + mPadding.Along(axis);
}

void LayoutGroup::OnChildrenChanged() {
    if (IsRunning()) Layout::MarkDirty(RectTransform());
}

std::vector<LayoutGroup::Slot> LayoutGroup::MeasureChildren(Axis axis) const {
    std::vector<Slot> slots;
    for (const auto& child : Transform().Children()) {
        const auto rect = child->Owner().GetComponent<Engine::RectTransform>();
        if (!rect || !child->Owner().IsActive()) continue;
        slots.push_back({rect, mSizesChildren ? Layout::PreferredSize(*rect, axis) : rect->Size()[axis],
                         mUsesChildScale ? child->LocalScale()[axis] : 1});
    }
    return slots;
}

float LayoutGroup::ContentSize(const std::vector<Slot>& slots, Axis axis) const {
    float total = 0;
    float largest = 0;
    for (const auto& slot : slots) {
        // Spacing goes between children, so the first adds none. The address test needs `slot` to
        // be a reference.
        total += slot.size * slot.scale + (&slot == slots.data() ? 0 : mSpacing);
        largest = std::max(largest, slot.size * slot.scale);
    }
    return RunsAlong(axis) ? total : largest;
}

void SizeFitter::LayOut(Axis axis) {
    if (!(axis == AxisX ? mFitsWidth : mFitsHeight)) return;
    auto size = RectTransform().Size();
    size[axis] = Layout::PreferredSize(RectTransform(), axis);
    RectTransform().SetSize(size);
}

}  // namespace Engine
