/*
 * Tests the event manager and EventPool. Many handlers append a name to a trace, so the order of
 * calls can be compared as a whole. PublishNow and FireNow call handlers at once, while Publish
 * and Fire queue the event until a tick or Update drains the queue. The cases centre on what
 * handlers may do meanwhile: change subscriptions, publish, throw, shut down or destroy the pool.
 */
#include <latch>
#include <thread>

#include "framework/event/EventPool.h"
#include "framework/event/IEventManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Event;

struct Draw : EventArgs<Draw> {
    int Seat = 0;
    int Tile = 0;
    auto Fields() { return std::tie(Seat, Tile); }
};
struct Pass : EventArgs<Pass> {};

class EventManagerTest : public testing::Test {
protected:
    // The name is noted before `then` runs, so a handler that unsubscribes itself or destroys its
    // pool still leaves its mark.
    EventHandler Noting(std::string name, Base::Action then = nullptr) {
        return [this, name, then](const Base::Any&, IEventArgs&) {
            trace.push_back(name);
            if (then) then();
        };
    }
    Trace Dispatch() {
        events->PublishNow(nullptr, Pass::Create());
        return std::exchange(trace, {});
    }

    // Declared before events, so the framework exists when CreateManager runs and outlasts the
    // events handle.
    FrameworkScope framework;
    std::shared_ptr<IEventManager> events = FrameworkManager::CreateManager<IEventManager>();
    const int pass = Pass::EventId();
    Trace trace;
};

TEST_F(EventManagerTest, ChangesDuringADispatchMakeNoSubscriberMissIt) {
    const auto doomed = Noting("doomed");
    EventHandler once;
    // Captures once by reference, because once receives its value only when this statement ends.
    once = Noting("once", [&] {
        events->Unsubscribe(pass, once);
        events->Unsubscribe(pass, doomed);
        for (const auto* name : {"x", "y"}) events->Subscribe(pass, Noting(name));
    });
    for (const auto& handler : {once, Noting("next"), doomed, Noting("last")}) events->Subscribe(pass, handler);
    // doomed is removed before its turn and stays silent, while x and y, added during the
    // dispatch, are still called in it.
    EXPECT_THAT(Dispatch(), ElementsAre("once", "next", "last", "x", "y"));
    EXPECT_THAT(Dispatch(), ElementsAre("next", "last", "x", "y"));
    EXPECT_EQ(events->EventHandlerCount(), 4);
}

TEST_F(EventManagerTest, TheDefaultHandlerGetsOnlyIdsThatNeverHadASubscriber) {
    events->SetDefaultHandler(Noting("default"));
    EXPECT_THAT(Dispatch(), ElementsAre("default"));
    const auto handler = Noting("own");
    events->Subscribe(pass, handler);
    EXPECT_EQ(ErrorOf([&] { events->Subscribe(pass, handler); }),
              Base::Format("Event '{0}' not allow duplicate handler.", pass));
    events->Unsubscribe(pass, handler);
    // The id had a subscriber before, so the event now goes to nobody rather than to the default
    // handler.
    EXPECT_THAT(Dispatch(), IsEmpty());
}

TEST_F(EventManagerTest, ADrainTakesWhatHandlersPublishAndResumesAfterAnError) {
    events->Subscribe(Draw::EventId(), [&](const Base::Any&, IEventArgs& e) {
        if (e.As<Draw>().Tile == 0) throw std::runtime_error("no tile");
        events->Publish(nullptr, Pass::Create());
    });
    events->Subscribe(pass, Noting("pass"));
    const auto second = Draw::Create(0, 5);
    events->Publish(nullptr, Draw::Create(0, 0));
    events->Publish(nullptr, second);
    // The failing event is used up and the second stays queued; the next tick handles it and, in
    // the same drain, the Pass that it publishes.
    EXPECT_EQ(ErrorOf([&] { framework.Tick(); }), "no tile");
    EXPECT_EQ(events->EventCount(), 1);
    framework.Tick();
    EXPECT_THAT(trace, ElementsAre("pass"));
    EXPECT_FALSE(second->IsAlive());
    // Going back to the pool resets the fields, so the 5 has become 0.
    EXPECT_EQ(second->Tile, 0);
}

TEST_F(EventManagerTest, EventsOfSeveralThreadsArriveOnceAndInEachThreadsOrder) {
    constexpr int Seats = 4;
    constexpr int Tiles = 2000;
    Base::Object table;
    std::vector<int> drawn(Seats);
    events->Subscribe(Draw::EventId(), [&](const Base::Any& sender, IEventArgs& e) {
        EXPECT_EQ(sender.As<Base::Object>(), &table);
        // The tiles of a seat must arrive as 0, 1, 2 and so on, so a repeated or reordered event
        // fails here.
        EXPECT_EQ(e.As<Draw>().Tile, drawn[e.As<Draw>().Seat]++);
    });
    std::latch start(Seats);
    // Declared after table and start, so the threads are joined before the objects they use are
    // destroyed.
    std::vector<std::jthread> threads;
    for (int seat = 0; seat < Seats; ++seat) {
        threads.emplace_back([&, seat] {
            start.arrive_and_wait();
            for (int tile = 0; tile < Tiles; ++tile) events->Publish(&table, Draw::Create(seat, tile));
        });
    }
    EXPECT_TRUE(StepUntil([&] { return drawn == std::vector(Seats, Tiles); }, [&] { framework.Tick(); }));
}

TEST_F(EventManagerTest, AStrictPoolWantsExactlyOneHandler) {
    EventPool<IEventArgs> pool(EventPoolMode::Default);
    EXPECT_EQ(ErrorOf([&] { pool.FireNow(nullptr, Pass::Create()); }),
              Base::Format("Event '{0}' not allow no handler.", pass));
    pool.Subscribe(1, Noting("a"));
    EXPECT_EQ(ErrorOf([&] { pool.Subscribe(1, Noting("b")); }), "Event '1' not allow multi handler.");
    EXPECT_EQ(ErrorOf([&] { pool.Subscribe(2, nullptr); }), "Event handler is invalid.");
    EXPECT_EQ(ErrorOf([&] { pool.Fire(nullptr, nullptr); }), "Event is invalid.");
}

TEST_F(EventManagerTest, AStrictPoolWantsAHandlerToRunEvenWhereTheIdHasAList) {
    EventPool<IEventArgs> pool(EventPoolMode::AllowMultiHandler);
    const auto noHandler = Base::Format("Event '{0}' not allow no handler.", pass);
    EventHandler once;
    once = Noting("once", [&] { pool.Unsubscribe(pass, once); });
    pool.Subscribe(pass, once);
    pool.FireNow(nullptr, Pass::Create());
    EXPECT_THAT(trace, ElementsAre("once"));

    const auto empty = Pass::Create();
    // once has removed itself, and the list it leaves empty counts as no handler.
    EXPECT_EQ(ErrorOf([&] { pool.FireNow(nullptr, empty); }), noHandler);
    EXPECT_FALSE(empty->IsAlive()) << "The argument goes back to the pool before the error.";

    auto owner = std::make_shared<Base::Object>();
    // Bound to owner, this handler is skipped once owner is gone, and a skipped handler does not
    // count as having run.
    pool.Subscribe(pass, EventHandler(owner.get(), Noting("gone")));
    owner.reset();
    pool.Fire(nullptr, Pass::Create());
    pool.Fire(nullptr, Pass::Create());
    EXPECT_EQ(ErrorOf([&] { pool.Update(); }), noHandler);
    EXPECT_EQ(pool.EventCount(), 1);
    EXPECT_THAT(trace, ElementsAre("once"));
}

TEST_F(EventManagerTest, AHandlerCountsWhatWaitsAndAShutdownDropsIt) {
    EventPool<IEventArgs> pool(EventPoolMode::AllowNoHandler);
    std::vector<int> waiting;
    pool.Subscribe(pass, [&](const Base::Any&, IEventArgs&) {
        // The event in hand is not counted. Three are queued, so the first call sees 2 and adds
        // one; the second again sees 2, and its shutdown drops both.
        waiting.push_back(pool.EventCount());
        if (waiting.size() == 1) pool.Fire(nullptr, Pass::Create());
        if (waiting.size() == 2) pool.Shutdown();
    });
    std::vector<std::shared_ptr<Pass>> events;
    for (int i = 0; i < 3; ++i) pool.Fire(nullptr, events.emplace_back(Pass::Create()));
    pool.Update();
    EXPECT_THAT(waiting, ElementsAre(2, 2));
    EXPECT_EQ(pool.EventCount(), 0);
    EXPECT_TRUE(events[2]->IsAlive()) << "A shutdown drops a queued event without giving it back to the pool.";
}

TEST_F(EventManagerTest, AHandlerMayDestroyThePoolThatIsDraining) {
    auto pool = std::make_unique<EventPool<IEventArgs>>(EventPoolMode::Default);
    pool->Subscribe(pass, Noting("only", [&] { pool.reset(); }));
    pool->Fire(nullptr, Pass::Create());
    pool->Fire(nullptr, Pass::Create());
    // The first event's handler destroys the pool, so Update must stop there without dispatching
    // the second.
    pool->Update();
    EXPECT_THAT(trace, ElementsAre("only"));
}

TEST_F(EventManagerTest, AHandlerOutlivesThePoolThatItDestroys) {
    auto pool = std::make_unique<EventPool<IEventArgs>>(EventPoolMode::Default);
    const std::string name(64, 'h');  // Long enough to live on the heap, where a freed capture is noticed.
    pool->Subscribe(pass, [this, &pool, name](const Base::Any&, IEventArgs&) {
        pool.reset();
        // Reads a capture after the pool is gone, so FireNow must keep the handler alive until the
        // call returns.
        trace.push_back(name);
    });
    pool->FireNow(nullptr, Pass::Create());
    EXPECT_THAT(trace, ElementsAre(name));
}

}  // namespace
}  // namespace Tests
