// Events, the reference pool and timers, beside Boost.Signals2 and Asio.

#include <array>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/signals2/signal.hpp>

#include "framework/RegisterTypes.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/timer/ITimerManager.h"
#include "support/Bench.h"

namespace {

using namespace Framework;

// Used by PublishAndDrain and by its peer; their times can be compared only while both send the
// same number.
constexpr int EventsPerFrame = 16;

struct Scored : Event::EventArgs<Scored> {
    int Points = 0;
    // The tuple holds references, so whoever calls Fields can write Points as well as read it.
    auto Fields() { return std::tie(Points); }
};

struct Listener : Base::Object {
    void OnEvent(const Base::Any&, Event::IEventArgs& e) { total += e.As<Scored>().Points; }
    std::int64_t total = 0;
};

// Listeners that are components, members or locals need no holding during a call; those in a shared_ptr do.
struct Ours {
    // The loop over the plain listeners also sets the number of shared ones. With areShared, four
    // new objects are subscribed and the plain four stay idle.
    explicit Ours(bool areShared = false) {
        for (auto& plain : listeners) {
            // The subscription gets a raw pointer in both cases. The owning pointer of a shared
            // listener stays in the vector, which lives as long as this object.
            auto* listener = areShared ? shared.emplace_back(std::make_shared<Listener>()).get() : &plain;
            events->Subscribe(Scored::EventId(), {listener, &Listener::OnEvent});
        }
    }
    // Runs before the members are destroyed, so the listeners still exist while the managers shut
    // down. The next benchmark then creates its own.
    ~Ours() { FrameworkManager::Shutdown(); }

    std::shared_ptr<Event::IEventManager> events = FrameworkManager::CreateManager<Event::IEventManager>();
    std::array<Listener, 4> listeners;
    std::vector<std::shared_ptr<Listener>> shared;
};

struct Peer {
    Peer() {
        // Each slot keeps a reference into totals, so a Peer must stay where it was built.
        for (auto& total : totals) signal.connect([&total](void*, int points) { total += points; });
    }

    boost::signals2::signal<void(void*, int)> signal;
    std::array<std::int64_t, 4> totals{};
};

void PublishNow(benchmark::State& state) {
    Ours ours;
    // Creating the event is part of the timed step, so the allocation goal covers it too.
    Bench::Measure(state, [&] { ours.events->PublishNow(nullptr, Scored::Create(1)); });
}
BENCHMARK(PublishNow);

void PublishNowToShared(benchmark::State& state) {
    Ours ours(true);
    Bench::Measure(state, [&] { ours.events->PublishNow(nullptr, Scored::Create(1)); });
}
BENCHMARK(PublishNowToShared);

void Signals2(benchmark::State& state) {
    Peer peer;
    Bench::Measure(state, [&] { peer.signal(nullptr, 1); });
}
BENCHMARK(Signals2);

void PublishAndDrain(benchmark::State& state) {
    Ours ours;
    Bench::Measure(state, [&] {
        // The events wait until the Update below delivers them, so one step is sixteen events
        // queued and one drain.
        for (int i = 0; i < EventsPerFrame; ++i) ours.events->Publish(nullptr, Scored::Create(1));
        FrameworkManager::Update(0, 0);
    });
}
BENCHMARK(PublishAndDrain);

void PostAndSignals2(benchmark::State& state) {
    Peer peer;
    boost::asio::io_context context;
    Bench::Measure(state, [&] {
        for (int i = 0; i < EventsPerFrame; ++i) boost::asio::post(context, [&] { peer.signal(nullptr, 1); });
        // When poll runs out of handlers it leaves the context stopped, and a stopped context runs
        // nothing. Without this call, the second and later steps would just pile up handlers.
        context.restart();
        context.poll();
    });
}
BENCHMARK(PostAndSignals2);

void AcquireAndRelease(benchmark::State& state) {
    // The object goes back within the same statement, so the next step finds one in the pool.
    Bench::Measure(state, [] { ReferencePool::Release(ReferencePool::Acquire<Scored>()); });
}
BENCHMARK(AcquireAndRelease);

void TimerTick(benchmark::State& state) {
    const auto timers = FrameworkManager::CreateManager<ITimerManager>();
    // These hundred loop for the whole run. Each step adds a timeout of one frame to them, so a
    // tick covers adding and ending a timer beside the standing ones.
    for (int i = 0; i < 100; ++i) timers->CreateTimer([] {}, TimeSpan::Create(TimeSpan::LOOP, 50, 0));
    Bench::Measure(state, [&] {
        timers->CreateFrameTimeout([] {}, 1);
        FrameworkManager::Update(0.016f, 0.016f);
    });
    // The manager is a global one, so it has to go before another benchmark creates managers.
    FrameworkManager::Shutdown();
}
BENCHMARK(TimerTick);

}  // namespace

int main(int argc, char** argv) {
    // The client has threads. Without one, the C library leaves out the locks and atomic counts of both sides.
    std::thread([] {}).join();
    RegisterTypes();
    // Both publishing goals share one peer, so listeners in a shared_ptr get no larger allowance
    // than plain ones.
    return Bench::Run(
        argc, argv,
        {{"`PublishNow`, time against Signals2", "PublishNow", "Signals2", "", 0.5},
         {"The same to listeners in a `shared_ptr`", "PublishNowToShared", "Signals2", "", 0.5},
         {"`Publish` and drain, time against Asio and Signals2", "PublishAndDrain", "PostAndSignals2", "", 0.75},
         {"`PublishNow`, allocations", "PublishNow", "", "allocations", 0},
         {"`Publish` and drain, allocations", "PublishAndDrain", "", "allocations", 0},
         {"Pool acquire and release, allocations", "AcquireAndRelease", "", "allocations", 0},
         {"Timer tick, allocations", "TimerTick", "", "allocations", 0}});
}
