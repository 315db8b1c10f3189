#include "platform/canvas/Tween.h"

#include <glm/common.hpp>

#include "base/Immortal.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

float Eased(Ease ease, float share) {
    constexpr float Overshoot = 1.7f;
    const float left = 1 - share;
    if (ease == Ease::QuadOut) return 1 - left * left;
    if (ease == Ease::BackOut) return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
    return share;
}

}  // namespace

Base::Ref<Tween> Tween::Scale(Transform& target, std::vector<Step> steps, Ease ease) {
    if (steps.empty()) throw std::invalid_argument("A tween needs a step.");
    auto& stage = Runtime::Stage(FrameStage::Services);
    if (!stage.Contains(&AdvanceAll)) stage.Add(&AdvanceAll);

    const auto tween = Running().emplace_back(std::make_shared<Tween>());
    tween->mTarget = target;
    tween->mStartScale = target.LocalScale();
    tween->mSteps = std::move(steps);
    tween->mEase = ease;
    tween->mStartTime = Time::Unscaled();
    for (const auto& step : tween->mSteps) tween->mSeconds += step.seconds;
    return tween;
}

void Tween::Complete() {
    if (EndUse() && mTarget) mTarget->SetLocalScale(mSteps.back().scale);
}

std::vector<std::shared_ptr<Tween>>& Tween::Running() {
    static Base::Immortal<std::vector<std::shared_ptr<Tween>>> tweens;
    return *tweens;
}

void Tween::AdvanceAll() {
    // By position: a component that is told of a move may start another.
    for (std::size_t i = 0; i < Running().size(); ++i) Running()[i]->Advance();
    std::erase_if(Running(), [](const auto& tween) { return !tween->IsAlive(); });
}

void Tween::Advance() {
    const auto elapsed = static_cast<float>(Time::Unscaled() - mStartTime);
    if (!IsAlive() || !mTarget || !(elapsed < mSeconds)) return Complete();
    mTarget->SetLocalScale(ScaleAt(Eased(mEase, elapsed / mSeconds) * mSeconds));
}

// A time beyond the end carries the last step on, which is how a curve overshoots.
Vector3 Tween::ScaleAt(float seconds) const {
    auto from = mStartScale;
    auto step = mSteps.begin();
    for (; seconds > step->seconds && step + 1 != mSteps.end(); ++step) {
        seconds -= step->seconds;
        from = step->scale;
    }
    return step->seconds > 0 ? glm::mix(from, step->scale, seconds / step->seconds) : step->scale;
}

}  // namespace Engine
