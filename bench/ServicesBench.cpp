// Replaying behaviour trees, and loading cached config tables.

#include "../tests/support/TreeBytes.h"
#include "framework/RegisterTypes.h"
#include "framework/base/FrameworkManager.h"
#include "framework/behaviour_tree/BehaviourTree.h"
#include "framework/behaviour_tree/BehaviourTreeConfig.h"
#include "framework/config/IConfigManager.h"
#include "support/Bench.h"

namespace {

using namespace Framework::BehaviourTree;
using namespace Framework::Config;
using Framework::FrameworkManager;

// A sequence of branches of ten nodes each.
void ReplayTree(benchmark::State& state) {
    // Node 0 lists node 1 once per ten nodes asked for, so an argument of 1000 gives 100 branches.
    // A branch is ten nodes because shared children count again at each mention: node 1 itself,
    // twice node 2 with its four (2, 3, 4 and 4), and one more node 4, so 1 + 4 + 4 + 1.
    const auto file = Tests::TreeBytes({{0, "Sequence", std::vector(static_cast<std::size_t>(state.range()) / 10, 1)},
                                        {1, "ParallelAnd", {2, 2, 4}},
                                        {2, "Selector", {3, 4}},
                                        {3, "Inverter", {4}},
                                        {4, "LogAction", {}, "A text too long to be stored in place"}});
    const auto tree = BehaviourTree::Create(0, "Bench", *BehaviourTreeConfig::Create(file), nullptr, nullptr);
    // One tree is played over and over, so building it stays outside the figure.
    Bench::Measure(state, [&] { tree->Play(); });
    // This sees the status of the last play. An error makes the collector drop the run, and its
    // goals then read "not run".
    if (tree->Status() != RunningStatus::Success) state.SkipWithError("The tree did not succeed.");
    FrameworkManager::Shutdown();
}
BENCHMARK(ReplayTree)->Arg(1000)->Arg(10000);

struct Table {
    explicit Table(const Base::JsonNode&) {}
};

// Answers at once with an empty table, so that the figure is the manager's own work and not that
// of reading or parsing.
struct InstantHelper final : IConfigHelper {
    Base::Any LoadConfig(TableType type, const std::string&, const std::string&) override {
        return type.Create(Base::JsonNode());
    }
    void LoadConfigAsync(TableType type, const std::string& package, const std::string& asset,
                         LoadSuccess<Base::Any> success, LoadFailure) override {
        // Success is called before LoadConfigAsync returns, so the filling loop below needs no
        // frames between its loads.
        success(package, asset, LoadConfig(type, package, asset));
    }
    void Destroy() override {}
};

void LoadCachedTable(benchmark::State& state) {
    const auto configs = FrameworkManager::CreateManager<IConfigManager>();
    configs->SetConfigHelper(std::make_shared<InstantHelper>());
    const std::string package = "Ravelund";
    // Names run from "0" up to one below the argument.
    for (int i = 0; i < state.range(); ++i) configs->LoadConfigAsync<Table>(package, Base::ToText(i))->Release();
    // "5" is in both sizes, 10 and 10,000, so both look up the same key. The strings are made out
    // here to keep their cost out of the measured step.
    const std::string name = "5";
    Bench::Measure(state, [&] { configs->LoadConfig<Table>(package, name)->Release(); });
    FrameworkManager::Shutdown();
}
BENCHMARK(LoadCachedTable)->Arg(10)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    Framework::RegisterTypes();
    // Ten times the nodes may take up to 13 times as long, which leaves room above a linear 10.
    return Bench::Run(
        argc, argv,
        {{"Tree replay, allocations", "ReplayTree/1000", "", "allocations", 0},
         {"Tree replay, time of 10,000 nodes against 1,000", "ReplayTree/10000", "ReplayTree/1000", "", 13},
         {"Cached table load, time among 10,000 tables against 10", "LoadCachedTable/10000", "LoadCachedTable/10", "",
          1.5},
         {"Cached table load, allocations", "LoadCachedTable/10", "", "allocations", 0}});
}
