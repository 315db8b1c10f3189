// Signals beside Boost.Signals2, and reactions with pooled commands.

#include "game_logic/command/Command.h"

#include <array>

#include <boost/signals2/signal.hpp>

#include "game_logic/command/CommandChannel.h"
#include "support/Bench.h"

namespace {

using namespace GameLogic;

struct Scored : Signal<int> {};

struct Listener : Base::Object {
    void OnScored(int points) { total += points; }
    std::int64_t total = 0;
};

// The constructor counts objects made, not runs of Execute, so a command that is reused adds
// nothing.
struct Tally : Command {
    Tally() { ++sMade; }
    void Execute() override { benchmark::DoNotOptimize(Data()); }

    static inline int sMade = 0;
};

void TypedDispatch(benchmark::State& state) {
    Scored signal;
    std::array<Listener, 4> listeners;
    // Four listeners, as in Signals2 below, so both sides do the same additions for each call.
    for (auto& listener : listeners) signal.AddListener({&listener, &Listener::OnScored});
    Bench::Measure(state, [&] { signal.Dispatch(1); });
}
BENCHMARK(TypedDispatch);

void Signals2(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    std::array<Listener, 4> listeners;
    for (auto& listener : listeners) signal.connect([&listener](int points) { listener.OnScored(points); });
    Bench::Measure(state, [&] { signal(1); });
}
BENCHMARK(Signals2);

void PooledReaction(benchmark::State& state) {
    const auto channel = CommandChannel::GetInstance();
    channel->SignalMapper()->Map<Scored>()->To<Tally>()->Pooled();
    // One reaction before timing makes the command that later ones can reuse. The count goes back
    // to 0 after it, so whatever the counter shows was made during the measurement.
    channel->PostCommand<Scored>(1);
    Tally::sMade = 0;
    Bench::Measure(state, [&] { channel->PostCommand<Scored>(1); });
    // The total of the whole run, not of one iteration: a single command made anew anywhere in it
    // breaks the goal of 0.
    state.counters["commands"] = Tally::sMade;
}
BENCHMARK(PooledReaction);

}  // namespace

int main(int argc, char** argv) {
    // A limit of 0.5 lets the typed dispatch take half the time of its peer.
    return Bench::Run(
        argc, argv,
        {{"Typed dispatch to four listeners, time against Signals2", "TypedDispatch", "Signals2", "", 0.5},
         {"Typed dispatch, allocations", "TypedDispatch", "", "allocations", 0},
         {"Pooled reaction, new commands once warm", "PooledReaction", "", "commands", 0}});
}
