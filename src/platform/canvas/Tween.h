#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Transform.h"

namespace Engine {

enum class Ease {
    Linear,
    /// Slows down towards the end.
    QuadOut,
    /// Goes a tenth too far, and comes back.
    BackOut,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, QuadOut, BackOut)

/// Animates the scale of a transform in unscaled time. The frame loop owns it until it ends or its target is gone, so
/// callers hold a `Base::Ref`, which then reads as null. Main thread only.
class Tween final : public Base::Object {
public:
    struct Step {
        Vector3 scale{1};
        float seconds = 0;
    };

    /// From the present scale through each step in turn, with one curve over the whole. Throws std::invalid_argument
    /// without a step.
    static Base::Ref<Tween> Scale(Transform& target, std::vector<Step> steps, Ease ease = Ease::QuadOut);

    /// Ends it now, with its final value applied.
    void Complete();

private:
    static std::vector<std::shared_ptr<Tween>>& Running();
    static void AdvanceAll();

    void Advance();
    Vector3 ScaleAt(float seconds) const;

    Base::Ref<Transform> mTarget;
    Vector3 mStartScale{1};
    std::vector<Step> mSteps;
    Ease mEase = Ease::Linear;
    double mStartTime = 0;
    float mSeconds = 0;
};

}  // namespace Engine
