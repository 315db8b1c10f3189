/*
 * Checks when timers fire by stepping the framework in slices of time and noting the tick number
 * of each fire. Tick() raises its counter before it steps the framework, so a 1 in fired stands
 * for the first tick. The default slice is 0.05 seconds, while time spans are given in
 * milliseconds.
 */
#include "framework/timer/ITimerManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;

class TimerManagerTest : public testing::Test {
protected:
    void Tick(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            ++tick;
            FrameworkScope::Tick(seconds);
        }
    }

    FrameworkScope framework;
    std::shared_ptr<ITimerManager> timers = FrameworkManager::CreateManager<ITimerManager>();
    int tick = 0;
    std::vector<int> fired;
    Base::Action fire = [this] { fired.push_back(tick); };
};

TEST_F(TimerManagerTest, RepeatsCarryTheExcessAndLeaveOneTickAfterTheLastFire) {
    // Three fires, 100 ms apart, with a delay of -5 ms. Tick 1 reaches 50, fires and carries 55;
    // tick 2 reaches 105, fires and carries 5; tick 3 reaches 55; tick 4 reaches 105 and fires.
    const int id = timers->CreateTimer(fire, TimeSpan::Create(3, 100, -5));
    EXPECT_EQ(id, 1);
    // A new timer is not listed until the next tick takes it in.
    EXPECT_FALSE(timers->Has(id));
    Tick(4);
    EXPECT_THAT(fired, ElementsAre(1, 2, 4));
    EXPECT_TRUE(timers->Has(id));
    Tick(1);
    EXPECT_EQ(timers->Count(), 0);
}

TEST_F(TimerManagerTest, ABacklogIsWorkedOffOneFireATick) {
    timers->CreateTimer(fire, TimeSpan::Create(TimeSpan::LOOP, 100, 100));
    // 300 ms are due at once, but each tick fires once and uses up 100, so the rest fires in ticks
    // 2 and 3 although no time passes.
    Tick(1, 0.3f);
    Tick(4, 0);
    EXPECT_THAT(fired, ElementsAre(1, 2, 3));
}

TEST_F(TimerManagerTest, FramesAreNotCountedWhilePaused) {
    const int id = timers->CreateFrameTimeout(fire, 2);
    // Removed before its first tick, so it leaves no entry in fired.
    timers->RemoveTimer(timers->CreateTimer(fire, FrameSpan::Create(FrameSpan::LOOP, 0, 0)));
    timers->SetPaused(true);
    Tick(3);
    EXPECT_TRUE(timers->Has(id));
    timers->SetPaused(false);
    // Ticks 1 to 3 were paused, so the two frames are ticks 4 and 5.
    Tick(5);
    EXPECT_THAT(fired, ElementsAre(5));
}

TEST_F(TimerManagerTest, RefusesNonsense) {
    EXPECT_EQ(ErrorOf([&] { timers->CreateTimeout(fire, -1); }), "Create timer error.");
    EXPECT_EQ(ErrorOf([&] { timers->CreateTimeout(nullptr, 1); }), "Create timer error.");
    EXPECT_EQ(ErrorOf([&] { timers->CreateTimer(fire, FrameSpan::Create(0, 1, 1)); }), "Create timer error.");
}

TEST_F(TimerManagerTest, AOneShotThatThrowsRunsOnce) {
    timers->CreateTimeout([] { throw std::runtime_error("late"); }, 0);
    timers->CreateTimeout(fire, 0);
    // The exception ends the tick before the second timer has its turn, so that one fires in tick
    // 2. The first does not throw again.
    EXPECT_EQ(ErrorOf([&] { Tick(1); }), "late");
    Tick(2);
    EXPECT_THAT(fired, ElementsAre(2));
    EXPECT_EQ(timers->Count(), 0);
}

TEST_F(TimerManagerTest, ACallbackMayShutTheFrameworkDown) {
    timers->CreateTimeout(&FrameworkManager::Shutdown, 0);
    timers->CreateTimeout(fire, 0);
    // Drops the fixture's own reference, so the shutdown inside the callback can take away the
    // manager's owners while it is still ticking.
    timers.reset();
    Tick(2);
    EXPECT_THAT(fired, IsEmpty());
}

}  // namespace
}  // namespace Tests
