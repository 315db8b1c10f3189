/*
 * Fills pooled timer records and counts each towards its next firing. `Create` leaves
 * `TriggerTimes`, `mTimer` and `mFirst` as it finds them, so `Clear` must have reset them before a
 * record is used again.
 */
#include "framework/timer/TimerInfo.h"

#include <limits>

#include "framework/timer/TimeSpan.h"

namespace Framework {

std::shared_ptr<TimerInfo> TimerInfo::Create(int id, bool byFrame, float delay, int repeatTimes, float repeatInterval,
                                             Base::Action callback) {
    auto info = ReferencePool::Acquire<TimerInfo>();
    info->Id = id;
    info->ByFrame = byFrame;
    info->Delay = delay;
    info->RepeatForever = repeatTimes == TimeSpan::LOOP;
    info->RepeatTimes = repeatTimes;
    info->RepeatInterval = repeatInterval;
    info->Callback = std::move(callback);
    return info;
}

bool TimerInfo::Check(float elapseSeconds, float) {
    // With a delay of 600, an interval of 500 and ticks of 0.25 s, the count goes 250, 500, 750:
    // it fires and keeps 150. Then it goes 400, 650, and fires again.
    const float period = mFirst ? Delay : RepeatInterval;
    mTimer += ByFrame ? 1 : elapseSeconds * 1000;
    if (mTimer < period) return false;
    mFirst = false;
    mTimer -= period;
    // Counted first, so that a callback that throws is not run again on every frame.
    if (TriggerTimes < std::numeric_limits<int>::max()) ++TriggerTimes;
    if (Callback) Callback();
    return IsFinished();
}

void TimerInfo::Clear() {
    Id = RepeatTimes = TriggerTimes = 0;
    Delay = RepeatInterval = mTimer = 0;
    ByFrame = RepeatForever = false;
    Callback = nullptr;
    mFirst = true;
}

}  // namespace Framework
