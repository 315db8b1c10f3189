#pragma once

#include <optional>

#include "base/Multicast.h"
#include "platform/canvas/CanvasBehaviour.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/PointerEvents.h"

namespace Engine {

/// Lets the pointer drag and fling a content rectangle within that rectangle's parent, which usually has a `RectClip`.
/// It moves in unscaled time.
class ScrollView : public CanvasBehaviour, public IPressHandler, public IDragHandler {
public:
    /// What happens at the content's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };
    BOOST_DESCRIBE_NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped)

    const Base::Ref<Engine::RectTransform>& Content() const { return mContent; }
    void SetContent(Base::Ref<Engine::RectTransform> content) { mContent = std::move(content); }
    MovementType Movement() const { return mMovement; }
    void SetMovement(MovementType movement) { mMovement = movement; }
    bool Scrolls(Axis axis) const { return axis == AxisX ? mHorizontal : mVertical; }
    void SetScrolls(Axis axis, bool scrolls) { (axis == AxisX ? mHorizontal : mVertical) = scrolls; }

    /// 0 shows the content's left or bottom edge and 1 the opposite one; 0 too where all of it is shown.
    Vector2 NormalizedPosition() const;
    /// Stops a fling.
    void SetNormalizedPosition(Vector2 position);
    /// Raised with the normalized position, by a late step that finds it changed.
    Base::Multicast<void(Vector2)>& ValueChanged() { return mValueChanged; }

    void HandlePress(PointerEventData&) override { mVelocity = {}; }
    void HandleRelease(PointerEventData&) override {}
    void HandleDragBegin(PointerEventData& event) override;
    void HandleDrag(PointerEventData& event) override;
    void HandleDragEnd(PointerEventData& event) override;

protected:
    void OnDisable() override;
    /// Inertia, the edges and the event.
    void OnLateFrame() override;

private:
    /// The anchored positions at which the content covers its parent.
    struct Limits {
        Vector2 min{0};
        Vector2 max{0};

        Vector2 Clamp(Vector2 position) const;
    };
    struct Grip {
        std::int64_t pointerId = 0;
        Vector2 offset{0};  // From the pointer to where the content would be without edges.
        Vector2 lastPosition{0};
    };

    bool HasContent() const { return mContent && mContent->Parent(); }
    Limits FindLimits() const;
    void MoveTo(Vector2 position);
    void Coast(float seconds);
    float SpringBack(float excess, float& velocity, float seconds) const;

    Base::Ref<Engine::RectTransform> mContent;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovement = MovementType::Elastic;
    float mSpringSeconds = 0.1f;
    bool mHasInertia = true;
    float mSpeedLeftAfterSecond = 0.12f;

    Vector2 mVelocity{0};
    std::optional<Grip> mGrip;
    std::optional<Vector2> mAnnounced;
    Base::Multicast<void(Vector2)> mValueChanged;

    BOOST_DESCRIBE_CLASS(ScrollView, (CanvasBehaviour), (), (),
                         (mContent, mHorizontal, mVertical, mMovement, mSpringSeconds, mHasInertia,
                          mSpeedLeftAfterSecond))
};

}  // namespace Engine
