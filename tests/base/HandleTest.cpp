/*
 * Tests a handle that completes once for the coroutines, listeners and routines that wait for it.
 * Complete resumes the awaiters and calls the listeners, while ResetCompletion abandons whoever
 * still waits and readies the handle for another completion. The waiting code leaves notes in a
 * shared trace, whose order is then checked. Each coroutine frame holds its own pointer to the
 * trace, so the use count tells whether the frames are gone.
 */
#include "base/Handle.h"

#include "support/Support.h"

namespace Tests {
namespace {

// Makes public the two calls with which the tests complete and release the handle.
struct Load : Base::HandleOf<Load> {
    using Handle::Complete;
    using Handle::ResetCompletion;
};

// Its listeners receive a TypedLoad. The listeners of the base, reached as Load::Completed(), stay
// a list of their own.
struct TypedLoad final : Base::HandleOf<TypedLoad, Load> {};

// The pointers are taken by value, since the frame outlives the call and needs them after the
// wait.
Base::Task Await(std::shared_ptr<Load> load, std::shared_ptr<Trace> trace) {
    co_await load->Task();
    trace->push_back("awaiter");
}

Base::Task AwaitTask(Base::Task task, std::shared_ptr<Trace> trace) {
    co_await task;
    trace->push_back("outer");
}

class HandleTest : public testing::Test {
protected:
    auto Note(std::string text) {
        return [this, text](Load&) { trace->push_back(text); };
    }

    std::shared_ptr<TypedLoad> load = std::make_shared<TypedLoad>();
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    ReportedErrors reported;
};

TEST_F(HandleTest, CompletesOnceWithAwaitersFirstAndLateListenersAtOnce) {
    const Base::Delegate<void(Load&)> removed = Note("removed");
    load->Load::Completed().Add(Note("untyped"));
    load->Load::Completed().Add(removed);
    load->Load::Completed().Remove(removed);
    load->Completed().Add([](TypedLoad&) { throw std::runtime_error("broken listener"); });
    load->Completed().Add(Note("typed"));
    Await(load, trace);

    load->Complete("no route");
    // A second completion changes nothing: no listener runs again, and the error stays "no route".
    load->Complete();
    load->Completed().Add(Note("late"));
    Await(load, trace);

    // The typed listener runs before the untyped one, although it was added later. The one that
    // throws is reported and does not stop the rest.
    EXPECT_THAT(*trace, ElementsAre("awaiter", "typed", "untyped", "late", "awaiter"));
    EXPECT_EQ(load->Error(), "no route");
    EXPECT_THAT(reported.Take(), ElementsAre(HasSubstr("broken listener")));
}

TEST_F(HandleTest, ListenersMayComeFirstAndThenAReleaseDropsTheAwaiters) {
    load->Completed().Add(Note("listener"));
    Await(load, trace);
    load->Complete({}, Base::CompletionOrder::ListenersFirst);
    EXPECT_THAT(*trace, ElementsAre("listener", "awaiter"));

    load->ResetCompletion();
    Base::Task renewed;
    // Releasing the handle in the middle of its completion drops the awaiter that was still to
    // come, so the trace does not grow. The task taken afterwards belongs to the next completion
    // and is still pending.
    load->Completed().Add([&](TypedLoad& self) {
        self.ResetCompletion();
        renewed = self.Task();
    });
    Await(load, trace);
    load->Complete({}, Base::CompletionOrder::ListenersFirst);
    EXPECT_THAT(*trace, ElementsAre("listener", "awaiter"));
    EXPECT_FALSE(renewed.IsCompleted() || renewed.IsAbandoned());
}

TEST_F(HandleTest, AListenerThatReleasesTheHandleEndsTheCompletion) {
    load->Completed().Add([&](TypedLoad& self) {
        self.ResetCompletion();
        // The test lets go of its handle while Complete is still running on it.
        load.reset();
    });
    load->Completed().Add(Note("stale"));
    load->Complete();
    EXPECT_THAT(*trace, IsEmpty());
}

TEST_F(HandleTest, ReleasingDestroysTheWholeChainOfAwaiters) {
    const auto outer = AwaitTask(Await(load, trace), trace);
    load->ResetCompletion();
    EXPECT_TRUE(outer.IsAbandoned());
    // Only the fixture's own pointer is left, so both suspended frames have been destroyed.
    EXPECT_EQ(trace.use_count(), 1);
    // Awaiting a task that is already abandoned abandons the new awaiter too.
    EXPECT_TRUE(AwaitTask(outer, trace).IsAbandoned());
    load->Complete();
    EXPECT_THAT(*trace, IsEmpty());
}

TEST_F(HandleTest, AMemberCoroutineEndsWithItsOwner) {
    struct Owner : Base::Object {
        Base::Task Run(std::shared_ptr<Load> awaited, std::shared_ptr<Trace> notes) {
            co_await awaited->Task();
            notes->push_back(ToString());
        }
    };
    // The owner is a temporary and is gone after this line, while its coroutine still waits for
    // the handle.
    const auto swept = Owner().Run(load, trace);
    Base::Task::DestroyOrphans();
    EXPECT_TRUE(swept.IsAbandoned());

    // This time nothing sweeps the orphan before the handle completes. It must be dropped then,
    // not resumed, as it would call ToString() on a destroyed owner.
    std::make_shared<Owner>()->Run(load, trace);
    load->Complete();
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_EQ(trace.use_count(), 1);
}

TEST_F(HandleTest, AnEscapingExceptionIsReportedOnceAndEndsTheAwaiter) {
    const auto fail = [](std::shared_ptr<Load> awaited) -> Base::Task {
        co_await awaited->Task();
        throw std::runtime_error("escaped");
    };
    const auto outer = AwaitTask(fail(load), trace);
    load->Complete();
    // The outer coroutine counts as completed although it never got past its co_await, so it
    // leaves no note.
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_THAT(reported.Take(), ElementsAre("std.runtime_error: escaped"));
}

TEST_F(HandleTest, ARoutineWaitsForItsHandleAndStopsWhenThatIsReleased) {
    const auto inner = [](std::shared_ptr<Load> awaited) -> Base::Routine {
        co_yield awaited;
        co_yield Base::ScaledSeconds{2};
    };
    const auto outer = [](Base::Routine nested, std::shared_ptr<Trace> notes) -> Base::Routine {
        co_yield std::move(nested);
        notes->push_back("end");
    };
    auto finishing = outer(inner(load), trace);
    auto stopped = outer(inner(load), trace);
    // While the handle is pending, a routine can be advanced again and again without getting past
    // it.
    EXPECT_TRUE(finishing.MoveNext() && finishing.MoveNext() && stopped.MoveNext());

    load->Complete();
    EXPECT_TRUE(finishing.MoveNext());
    EXPECT_EQ(std::get<Base::ScaledSeconds>(finishing.Current()).seconds, 2);
    // The routine only hands the two seconds to its caller. The next step goes on without looking
    // at the time.
    EXPECT_FALSE(finishing.MoveNext());
    EXPECT_TRUE(finishing.HasFinished());

    load->ResetCompletion();
    auto abandoned = outer(inner(load), trace);
    EXPECT_TRUE(abandoned.MoveNext());
    load->ResetCompletion();
    EXPECT_FALSE(abandoned.MoveNext());
    // MoveNext returns false both at the end and after a release; HasFinished tells the two apart.
    EXPECT_FALSE(abandoned.HasFinished());
    EXPECT_THAT(*trace, ElementsAre("end"));
}

}  // namespace
}  // namespace Tests
