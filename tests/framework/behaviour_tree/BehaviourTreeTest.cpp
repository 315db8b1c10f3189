/*
 * Builds behaviour trees from bytes, plays them tick by tick and compares what they log and how
 * they end. Trees are described as lists of node records, to which the fixture adds a standard set
 * of leaves. Scripted leaves let a test interfere from inside a running node, for instance by
 * disabling a sibling, throwing or releasing the whole tree. The later tests feed in damaged or
 * oversized files and count pooled objects to show that a failed build gives everything back.
 */
#include "framework/behaviour_tree/BehaviourTree.h"

#include "base/ScopeExit.h"
#include "base/TypeRegistry.h"
#include "framework/behaviour_tree/BehaviourTreeConfig.h"
#include "framework/behaviour_tree/IBehaviourTreeManager.h"
#include "framework/behaviour_tree/Node.h"
#include "framework/behaviour_tree/TreeChecks.h"
#include "framework/timer/ITimerManager.h"
#include "support/FrameworkScope.h"
#include "support/TreeBytes.h"

namespace Tests {

using namespace Framework::BehaviourTree;

/// A leaf that runs `sScript` and then succeeds.
struct ScriptedNode final : Action<NodeConfig> {
    void OnExecute() override { sScript(*this); }
    Status CheckRunningStatus() override { return Status::Success; }

    // Shared by all scripted nodes, so a test must set it before it plays a tree that contains
    // one.
    static inline Base::Delegate<void(INode&)> sScript;
};

namespace {

using Framework::ReferencePool;
using Records = std::vector<NodeRecord>;

class BehaviourTreeTest : public testing::Test {
protected:
    // Lets the configuration find the leaf under the name "Tests.ScriptedNode".
    BehaviourTreeTest() { Base::TypeRegistry::Add<ScriptedNode>("Tests"); }

    static std::shared_ptr<BehaviourTree> Make(const Base::Bytes& file) {
        const auto config = BehaviourTreeConfig::Create(file);
        // The configuration goes back to the pool even if building the tree throws; the pool count
        // in the bad-config test relies on this. The finished tree must therefore not need its
        // configuration any more.
        const Base::ScopeExit release([&] { ReferencePool::Release(config); });
        return BehaviourTree::Create(0, "Tree", *config, nullptr, nullptr);
    }

    /// With these leaves added: 10 and 11 log "a" and "b", 20 and 21 wait one and two ticks, 30 fails, 40 breaks, and
    /// 50 is scripted.
    static std::shared_ptr<BehaviourTree> WithLeaves(Records nodes) {
        // With Tick(1), a wait of 1000 ends after one tick and one of 2000 after two. Node 30
        // fails because it inverts 31, an empty sequence, which succeeds. Leaves that a tree does
        // not refer to stay unused in its file.
        nodes.insert(nodes.end(), {{10, "LogAction", {}, "a"},
                                   {11, "LogAction", {}, "b"},
                                   {20, "Wait", {}, "", 1000},
                                   {21, "Wait", {}, "", 2000},
                                   {30, "Inverter", {31}},
                                   {31, "Sequence"},
                                   {40, "Break"},
                                   {50, "Tests.ScriptedNode"}});
        return Make(TreeBytes(nodes));
    }

    /// What it logs, a dot for each tick, and how it ends.
    std::string Play(BehaviourTree& tree) {
        std::string story;
        for (tree.Play();; story += '.') {
            // Only the last character of each log line is kept. The log is read before the status
            // is checked, so what the final tick logged still counts.
            for (const auto& line : framework.TakeLog()) story += line.back();
            // The length limit ends the loop for a tree that would never finish.
            if (tree.Status() != RunningStatus::Running || story.size() > 9) break;
            framework.Tick(1);
        }
        return Base::Format("{0} {1}", story, tree.Status());
    }

    // Sums the objects in use over all pools, so zero means that every pooled object has been
    // returned.
    static int OutOfThePool() {
        int count = 0;
        for (const auto& [type, pool] : ReferencePool::Pools()) count += pool->UsingReferenceCount();
        return count;
    }

    FrameworkScope framework;
    std::shared_ptr<Framework::ITimerManager> timers =
        Framework::FrameworkManager::CreateManager<Framework::ITimerManager>();
};

TEST_F(BehaviourTreeTest, NodesFollowTheirRulesOnEveryPlay) {
    // In the first case node 10 logs "a", 20 takes a tick, 11 logs "b" and 20 takes another tick,
    // giving "a.b. Success". The parallel nodes wait for all their children even when the result
    // is settled: in "a. Failure" node 30 fails at once, yet 10 still logs and 20 still uses its
    // tick. Composites without children succeed. A break skips the remaining siblings, and in the
    // last case it also ends the parallel node above after one tick, although 21 needs two.
    const std::vector<std::pair<Records, std::string>> cases{
        {{{0, "Sequence", {10, 20, 11, 20}}}, "a.b. Success"},
        {{{0, "Sequence", {10, 30, 11}}}, "a Failure"},
        {{{0, "Selector", {30, 1, 10, 11}}, {1, "Inverter", {20}}}, ".a Success"},
        {{{0, "Selector", {30, 30}}}, " Failure"},
        {{{0, "Sequence", {1, 2, 3, 4}}, {1, "Selector"}, {2, "ParallelOr"}, {3, "Inverter"}, {4, "Invariant"}},
         " Success"},
        {{{0, "Invariant", {30, 10}}}, " Failure"},
        {{{0, "Sequence", {1, 11}}, {1, "ParallelAnd", {21, 2}}, {2, "Sequence", {20, 10}}}, ".a.b Success"},
        {{{0, "ParallelAnd", {30, 20, 10}}}, "a. Failure"},
        {{{0, "ParallelOr", {30, 10, 21}}}, "a.. Success"},
        {{{0, "ParallelOr", {30, 30}}}, " Failure"},
        {{{0, "Sequence", {40, 10}}}, " Success"},
        {{{0, "Selector", {40, 10}}}, " Failure"},
        {{{0, "Inverter", {40}}}, " Success"},
        {{{0, "ParallelAnd", {21, 1}}, {1, "Sequence", {20, 40, 10}}}, ". Failure"},
    };
    for (const auto& [nodes, story] : cases) {
        const auto tree = WithLeaves(nodes);
        EXPECT_EQ(Play(*tree), story);
        // A second play of the same tree must tell the same story, so no state may survive from
        // the first.
        EXPECT_EQ(Play(*tree), story);
        ReferencePool::Release(tree);
    }
}

TEST_F(BehaviourTreeTest, StoppingEndsTheWaitAndAllowsAnotherPlay) {
    const auto tree = WithLeaves({{0, "Sequence", {20, 10}}});
    EXPECT_TRUE(tree->Play());
    // A tree that is already running refuses to be played again.
    EXPECT_FALSE(tree->Play());
    tree->Stop();
    framework.Tick(0.5f);
    // Stopping has to remove the timer of the pending wait, or it would fire into a tree that has
    // ended.
    EXPECT_EQ(timers->Count(), 0);
    EXPECT_EQ(tree->Status(), RunningStatus::Failure);
    EXPECT_EQ(Play(*tree), ".a Success");
    // A file without nodes can be built into a tree, but that tree does not play.
    EXPECT_FALSE(Make(TreeBytes({}))->Play());
}

TEST_F(BehaviourTreeTest, ANodeMayDisableOthersResumeAnotherBranchOrThrow) {
    // Disables the failing node 30 before the sequence reaches it, so the sequence goes on to 10
    // and succeeds.
    ScriptedNode::sScript = [](INode& node) { node.Parent()->Childs()[1]->SetEnable(false); };
    EXPECT_EQ(Play(*WithLeaves({{0, "Sequence", {50, 30, 10}}})), "a Success");

    // Runs after the first tick, while node 21 in the other branch still has a tick to wait.
    // Disabling and resuming 21 finishes it early, so the story has one dot instead of two.
    ScriptedNode::sScript = [](INode& node) {
        const auto other = node.Parent()->Parent()->Childs()[1];
        other->SetEnable(false);
        other->UnSuspended();
    };
    EXPECT_EQ(Play(*WithLeaves({{0, "ParallelAnd", {1, 21}}, {1, "Sequence", {20, 50, 10}}})), ".a Success");

    ScriptedNode::sScript = [](INode&) { throw std::runtime_error("broken"); };
    const auto tree = WithLeaves({{0, "Sequence", {50}}});
    // The exception reaches whoever drives the tree, here Play and further down Tick, and the tree
    // is left failed rather than running.
    EXPECT_ANY_THROW(tree->Play());
    EXPECT_EQ(tree->Status(), RunningStatus::Failure);

    const auto waiting = WithLeaves({{0, "Sequence", {20, 50}}});
    waiting->Play();
    EXPECT_ANY_THROW(framework.Tick(1));
    EXPECT_EQ(waiting->Status(), RunningStatus::Failure);
}

TEST_F(BehaviourTreeTest, ANodeMayReleaseItsTreeAndHaveItsNodesReused) {
    std::shared_ptr<BehaviourTree> next;
    // Releases the tree while one of its own nodes is executing, then builds another that may take
    // the same nodes from the pool. When the script returns, the old sequence must not carry on
    // with them: nothing may be logged until the new tree is played.
    ScriptedNode::sScript = [&](INode& node) {
        ReferencePool::Release(node.BehaviourTree().Lock());
        next = WithLeaves({{0, "Sequence", {10, 11, 10}}});
    };
    const auto tree = WithLeaves({{0, "Sequence", {20, 50, 11}}});
    tree->Play();
    framework.Tick(1);
    EXPECT_THAT(framework.TakeLog(), IsEmpty());
    EXPECT_EQ(Play(*next), "aba Success");
}

TEST_F(BehaviourTreeTest, TheModuleNumbersOnlyTheTreesThatItCouldMake) {
    const auto trees = Framework::FrameworkManager::CreateManager<IBehaviourTreeManager>();
    const auto sound = BehaviourTreeConfig::Create(TreeBytes({{0, "Sequence"}}));
    // An unknown node type passes the parsing and is noticed when the tree is made. That failed
    // attempt must not use up a number, so the next tree gets 1.
    const auto broken = BehaviourTreeConfig::Create(TreeBytes({{0, "Unknown"}}));
    EXPECT_EQ(trees->CreateBehaviourTree(sound, "First", nullptr, nullptr)->Id(), 0);
    EXPECT_THROW(trees->CreateBehaviourTree(broken, "Broken", nullptr, nullptr), Base::FormatError);
    EXPECT_EQ(trees->CreateBehaviourTree(sound, "Second", nullptr, nullptr)->Id(), 1);
    for (const auto& config : {sound, broken}) ReferencePool::Release(config);
}

TEST_F(BehaviourTreeTest, ABadConfigGivesAnErrorAndEverythingGoesBackToThePool) {
    // Each node refers width times to the next one, and the last has no children. With width 1
    // this tests depth; with width 2 the number of nodes to make doubles at each level, so 64
    // records describe far more than could be built.
    const auto chain = [](int length, int width) {
        Records nodes;
        for (int id = 0; id < length; ++id) nodes.push_back({id, "Sequence", std::vector(width, id + 1)});
        nodes.back().childs.clear();
        return TreeBytes(nodes);
    };
    const auto sound = TreeBytes({{0, "Sequence", {1, 2}}, {1, "LogAction", {}, "a"}, {2, "Wait", {}, "", 1}});
    // Changes one byte of an otherwise sound file. Judging by the errors expected below, byte 0
    // belongs to the root's number and byte 11 to a text length, where 0x7F runs past the end and
    // 0xFF turns negative.
    const auto patched = [&](std::size_t offset, std::uint8_t value) {
        auto file = sound;
        file[offset] = value;
        return file;
    };
    // The last case is small as a file but large as a tree: 2000 references to a node with 50,000
    // letters would need 100,000,000 letters.
    std::vector<std::pair<Base::Bytes, std::string>> cases{
        {patched(0, 9), "no node 9"},
        {patched(7, 0x7F), "cut short"},
        {patched(11, 0x7F), "cut short"},
        {patched(11, 0xFF), "negative length"},
        {patched(12, 'X'), "no known INodeConfig"},
        {TreeBytes({{0, "Sequence", {1}}}), "no node 1"},
        {TreeBytes({{0, "Sequence"}, {0, "Selector"}}), "twice"},
        {TreeBytes({{0, "Sequence", {1}}, {1, "Sequence", {0}}}), "back to itself"},
        {TreeBytes({{0, "Sequence", {1, 2}}, {1, "Sequence"}, {2, "Unknown"}}), "no known INode"},
        {TreeBytes({{0, "NodeConfig"}}), "no known INode"},
        {TreeBytes({{0, "Sequence", {1}}, {1, "Wait"}}), "needs a WaitConfig"},
        {TreeBytes({{0, "Wait", {}, "", -1}}), "negative"},
        {chain(MaxTreeDepth + 1, 1), "deep"},
        {chain(64, 2), "makes more than"},
        {TreeBytes({{0, "Sequence", std::vector(2000, 1)}, {1, "LogAction", {}, std::string(50'000, 'a')}}), "expands"},
    };
    // Adds every proper prefix of the sound file, from the empty one to the one lacking just its
    // last byte.
    for (auto end = sound.begin(); end != sound.end(); ++end)
        cases.emplace_back(Base::Bytes(sound.begin(), end), "cut");
    for (const auto& [file, error] : cases) {
        EXPECT_THAT(ErrorOf<Base::FormatError>([&] { Make(file); }), HasSubstr(error));
        EXPECT_EQ(OutOfThePool(), 0) << error;
    }
    // Exactly the greatest depth is still accepted; one more level was refused above.
    EXPECT_EQ(Play(*Make(chain(MaxTreeDepth, 1))), " Success");

    const auto config = BehaviourTreeConfig::Create(sound);
    const auto negativeCount = patched(7, 0xFF);
    // Unlike a negative text length, a negative count is no error, and the three nodes parsed
    // before stay in place.
    EXPECT_TRUE(config->Parse(negativeCount));
    EXPECT_EQ(config->Nodes().size(), 3u);
}

}  // namespace
}  // namespace Tests
