#pragma once

#include <optional>

#include "platform/engine/Transform.h"

namespace Engine {

/// Two points of the parent's rectangle, as fractions of it from the lower left. In JSON, the list of their four
/// numbers; or a point by its `Alignment` name; or "Fill", "FillTop", "FillBottom", "FillLeft" or "FillRight" for all
/// of the parent, or all of one edge.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

inline constexpr Anchors FillParent{{0, 0}, {1, 1}};

}  // namespace Engine

template <>
struct Base::JsonMapping<Engine::Anchors> {
    static void Read(const JsonNode& node, Engine::Anchors& value, JsonContext& context);
    static JsonNode Write(const Engine::Anchors& value, JsonContext& context);
};

namespace Engine {

/// Gives an object a rectangle that follows its parent's, and drives the X and Y of its transform. Moving the transform
/// moves the rectangle too. Below a canvas, the world is the screen, in pixels from its lower left corner.
///
///     { "type": "Engine.RectTransform", "mAnchors": "Top", "mAnchoredPosition": [0, -60], "mSizeDelta": [400, 80] }
class RectTransform final : public Component {
public:
    Engine::Anchors Anchors() const { return mAnchors; }
    void SetAnchors(Engine::Anchors anchors);

    /// The point that the transform stands for, as fractions of the rectangle.
    Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 pivot);
    /// From the like point between the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the one between its anchors.
    Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vector2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vector2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Around the pivot, before the transform's rotation and scale.
    Engine::Rect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    /// Keeps the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(mSizeDelta + size - Size()); }

    /// Null when the parent has none.
    Base::Ref<RectTransform> Parent() const;

    /// The upright rectangle around it on screen.
    Engine::Rect ScreenBounds() const;
    /// Nothing while it is scaled to no area.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;

private:
    void OnWake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Refresh(); }
    void OnMoved() override;

    Engine::Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    bool WasMoved() const { return Vector2(Transform().LocalPosition()) != mDrivenPosition; }
    void AdoptMove();
    void Refresh();

    Engine::Anchors mAnchors;
    Vector2 mPivot{0.5f};
    Vector2 mAnchoredPosition{0};
    Vector2 mSizeDelta{0};
    // Where this last put the transform; anywhere else, someone has moved it. Described so that a copy can tell too.
    Vector2 mDrivenPosition{0};
    Engine::Rect mAnnouncedRect;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (),
                         (mAnchors, mPivot, mAnchoredPosition, mSizeDelta, mDrivenPosition))
};

}  // namespace Engine
