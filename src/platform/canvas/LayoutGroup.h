#pragma once

#include <vector>

#include "platform/canvas/Alignment.h"
#include "platform/canvas/CanvasBehaviour.h"
#include "platform/canvas/Layout.h"

namespace Engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    /// Of both sides.
    float Along(Axis axis) const { return axis == AxisX ? left + right : top + bottom; }
};
BOOST_DESCRIBE_STRUCT(Padding, (), (left, right, top, bottom))

/// Lines up its object's active children from left to right, or from top to bottom.
class LayoutGroup final : public CanvasBehaviour, public ILayoutController, public ILayoutItem {
public:
    float Spacing() const { return mSpacing; }
    const Engine::Padding& Padding() const { return mPadding; }

    void LayOut(Axis axis) override;
    float PreferredSize(Axis axis) const override;

private:
    struct Slot {
        Base::Ref<Engine::RectTransform> child;
        float size = 0;
        float scale = 1;
    };

    void OnEnable() override { Layout::MarkDirty(RectTransform()); }
    void OnChildrenChanged() override;

    bool RunsAlong(Axis axis) const { return mIsHorizontal == (axis == AxisX); }
    std::vector<Slot> MeasureChildren(Axis axis) const;
    float ContentSize(const std::vector<Slot>& slots, Axis axis) const;

    bool mIsHorizontal = false;
    float mSpacing = 0;
    Engine::Padding mPadding;
    Alignment mAlignment = Alignment::TopLeft;
    bool mSizesChildren = false;    // They get the size that their content prefers, rather than keep their own.
    bool mStretchesAcross = false;  // They get all the height of a row, or all the width of a column.
    bool mUsesChildScale = false;   // Each takes the room of its scaled size.

    BOOST_DESCRIBE_CLASS(LayoutGroup, (CanvasBehaviour), (), (),
                         (mIsHorizontal, mSpacing, mPadding, mAlignment, mSizesChildren, mStretchesAcross,
                          mUsesChildScale))
};

/// Gives its object the size that its content prefers.
class SizeFitter final : public CanvasBehaviour, public ILayoutController {
public:
    void LayOut(Axis axis) override;
    bool SizesItself() const override { return true; }

private:
    void OnEnable() override { Layout::MarkDirty(RectTransform()); }

    bool mFitsWidth = false;
    bool mFitsHeight = true;

    BOOST_DESCRIBE_CLASS(SizeFitter, (CanvasBehaviour), (), (), (mFitsWidth, mFitsHeight))
};

}  // namespace Engine
