/*
 * Schedules the timers and runs them once per update. The public creators all end in the `Create`
 * that checks the arguments and queues a record. `Update` first lets queued timers join and
 * removed ones leave, then checks the table in ascending order of id; a timer that finishes is
 * queued and leaves at the next update.
 */
#include "framework/timer/TimerManager.h"

#include <algorithm>

namespace Framework {

int TimerManager::CreateTimeout(Base::Action callback, float delay) {
    return Create(false, delay, 1, 0, std::move(callback));
}

int TimerManager::CreateFrameTimeout(Base::Action callback, int frame) {
    return Create(true, static_cast<float>(frame), 1, 0, std::move(callback));
}

int TimerManager::CreateTimer(Base::Action callback, std::shared_ptr<TimeSpan> timeSpan) {
    return Create(false, std::move(timeSpan), std::move(callback));
}

int TimerManager::CreateTimer(Base::Action callback, std::shared_ptr<FrameSpan> frameSpan) {
    return Create(true, std::move(frameSpan), std::move(callback));
}

template <class Span>
int TimerManager::Create(bool byFrame, std::shared_ptr<Span> span, Base::Action callback) {
    if (!span || !span->IsAlive()) throw FrameworkException("Create timer error.");
    const int id = Create(byFrame, static_cast<float>(span->Delay()), span->Times(),
                          static_cast<float>(span->Interval()), std::move(callback));
    ReferencePool::Release(std::move(span));
    return id;
}

int TimerManager::Create(bool byFrame, float delay, int repeatTimes, float repeatInterval, Base::Action callback) {
    // A delay of 0 is accepted, and fires at the first check after joining.
    if (delay < 0 || repeatTimes == 0 || !callback) throw FrameworkException("Create timer error.");
    mAddList.push_back(TimerInfo::Create(++mAutoId, byFrame, delay, repeatTimes, repeatInterval, std::move(callback)));
    return mAutoId;
}

void TimerManager::JoinAndRemove() {
    // Ids only grow, so appending keeps the table sorted. Joining comes before removal, so a timer
    // created and removed between two ticks is found below and never fires.
    for (auto& timer : mAddList) mTimers.emplace_hint(mTimers.end(), timer->Id, std::move(timer));
    mAddList.clear();

    if (mRemoveList.empty()) return;
    // By position, because what a released callback had captured may remove further timers.
    for (std::size_t i = 0; i < mRemoveList.size(); ++i) {
        const auto found = mTimers.find(mRemoveList[i]);
        // Moving the pointer out leaves a null slot for the erase below to drop. An unknown id, or
        // one listed twice, is passed over.
        if (found != mTimers.end() && found->second) ReferencePool::Release(std::move(found->second));
    }
    mRemoveList.clear();
    mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(), [](const auto& entry) { return !entry.second; }),
                  mTimers.end());
}

void TimerManager::Update(float elapseSeconds, float realElapseSeconds) {
    JoinAndRemove();
    // Tested after the lists are worked through, so timers still join and leave during a pause.
    if (mPaused) return;
    // By position and holding the timer, because a callback may shut the module down.
    for (std::size_t i = 0; i < mTimers.size(); ++i) {
        const auto [id, timer] = *mTimers.nth(i);
        try {
            // A timer whose callback reports itself dead leaves as well, even one set to repeat
            // for ever.
            if (timer->Check(elapseSeconds, realElapseSeconds) || timer->Callback.IsDead()) RemoveTimer(id);
        } catch (...) {
            // The firing was counted before the callback ran, so a one-shot timer that throws is
            // finished and must leave here. The error ends this tick's walk, and timers with
            // higher ids are not checked until the next one.
            if (timer->IsFinished()) RemoveTimer(id);
            throw;
        }
    }
}

void TimerManager::Shutdown() {
    // Both containers are swapped out first, so whatever a release sets off meets an empty table.
    // The removal list is cleared last, to drop ids added meanwhile.
    for (auto& [id, timer] : std::exchange(mTimers, {})) ReferencePool::Release(std::move(timer));
    for (auto& timer : std::exchange(mAddList, {})) ReferencePool::Release(std::move(timer));
    mRemoveList.clear();
}

}  // namespace Framework
