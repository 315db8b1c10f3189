#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "framework/reference_pool/ReferencePool.h"

namespace Framework {

/// When a repeating timer fires: first after `Delay`, then every `Interval`, `Times` times in all. Pooled; the timer
/// module gives it back as soon as it has read it.
template <class IntervalUnit, class DelayUnit>
class TimerSpan final : public IReference {
public:
    /// As `Times`: for ever.
    static constexpr int LOOP = -1;

    static std::shared_ptr<TimerSpan> Create(int times, IntervalUnit interval, DelayUnit delay) {
        auto span = ReferencePool::Acquire<TimerSpan>();
        span->mTimes = times;
        span->mInterval = interval;
        span->mDelay = std::max(delay, DelayUnit());
        return span;
    }

    int Times() const { return mTimes; }
    IntervalUnit Interval() const { return mInterval; }
    DelayUnit Delay() const { return mDelay; }

    void Clear() override {
        mTimes = LOOP;
        mInterval = 0;
        mDelay = 0;
    }

private:
    int mTimes = LOOP;
    IntervalUnit mInterval = 0;
    DelayUnit mDelay = 0;
};

/// In milliseconds of scaled time.
using TimeSpan = TimerSpan<float, float>;
/// In frames.
using FrameSpan = TimerSpan<int, std::uint32_t>;

}  // namespace Framework
