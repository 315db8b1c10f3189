/*
 * Holds a timer through its life: it waits in `mAddList`, counts in `mTimers`, and leaves through
 * its id in `mRemoveList`. Requests only touch the two lists; the table itself changes in
 * `JoinAndRemove` and `Shutdown`.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/base/FrameworkModule.h"
#include "framework/timer/ITimerManager.h"

namespace Framework {

/// The timer module.
class TimerManager final : public FrameworkModule, public ITimerManager, public IUpdateModule {
public:
    int Count() const override { return static_cast<int>(mTimers.size()); }
    const Table& Timers() const override { return mTimers; }
    // Follows the table, not the requests: a timer just created is not found until the next
    // update, and one just removed still is.
    bool Has(int id) const override { return mTimers.contains(id); }

    bool Paused() const override { return mPaused; }
    void SetPaused(bool paused) override { mPaused = paused; }

    int CreateTimeout(Base::Action callback, float delay) override;
    int CreateFrameTimeout(Base::Action callback, int frame) override;
    int CreateTimer(Base::Action callback, std::shared_ptr<TimeSpan> timeSpan) override;
    int CreateTimer(Base::Action callback, std::shared_ptr<FrameSpan> frameSpan) override;
    // Takes effect at the next update. If the callback of timer 1 removes timer 2, timer 2 can
    // still fire in the same tick.
    void RemoveTimer(int id) override { mRemoveList.push_back(id); }

private:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Create(bool byFrame, float delay, int repeatTimes, float repeatInterval, Base::Action callback);
    template <class Span>
    int Create(bool byFrame, std::shared_ptr<Span> span, Base::Action callback);
    void JoinAndRemove();

    // Not reset by `Shutdown`, so an old id cannot come to mean a new timer.
    int mAutoId = 0;
    bool mPaused = false;
    // Walked by position in `Update`, so inserting or erasing single entries during the walk would
    // shift the rest and skip or repeat a timer.
    Table mTimers;
    // Joining and leaving wait for the next tick, so a callback may do either while the table is walked.
    std::vector<int> mRemoveList;
    std::vector<std::shared_ptr<TimerInfo>> mAddList;
};

}  // namespace Framework
