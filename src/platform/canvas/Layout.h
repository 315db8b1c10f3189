#pragma once

#include "platform/canvas/RectTransform.h"

namespace Engine {

/// Also the index into a vector.
enum Axis : int { AxisX, AxisY };
BOOST_DESCRIBE_ENUM(Axis, AxisX, AxisY)

/// A component whose content asks for a size. A height may depend on the present width.
class ILayoutItem : public virtual Base::Object {
public:
    virtual float PreferredSize(Axis axis) const = 0;
};

/// A component that sets the rectangle of its object or those of its children.
class ILayoutController : public virtual Base::Object {
public:
    virtual void LayOut(Axis axis) = 0;
    /// Such a one runs before the others on its object.
    virtual bool SizesItself() const { return false; }
};

/// Runs the layout controllers: all widths from parents to children, then all heights.
namespace Layout {

/// Lays out `root` and all below it inside the call.
void RebuildNow(RectTransform& root);
/// Has whatever layout the rectangle is part of rebuilt before the next draw.
void MarkDirty(RectTransform& rect);
/// The canvas calls it once a frame.
void RebuildMarked();

/// What the last running item on the object asks for, so a group holds over the image behind it. Without any, the
/// present size.
float PreferredSize(const RectTransform& rect, Axis axis);

}  // namespace Layout
}  // namespace Engine
