/*
 * Loads behaviour tree configs from a package and checks that trees built from one keep working
 * after it is released. One file is whole and the other is cut to 20 bytes, which gives a request
 * that fails.
 */
#include "engine_framework/behaviour_tree/BehaviourTreeComponent.h"

#include "framework/behaviour_tree/BehaviourTreeConfig.h"
#include "framework/behaviour_tree/IBehaviourTreeManager.h"
#include "support/ModuleScope.h"
#include "support/TreeBytes.h"

namespace Tests {
namespace {

using namespace Framework::BehaviourTree;

TEST(BehaviourTreeComponentTest, TreesComeFromAPackageAndOutliveTheirConfig) {
    const std::string file(Base::AsText(TreeBytes({{0, "LogAction", {}, "hello"}})));
    ModuleScope scope({{"trees/Greet.bytes", file}, {"trees/Short.bytes", file.substr(0, 20)}},
                      R"({"type": "EngineFramework.BehaviourTreeComponent"})");
    const auto trees = Framework::FrameworkManager::GetManager<IBehaviourTreeManager>();

    const auto broken = trees->CacheConfigAsync("Ravelund", "Short");
    const auto pending = trees->CacheConfigAsync("Ravelund", "Greet");
    // Asks for the config whose asynchronous request was just made. Both have to end with the same
    // object, which the comparisons below check.
    const auto config = trees->CacheConfig("Ravelund", "Greet")->Data();
    // Await waits for the end of a request, not its success, so the broken one passes here too.
    ASSERT_TRUE(scope.Await(broken) && scope.Await(pending));
    EXPECT_EQ(broken->Error(), "The tree config is cut short.");
    EXPECT_EQ(pending->Data(), config);
    EXPECT_EQ(pending->Current(), config);

    const auto first = trees->CreateBehaviourTree(config, "First", nullptr, nullptr);
    const auto second = trees->CreateBehaviourTree(config, "Second", nullptr, nullptr);
    trees->ReleaseConfig("Ravelund", "Greet");
    EXPECT_EQ(trees->GetConfig("Ravelund", "Greet"), nullptr);
    // The config is back in its pool, so it must not be read from here on. The failed request has
    // left none in use either.
    EXPECT_EQ(Framework::ReferencePool::Pools().at(Base::TypeOf<BehaviourTreeConfig>())->UsingReferenceCount(), 0);
    EXPECT_TRUE(first->Id() == 0 && second->Id() == 1 && second->Play());
    EXPECT_THAT(scope.framework.TakeLog(), testing::Contains("Debug: hello"));
}

}  // namespace
}  // namespace Tests
