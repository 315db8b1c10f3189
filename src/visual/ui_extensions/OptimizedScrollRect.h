#pragma once

#include "platform/canvas/ScrollView.h"

namespace Visual {

class LoopScroll;

/// A scroll view that does its late step only with elastic movement, and only while its content is away from the
/// origin. Without that step there is no inertia, and `ValueChanged` is not raised.
class OptimizedScrollRect : public Engine::ScrollView {
protected:
    void OnLateFrame() override;

private:
    std::optional<Engine::Axis> WatchedAxis();

    Base::Ref<LoopScroll> view2;

    BOOST_DESCRIBE_CLASS(OptimizedScrollRect, (Engine::ScrollView), (), (), ())
};

}  // namespace Visual
