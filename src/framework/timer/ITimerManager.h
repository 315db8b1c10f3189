#pragma once

#include <memory>

#include <boost/container/flat_map.hpp>

#include "framework/timer/TimeSpan.h"
#include "framework/timer/TimerInfo.h"

namespace Framework {

/// Runs callbacks after a delay, in scaled milliseconds or in frames. Timers join and leave at the start of the next
/// tick, and fire at most once a tick. Ids start at 1 and are never reused. Main thread only.
class ITimerManager : public virtual Base::Object {
public:
    using Table = boost::container::flat_map<int, std::shared_ptr<TimerInfo>>;

    /// The timers that have joined.
    virtual int Count() const = 0;
    virtual const Table& Timers() const = 0;
    virtual bool Has(int id) const = 0;

    /// While paused, no timer gathers time or frames.
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual int CreateTimeout(Base::Action callback, float delay) = 0;
    virtual int CreateFrameTimeout(Base::Action callback, int frame) = 0;
    /// The span goes back to the pool.
    virtual int CreateTimer(Base::Action callback, std::shared_ptr<TimeSpan> timeSpan) = 0;
    virtual int CreateTimer(Base::Action callback, std::shared_ptr<FrameSpan> frameSpan) = 0;
    virtual void RemoveTimer(int id) = 0;
};

}  // namespace Framework
