#pragma once

#include <memory>

#include "base/Delegate.h"
#include "framework/reference_pool/IReference.h"

namespace Framework {

/// One live timer. Its periods are frames when `ByFrame`, and otherwise milliseconds of scaled time.
class TimerInfo final : public IReference {
public:
    static std::shared_ptr<TimerInfo> Create(int id, bool byFrame, float delay, int repeatTimes, float repeatInterval,
                                             Base::Action callback);

    /// Counts one frame and fires at most once, carrying the excess over. Returns whether the timer has finished.
    bool Check(float elapseSeconds, float realElapseSeconds);
    bool IsFinished() const { return !mFirst && !RepeatForever && TriggerTimes >= RepeatTimes; }

    void Clear() override;

    int Id = 0;
    bool ByFrame = false;
    float Delay = 0;
    bool RepeatForever = false;
    int RepeatTimes = 0;
    float RepeatInterval = 0;
    Base::Action Callback;
    int TriggerTimes = 0;

private:
    float mTimer = 0;
    bool mFirst = true;
};

}  // namespace Framework
