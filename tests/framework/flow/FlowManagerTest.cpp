/*
 * Drives two flows through the flow manager: the first adds the second and switches to it from its
 * own OnEnter, and the log shows the order in which they ran. InitFlows depends on
 * FrameworkManager::InitDone, so it is tried before and after that call.
 */
#include "framework/flow/FlowBase.h"
#include "framework/fsm/IFsmManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Flow;

struct Lobby final : FlowBase {
    void OnEnter() override { Log::Info("lobby"); }
    // The flow is still registered while it is being shut down, hence the second True in the log.
    void OnExit(bool isShutdown) override { Log::Info("{0} {1}", isShutdown, FlowManager().HasFlow<Lobby>()); }
};

struct Boot final : FlowBase {
    void OnEnter() override {
        AddFlow<Lobby>();
        // Enters Lobby before it returns, so "lobby" is logged ahead of "booted".
        SwitchFlow<Lobby>();
        Log::Info("booted");
    }
};

TEST(FlowManagerTest, RunsItsFlowsOnOneMachineOnceInitialised) {
    FrameworkScope framework;
    const auto flows = FrameworkManager::CreateManager<IFlowManager>();
    FrameworkManager::CreateManager<Fsm::IFsmManager>();
    const auto init = [&] { flows->InitFlows({std::make_shared<Boot>()}); };
    EXPECT_EQ(ErrorOf(init), "FSM manager is invalid.");
    EXPECT_EQ(ErrorOf([&] { flows->CurrentFlow(); }), "You must initialize flow first.");

    FrameworkManager::InitDone();
    init();
    EXPECT_EQ(ErrorOf(init), "Already exist FSM 'IFlowManager.'.");
    EXPECT_EQ(flows->CurrentFlow(), nullptr);

    flows->StartFlow(Base::TypeOf<Boot>());
    EXPECT_EQ(flows->CurrentFlow(), flows->GetFlow<Lobby>());
    // Lobby is the current flow and has to stay; Boot has been left, so it can go.
    EXPECT_FALSE(flows->RemoveFlow<Lobby>());
    EXPECT_TRUE(flows->RemoveFlow<Boot>());
    EXPECT_EQ(ErrorOf([&] { flows->SwitchFlow<Boot>(); }),
              "FSM 'IFlowManager.' can not change state to 'Boot' which is not exist.");

    FrameworkManager::Shutdown();
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Info: lobby", "Info: booted", "Info: True True"));
}

}  // namespace
}  // namespace Tests
