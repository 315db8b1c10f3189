/*
 * Turns a pointer position into a value and shows it through the anchors of a fill and a handle,
 * or as a fill amount. Presses and drags both go through SetValue, which clamps, updates the parts
 * and then raises the event, so listeners find them up to date.
 */
#include "platform/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Image.h"

namespace Engine {
namespace {

void SpanAnchors(RectTransform& rect, Axis axis, float from, float to) {
    auto anchors = rect.Anchors();
    anchors.min[axis] = from;
    anchors.max[axis] = to;
    rect.SetAnchors(anchors);
}

}  // namespace

void Slider::SetValue(float value) {
    value = Clamped(value);
    const bool isChanged = std::exchange(mValue, value) != value;
    ShowValue();
    if (isChanged) mValueChanged(value);
}

float Slider::NormalizedValue() const {
    return mMaxValue > mMinValue ? (Clamped(mValue) - mMinValue) / (mMaxValue - mMinValue) : 0;
}

void Slider::HandlePress(PointerEventData& event) {
    Selectable::HandlePress(event);
    HandleDrag(event);
}

void Slider::HandleDrag(PointerEventData& event) {
    const auto& part = mHandle ? mHandle : mFill;
    const auto& track = part && part->Parent() ? *part->Parent() : RectTransform();
    const auto point = track.ScreenToLocal(event.position);
    const auto rect = track.Rect();
    if (!IsUsable() || !point || !(rect.Size()[mAxis] > 0)) return;
    // On a track of 200 around its centre, a point at -50 gives (-50 + 100) / 200 = 0.25. Beyond
    // the ends, SetValue clamps.
    SetValue(std::lerp(mMinValue, mMaxValue, (*point - rect.Min())[mAxis] / rect.Size()[mAxis]));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    if (mAxis != AxisY) mAxis = AxisX;  // A file may hold any number.
    // Sets the field directly, so enabling raises no event.
    mValue = Clamped(mValue);
    ShowValue();
}

float Slider::Clamped(float value) const {
    if (mRoundsValue) value = std::round(value);
    // fmax and fmin pass over NaN, which becomes the minimum. The outer fmax lets the minimum win
    // in a reversed range.
    return std::fmax(std::fmin(std::fmax(value, mMinValue), mMaxValue), mMinValue);
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    const auto image = mFill ? mFill->Owner().GetComponent<Image>() : nullptr;
    if (image && image->Type() == Image::DrawType::Filled) {
        image->SetFillAmount(share);
    } else if (mFill) {
        SpanAnchors(*mFill, mAxis, 0, share);
    }
    if (mHandle) SpanAnchors(*mHandle, mAxis, share, share);
}

}  // namespace Engine
