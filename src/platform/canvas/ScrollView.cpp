/*
 * Moves a content rectangle by its anchored position, from drags and, between them, from a
 * velocity. While a grip is held, the content follows the pointer and each late frame measures its
 * speed; once it is let go, late frames let it coast and spring back. The event follows in the
 * same late step. Moves go through MoveTo, which leaves an axis that does not scroll where it is.
 */
#include "platform/canvas/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/engine/Time.h"

namespace Engine {
namespace {

constexpr float Stretch = 0.5f;        // The share of a drag beyond an edge that elastic content follows.
constexpr float RestingSpeed = 2;      // In units a second.
constexpr float RestingExcess = 0.1f;  // In units.
constexpr float SpeedMemorySeconds = 0.05f;

}  // namespace

Vector2 ScrollView::Limits::Clamp(Vector2 position) const {
    return glm::clamp(position, min, max);
}

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 shares(0);
    if (!HasContent()) return shares;
    const auto [min, max] = FindLimits();
    for (const auto axis : {AxisX, AxisY}) {
        if (max[axis] > min[axis]) shares[axis] = (max - mContent->AnchoredPosition())[axis] / (max - min)[axis];
    }
    return shares;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    mVelocity = {};
    if (!HasContent()) return;
    const auto [min, max] = FindLimits();
    MoveTo(glm::mix(max, min, position));
}

void ScrollView::HandleDragBegin(PointerEventData& event) {
    const auto point = HasContent() ? mContent->Parent()->ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;
    const auto position = mContent->AnchoredPosition();
    const auto inside = mMovement == MovementType::Elastic ? FindLimits().Clamp(position) : position;
    // Undoes the elastic halving so that the content does not jump: 10 units beyond an edge count
    // as 20, which HandleDrag halves again.
    mGrip = {event.pointerId, inside + (position - inside) / Stretch - *point, position};
    mVelocity = {};
}

void ScrollView::HandleDrag(PointerEventData& event) {
    if (!mGrip || mGrip->pointerId != event.pointerId || !HasContent()) return;
    const auto point = mContent->Parent()->ScreenToLocal(event.position);
    if (!point) return;
    const auto wanted = *point + mGrip->offset;
    const auto inside = mMovement == MovementType::Unrestricted ? wanted : FindLimits().Clamp(wanted);
    MoveTo(mMovement == MovementType::Elastic ? glm::mix(inside, wanted, Stretch) : inside);
}

void ScrollView::HandleDragEnd(PointerEventData& event) {
    if (mGrip && mGrip->pointerId == event.pointerId) mGrip.reset();
}

void ScrollView::OnDisable() {
    mGrip.reset();
    mVelocity = {};
}

void ScrollView::OnLateFrame() {
    if (!HasContent()) return;
    const float seconds = std::min(Time::UnscaledDelta(), static_cast<float>(Time::LongestFrameSeconds));
    if (!mGrip) {
        Coast(seconds);
    } else if (mHasInertia && seconds > 0) {
        const auto position = mContent->AnchoredPosition();
        const auto speed = (position - std::exchange(mGrip->lastPosition, position)) / seconds;
        // Evens out single frames: the old velocity keeps a weight of exp(-1), about 0.37, after
        // 0.05 seconds. HandleDragEnd leaves the result for Coast to fling with.
        mVelocity = glm::mix(speed, mVelocity, std::exp(-seconds / SpeedMemorySeconds));
    }
    const auto shares = NormalizedPosition();
    // mAnnounced starts empty, so the first late frame with content raises the event.
    if (std::exchange(mAnnounced, shares) != shares) mValueChanged(shares);
}

ScrollView::Limits ScrollView::FindLimits() const {
    const auto view = mContent->Parent()->Rect();
    const auto pivot = mContent->Pivot();
    const auto anchors = mContent->Anchors();
    const auto anchor = view.Min() + view.Size() * glm::mix(anchors.min, anchors.max, pivot);
    // Content that is smaller than the view counts as filling it, around its pivot.
    const auto size = glm::max(mContent->Size() * Vector2(mContent->Transform().LocalScale()), view.Size());
    // With pivot and anchors at 0, a view of 100 and content of 300 give a maximum of 0 and a
    // minimum of -200, so a position of -50 has a normalized share of 0.25.
    const auto max = view.Min() + size * pivot - anchor;
    return {max - (size - view.Size()), max};
}

void ScrollView::MoveTo(Vector2 position) {
    const auto present = mContent->AnchoredPosition();
    const Vector2 next(mHorizontal ? position.x : present.x, mVertical ? position.y : present.y);
    if (next != present) mContent->SetAnchoredPosition(next);
}

void ScrollView::Coast(float seconds) {
    const auto limits = FindLimits();
    auto position = mContent->AnchoredPosition();
    const auto inside = limits.Clamp(position);
    for (const auto axis : {AxisX, AxisY}) {
        auto& velocity = mVelocity[axis];
        if (mMovement == MovementType::Elastic && position[axis] != inside[axis]) {
            position[axis] = inside[axis] + SpringBack(position[axis] - inside[axis], velocity, seconds);
        } else {
            // The power makes the slowdown independent of the frame rate: at 0.12, a speed of 1000
            // is down to 120 after one second.
            velocity *= mHasInertia ? std::pow(std::clamp(mSpeedLeftAfterSecond, 0.0f, 1.0f), seconds) : 0;
            if (std::abs(velocity) < RestingSpeed) velocity = 0;
            position[axis] += velocity * seconds;
        }
    }
    MoveTo(mMovement == MovementType::Clamped ? limits.Clamp(position) : position);
}

// A critically damped spring, solved exactly so that the length of a frame does not matter.
float ScrollView::SpringBack(float excess, float& velocity, float seconds) const {
    // The lower bound keeps the division finite; 0.1 seconds give a rate of 20.
    const float rate = 2 / std::max(mSpringSeconds, 0.001f);
    const float decay = std::exp(-rate * seconds);
    // Both new values need the old excess and velocity, so this is taken before either changes.
    const float push = (velocity + rate * excess) * seconds;
    velocity = (velocity - rate * push) * decay;
    excess = (excess + push) * decay;
    // Both must be small: content that passes the edge at speed has almost no excess but is not at
    // rest.
    if (std::abs(excess) > RestingExcess || std::abs(velocity) > RestingExcess * rate) return excess;
    velocity = 0;
    return 0;
}

}  // namespace Engine
