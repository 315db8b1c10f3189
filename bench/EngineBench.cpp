// What a frame costs beside objects that have nothing to do.

#include <unistd.h>

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "support/Bench.h"

namespace {

// Overrides nothing, so whatever it adds to a frame is overhead of the engine.
struct Idle final : Engine::Component {};

struct Busy final : Engine::Component {
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    int frames = 0;
};

void Frame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Base::Format("ravelund-bench-{0}", getpid());
    {
        Engine::Runtime runtime({.dataPath = folder});
        // Only the number of idle objects varies; the ten busy ones are the same at both sizes.
        for (int i = 0; i < state.range(0); ++i) Engine::SceneObject::Create()->AddComponent<Idle>();
        for (int i = 0; i < 10; ++i) Engine::SceneObject::Create()->AddComponent<Busy>();
        Bench::Measure(state, [&] { runtime.RunFrame(); });
    }
    // The inner block has ended the runtime by now, so its data folder is no longer in use.
    std::filesystem::remove_all(folder);
}
BENCHMARK(Frame)->Arg(100)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    // A hundred times as many idle objects may at most double the frame, which rules out visiting
    // each one.
    return Bench::Run(argc, argv,
                      {{"Frame with 10,000 idle objects, time against 100", "Frame/10000", "Frame/100", "", 2},
                       {"Idle frame, allocations", "Frame/10000", "", "allocations", 0}});
}
