/*
 * Works out a rectangle from its parent's, by anchors, pivot and size, and writes the resulting
 * position into the transform. The setters end in Refresh, which places the transform and, if the
 * rectangle changed, passes that on to the children and then to the object's listeners. A
 * transform that is not where Refresh last put it counts as moved from outside, and the move is
 * taken over as a new anchored position.
 */
#include "platform/canvas/RectTransform.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "platform/canvas/Alignment.h"
#include "platform/canvas/CanvasBehaviour.h"
#include "platform/canvas/Layout.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

void RectTransform::SetAnchors(Engine::Anchors anchors) {
    // An outside move must be measured from the old anchors; Refresh would otherwise measure it
    // from the new ones.
    AdoptMove();
    mAnchors = anchors;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    AdoptMove();
    mPivot = pivot;
    Refresh();
}

Vector2 RectTransform::AnchoredPosition() const {
    return WasMoved() ? Vector2(Transform().LocalPosition()) - AnchorPoint() : mAnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, Refresh would still find an outside move and overwrite the new position with
    // it.
    AdoptMove();
    mAnchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    mSizeDelta = delta;
    Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    mSizeDelta = max - min;
    // With offsets of 10 and -10 and a central pivot, the size delta is -20 and the anchored
    // position 10 - 10 = 0.
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

Rect RectTransform::Rect() const {
    const auto span = mAnchors.min == mAnchors.max ? Vector2(0) : ParentRect().Size() * (mAnchors.max - mAnchors.min);
    const auto size = span + mSizeDelta;
    return {-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
}

Base::Ref<RectTransform> RectTransform::Parent() const {
    const auto parent = Transform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ScreenBounds() const {
    const auto rect = Rect();
    const auto& toScreen = Transform().LocalToWorld();
    const Vector2 center = toScreen * Vector4(rect.Center(), 0, 1);
    // Half the extent is the sum of what both sides reach along each screen axis, whatever the
    // rotation.
    const auto reach =
        (glm::abs(Vector2(toScreen[0]) * rect.width) + glm::abs(Vector2(toScreen[1]) * rect.height)) / 2.0f;
    return Engine::Rect::Between(center - reach, center + reach);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const auto& toScreen = Transform().LocalToWorld();
    const glm::mat2 flat(toScreen);
    // A determinant of zero cannot be inverted; isnormal turns down NaN and infinity as well.
    if (!std::isnormal(glm::determinant(flat))) return std::nullopt;
    return glm::inverse(flat) * (screenPoint - Vector2(toScreen[3]));
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnMoved() {
    AdoptMove();
}

Rect RectTransform::ParentRect() const {
    const auto parent = Parent();
    return parent ? parent->Rect() : Engine::Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const auto parent = ParentRect();
    // Anchors from 0 to 1 with a pivot of 0.25 give the point a quarter of the way across the
    // parent.
    return parent.Min() + parent.Size() * glm::mix(mAnchors.min, mAnchors.max, mPivot);
}

void RectTransform::AdoptMove() {
    // Comes first, because it compares the transform with the old mDrivenPosition.
    mAnchoredPosition = AnchoredPosition();
    mDrivenPosition = Transform().LocalPosition();
}

void RectTransform::Refresh() {
    AdoptMove();
    mDrivenPosition = AnchorPoint() + mAnchoredPosition;
    if (WasMoved()) Transform().SetLocalPosition({mDrivenPosition, Transform().LocalPosition().z});
    if (!IsAlive()) return;

    const auto rect = Rect();
    // The children's rectangles depend on this one, not on where it lies, so an unchanged one ends
    // the descent here.
    if (std::exchange(mAnnouncedRect, rect) == rect) return;
    Layout::MarkDirty(*this);
    const auto listeners = Owner().GetComponents<CanvasBehaviour>();
    for (const auto& child : Transform().Children()) {
        if (const auto inner = child ? child->Owner().GetComponent<RectTransform>() : nullptr) inner->Refresh();
    }
    // The children are up to date by now. An earlier listener may have stopped or destroyed a
    // later one.
    for (const auto& listener : listeners) {
        if (listener && listener->IsRunning()) Base::RunReported([&] { listener->OnRectChanged(); });
    }
}

}  // namespace Engine

void Base::JsonMapping<Engine::Anchors>::Read(const JsonNode& node, Engine::Anchors& value, JsonContext&) {
    static constexpr std::pair<std::string_view, Engine::Anchors> Stretched[] = {{"Fill", Engine::FillParent},
                                                                                 {"FillTop", {{0, 1}, {1, 1}}},
                                                                                 {"FillBottom", {{0, 0}, {1, 0}}},
                                                                                 {"FillLeft", {{0, 0}, {0, 1}}},
                                                                                 {"FillRight", {{1, 0}, {1, 1}}}};
    if (!node.IsText()) {
        const auto numbers = FromJson<Engine::Vector4>(node);
        value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
        return;
    }
    for (const auto& [name, anchors] : Stretched) {
        if (name != node.AsText()) continue;
        value = anchors;
        return;
    }
    const auto shares = Engine::SpareShares(FromJson<Engine::Alignment>(node));
    // Anchors count from below, so a vertical share of 0 becomes 1, the top edge.
    value.min = value.max = {shares.x, 1 - shares.y};
}

Base::JsonNode Base::JsonMapping<Engine::Anchors>::Write(const Engine::Anchors& value, JsonContext&) {
    // A name is not kept: "Fill" is written back as 0, 0, 1, 1.
    return ToJson(Engine::Vector4(value.min, value.max));
}
