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
    bool IsHorizontal() const { return mIsHorizontal; }
    void SetHorizontal(bool isHorizontal) { Change(mIsHorizontal, isHorizontal); }
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }
    const Engine::Padding& Padding() const { return mPadding; }
    void SetPadding(Engine::Padding padding) { Change(mPadding, padding); }
    void SetAlignment(Alignment alignment) { Change(mAlignment, alignment); }

    /// Children get the size that their content prefers, rather than keep their own.
    void SetSizesChildren(bool sizes) { Change(mSizesChildren, sizes); }
    /// Children get all the height of a row, or all the width of a column.
    void SetStretchesAcross(bool stretches) { Change(mStretchesAcross, stretches); }
    /// A child takes the room of its scaled size.
    void SetUsesChildScale(bool uses) { Change(mUsesChildScale, uses); }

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

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        Layout::MarkDirty(RectTransform());
    }

    bool RunsAlong(Axis axis) const { return mIsHorizontal == (axis == AxisX); }
    std::vector<Slot> MeasureChildren(Axis axis) const;
    float ContentSize(const std::vector<Slot>& slots, Axis axis) const;

    bool mIsHorizontal = false;
    float mSpacing = 0;
    Engine::Padding mPadding;
    Alignment mAlignment = Alignment::TopLeft;
    bool mSizesChildren = false;
    bool mStretchesAcross = false;
    bool mUsesChildScale = false;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (CanvasBehaviour), (), (),
                         (mIsHorizontal, mSpacing, mPadding, mAlignment, mSizesChildren, mStretchesAcross,
                          mUsesChildScale))
};

/// Gives its object the size that its content prefers.
class SizeFitter final : public CanvasBehaviour, public ILayoutController {
public:
    void SetFits(bool width, bool height);

    void LayOut(Axis axis) override;
    bool SizesItself() const override { return true; }

private:
    void OnEnable() override { Layout::MarkDirty(RectTransform()); }

    bool mFitsWidth = false;
    bool mFitsHeight = true;

    BOOST_DESCRIBE_CLASS(SizeFitter, (CanvasBehaviour), (), (), (mFitsWidth, mFitsHeight))
};

}  // namespace Engine
