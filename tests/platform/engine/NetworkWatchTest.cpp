/*
 * Checks how the host's network state becomes a Reachability value, by building a virtual link in
 * a network namespace and changing it one command at a time. The first test compares a long-lived
 * watch with a freshly made one after each command. The second goes through Application, where a
 * set value takes precedence over what the host reports.
 */
#include "platform/engine/NetworkWatch.h"

#include "support/EngineScope.h"
#include "support/NetworkNamespace.h"

namespace Tests {
namespace {

using Engine::NetworkWatch;
using Engine::Reachability;

class NetworkWatchTest : public testing::Test {
protected:
    void SetUp() override { network.SkipUnlessEntered(); }

    NetworkNamespace network;
};

TEST_F(NetworkWatchTest, OnlyAnInterfaceThatIsUpAndRunningWithAnAddressAndARouteOutCounts) {
    using Words = std::vector<std::string>;
    // The rows build on each other, so their order matters: each command changes the state the
    // earlier ones left. With noprefixroute the kernel adds no route for the address, which is why
    // the link coming up still gives None until a route is added.
    const std::pair<Words, Reachability> steps[] = {
        {{}, Reachability::None},
        // Both ends only hold addresses of their own link.
        {{"link", "add", "uplink", "type", "veth", "peer", "name", "uplink-end"}, Reachability::None},
        {{"link", "set", "uplink-end", "up"}, Reachability::None},
        {{"address", "add", "192.0.2.1/24", "dev", "uplink", "noprefixroute"}, Reachability::None},
        {{"link", "set", "uplink", "up"}, Reachability::None},
        {{"route", "add", "default", "dev", "uplink"}, Reachability::LocalNetwork},
        // Up, but without a carrier, since its far end is down.
        {{"link", "set", "uplink-end", "down"}, Reachability::None},
        {{"link", "set", "uplink-end", "up"}, Reachability::LocalNetwork},
        {{"route", "del", "default"}, Reachability::None},
        {{"route", "add", "198.51.100.0/24", "dev", "uplink"}, Reachability::LocalNetwork},
        {{"address", "flush", "dev", "uplink"}, Reachability::None},
        {{"address", "add", "2001:db8::1/64", "dev", "uplink", "nodad"}, Reachability::LocalNetwork},
    };
    const NetworkWatch watch;
    for (const auto& [words, expected] : steps) {
        SCOPED_TRACE(testing::PrintToString(words));
        if (!words.empty()) network.Ip(words);
        // The kernel tells of a carrier a moment after the link comes up, so the first look waits for the watch.
        EXPECT_TRUE(StepUntil([&] { return watch.State() == expected; }, [] {}, std::chrono::seconds(5)))
            << "a watch that was told of the change";
        EXPECT_EQ(NetworkWatch().State(), expected) << "a first look";
    }
}

TEST_F(NetworkWatchTest, TheSettingOverridesTheHost) {
    EngineScope engine;
    EXPECT_EQ(Engine::Application::Reachability(), Reachability::LocalNetwork);
    // An empty setting hands the decision back to the host, which has no uplink yet.
    Engine::Application::SetReachability(std::nullopt);
    EXPECT_EQ(Engine::Application::Reachability(), Reachability::None);
    network.AddUplink();
    EXPECT_TRUE(StepUntil([] { return Engine::Application::Reachability() == Reachability::LocalNetwork; }, [] {}));
    // Differs from what the uplink gives, so only the setting can explain the result.
    Engine::Application::SetReachability(Reachability::CarrierNetwork);
    EXPECT_EQ(Engine::Application::Reachability(), Reachability::CarrierNetwork);
}

}  // namespace
}  // namespace Tests
