/*
 * Checks the timers of Coroutines by counting calls while frames of a chosen length run. Intervals
 * follow real time and timeouts scaled time, and a handle from one kind can be ended through the
 * clear of another.
 */
#include "game_logic/ticker/Coroutines.h"

#include "support/EngineScope.h"

namespace Tests {
namespace {

using GameLogic::Coroutines;

class CoroutinesTest : public testing::Test {
protected:
    EngineScope engine;
    int calls = 0;
    Base::Action call = [this] { ++calls; };
};

TEST_F(CoroutinesTest, AnUpdateStartsInsideTheCallAndAnyClearEndsIt) {
    const auto handle = Coroutines::SetUpdate(call);
    EXPECT_EQ(calls, 1);
    Coroutines::ClearUpdate(nullptr);
    Coroutines::ClearUpdate("no handle");
    engine.RunFrames(2);
    Coroutines::ClearTimeout(handle);
    engine.RunFrames(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(CoroutinesTest, AnIntervalFollowsRealTimeAndNeverCatchesUp) {
    Engine::Time::SetScale(0);
    const auto handle = Coroutines::SetInterval(call, 1000);
    engine.RunFrame(0.9);
    EXPECT_EQ(calls, 0);
    engine.RunFrame(5);
    // The five-second frame brought one call, not five, and the next is due a second after it, so
    // 0.9 seconds add none.
    engine.RunFrame(0.9);
    EXPECT_EQ(calls, 1);
    Coroutines::ClearInterval(handle);
    Coroutines::SetInterval(call, -1);
    engine.RunFrame(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoroutinesTest, ATimeoutFollowsScaledTime) {
    Coroutines::SetTimeout(call, 500);
    Coroutines::ClearTimeout(Coroutines::SetTimeout(call, 500));
    Coroutines::Stop(Coroutines::SetTimeout(call, 500).As<Coroutines::IntervalHandle>()->Couroutine);
    Coroutines::SetTimeout(call, 1e9);
    Engine::Time::SetScale(0);
    engine.RunFor(1);
    EXPECT_EQ(calls, 0);
    Engine::Time::SetScale(2);
    // At double speed 500 milliseconds are over after 0.25 seconds; of the four timeouts just the
    // first is still due.
    engine.RunFor(0.28);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutinesTest, TheEndOfThisFrameComesBeforeTheNextFrame) {
    Coroutines::NextFrame([this] {
        // The result is ten only if the call came first; the other way round, 0 * 10 + 1 gives 1.
        Coroutines::NextFrame([this] { calls *= 10; });
        Coroutines::EndOfFrame(call);
    });
    engine.RunFrame();
    EXPECT_EQ(calls, 1);
    engine.RunFrames(2);
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace Tests
