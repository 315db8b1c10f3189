#pragma once

#include "platform/canvas/RectTransform.h"

namespace Engine {

/// A component that works with its object's rectangle.
class CanvasBehaviour : public Component {
public:
    /// An object without one is given one that fills its parent.
    Engine::RectTransform& RectTransform() const;

protected:
    /// The rectangle's size or pivot changed, while the component is running.
    virtual void OnRectChanged() {}

private:
    friend class Engine::RectTransform;

    mutable Base::Ref<Engine::RectTransform> mRectTransform;

    BOOST_DESCRIBE_CLASS(CanvasBehaviour, (Component), (), (), ())
};

}  // namespace Engine
