/*
 * Checks how a command mapper turns a posted signal into running commands, in parallel or in
 * sequence, pooled or not, once or repeatedly. Step commands write to a global trace when they
 * execute and when they are cleared, so each test compares the order of these entries. In A0(x), A
 * is the command, 0 its place in the mapping and x the last signal argument; ~A is its Clear. Post
 * sends Dealt and takes the trace, while the hooks in sScript retain, release or throw from inside
 * a running command.
 */
#include "game_logic/command/CommandMapper.h"

#include <map>

#include "framework/reference_pool/ReferencePool.h"
#include "game_logic/command/Command.h"
#include "game_logic/command/CommandChannel.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using namespace GameLogic;
using Framework::ReferencePool;

struct Dealt : Signal<int, std::string> {};
struct Passed : Signal<> {};

// Commands are made from their type alone and get no reference to the test, so the trace, the
// hooks by command letter and the last executed command are kept in one global.
struct Script {
    Trace trace;
    std::map<char, Base::Delegate<void(Command&)>> onExecute;
    std::shared_ptr<Command> last;
};
Script sScript;

template <char Name>
struct Step : Command {
    // Signal arguments (1, "x") print as x, while data that is not an argument list prints as it
    // is, so SetData("y") shows up as y. The command is stored before its hook runs, which keeps
    // it reachable when the hook throws. Looking up a letter without a hook adds an empty
    // delegate, hence the test before the call.
    void Execute() override {
        const auto* args = Data().template As<Arguments>();
        sScript.trace.push_back(Base::Format("{0}{1}({2})", Name, sequenceId(), args ? args->back() : Data()));
        sScript.last = Base::Share(*this);
        if (sScript.onExecute[Name]) sScript.onExecute[Name](*this);
    }
    void Clear() override { sScript.trace.push_back({'~', Name}); }
};
using A = Step<'A'>;
using B = Step<'B'>;
using C = Step<'C'>;

// Fails in its constructor, so the failure comes from making the command and never from running
// it.
struct Broken : Command {
    Broken() { throw std::runtime_error("broken"); }
    void Execute() override {}
};

struct CommandMapperTest : testing::Test {
    CommandMapperTest() { ReferencePool::SetEnableStrictCheck(true); }
    ~CommandMapperTest() override {
        // The last command and whatever the hooks captured are let go before the channel and the
        // pools are emptied.
        sScript = {};
        CommandChannel::Reset();
        ReferencePool::ClearAll();
        ReferencePool::SetEnableStrictCheck(false);
    }

    static void Release(Command& command) { command.Release(); }
    static Trace Take() { return std::exchange(sScript.trace, {}); }
    Trace Post() {
        channel->PostCommand<Dealt>(1, "x");
        return Take();
    }
    // A type that has never been pooled has no entry and counts as 0; calling at() directly would
    // throw.
    template <class T>
    static int Resting() {
        const auto pools = ReferencePool::Pools();
        return pools.contains(Base::TypeOf<T>()) ? pools.at(Base::TypeOf<T>())->UnusedReferenceCount() : 0;
    }

    EngineScope engine;
    std::shared_ptr<CommandChannel> channel = CommandChannel::GetInstance();
    std::shared_ptr<ICommandMapper> mapper = channel->SignalMapper();
};

// Retain keeps A from being cleared when Execute returns, yet B runs at once and Once already
// drops the mapping. The first Release clears A and the second adds nothing. The last Post finds
// no listener, so its trace holds only the ~A left by those releases.
TEST_F(CommandMapperTest, AParallelReactionDoesNotWaitForARetainedCommand) {
    mapper->Map<Dealt>()->To<A>()->To<B>()->Once();
    std::shared_ptr<Command> retained;
    sScript.onExecute['A'] = [&](Command& command) {
        command.Retain();
        retained = Base::Share(command);
    };
    EXPECT_THAT(Post(), ElementsAre("A0(x)", "B1(x)", "~B"));
    EXPECT_TRUE(InjectorFactory::GetInstance<Dealt>()->BaseListener().IsEmpty());
    retained->Release();
    retained->Release();
    EXPECT_THAT(Post(), ElementsAre("~A"));
    // sScript.last points at B by now, so a count of 1 shows that the mapper no longer tracks A.
    EXPECT_EQ(retained.use_count(), 1);
}

// In a sequence, returning from Execute does not release a command, so A waits. Its Release starts
// B with y, and B releases itself inside Execute, which starts C before B is finished. The calls
// nest, hence ~B comes before ~A. C is still running, so the Once mapping stays until C is
// released too.
TEST_F(CommandMapperTest, ASequenceMovesOnAtEachReleaseWithTheReleasedData) {
    mapper->Map<Dealt>()->InSequence()->Once()->To<A>()->To<B>()->To<C>();
    sScript.onExecute['B'] = &Release;
    EXPECT_THAT(Post(), ElementsAre("A0(x)"));
    sScript.last->SetData("y");
    sScript.last->Release();
    EXPECT_THAT(Take(), ElementsAre("B1(y)", "C2(y)", "~B", "~A"));
    EXPECT_NE(mapper->GetMapping<Dealt>(), nullptr);
    sScript.last->Release();
    EXPECT_EQ(mapper->GetMapping<Dealt>(), nullptr);
}

// The first Release happens while A is still executing, so the nested post has to get a second
// object instead of this one. Each command is cleared once although it is released twice, and the
// outer one last.
TEST_F(CommandMapperTest, ACommandThatReleasesItselfIsPooledOnceAndNotWhileItRuns) {
    mapper->Map<Dealt>()->To<A>()->Pooled();
    bool isNested = false;
    sScript.onExecute['A'] = [&](Command& command) {
        command.Release();
        if (!std::exchange(isNested, true)) channel->PostCommand<Dealt>(2, "nested");
        command.Release();
    };
    EXPECT_THAT(Post(), ElementsAre("A0(x)", "A0(nested)", "~A", "~A"));

    // A mapper without a channel accepts a plain type such as int as its key. It draws on the same
    // pool, so the two objects made by the nested post are enough and both rest there at the end.
    CommandMapper other;
    other.Map<int>()->To<A>()->Pooled();
    other.Trigger<int>("other");
    EXPECT_THAT(Post(), ElementsAre("A0(other)", "~A", "A0(x)", "~A"));
    EXPECT_EQ(Resting<A>(), 2);
}

// Neither kind may enter the pool here: A is made anew because the mapping is not pooled, and B is
// the stored singleton. The second Post gives a full trace, so the singleton can run again once it
// has been released.
TEST_F(CommandMapperTest, OnlyCommandsFromThePoolGoBackToIt) {
    InjectorFactory::ToSingleton<B>();
    const auto mapping = mapper->Map<Dealt>()->To<A>()->To<B>();
    Post();
    EXPECT_THAT(Post(), ElementsAre("A0(x)", "~A", "B1(x)", "~B"));
    EXPECT_EQ(Resting<A>() + Resting<B>(), 0);

    // The second Acquire gets the object that the first one returned, so only one rests in the
    // pool.
    ReferencePool::Acquire<C>()->Release();
    ReferencePool::Acquire<C>()->Release();
    EXPECT_EQ(Resting<C>(), 1);

    // With A removed, the sequence holds just B. Nothing releases it after the first Post, so the
    // second would start the same object while it is running.
    mapping->InSequence()->RemoveValue(Base::TypeOf<A>());
    Post();
    EXPECT_THROW(Post(), std::invalid_argument) << "the singleton is still running";
}

TEST_F(CommandMapperTest, SkipsWhatCanNotBeMadeAndRefusesWhatIsNoCommand) {
    sScript.onExecute['A'] = &Release;
    // Bit 0 of the flags selects pooling and bit 1 the sequence, which covers all four
    // combinations. A keeps index 2 although the two entries before it are skipped. Each round
    // maps Dealt afresh, which replaces the mapping spoiled at the end of the round before.
    for (const int flags : {0, 1, 2, 3}) {
        const auto mapping = mapper->Map<Dealt>()->To<Broken>()->To("no type")->To<A>();
        mapping->SetIsPooled(flags & 1);
        mapping->SetIsSequence(flags & 2);
        EXPECT_THAT(Post(), ElementsAre("A2(x)", "~A"));
        const auto logged = engine.TakeConsole();
        if (mapping->IsPooled()) {
            EXPECT_THAT(logged, IsEmpty()) << "only the factory logs what it can not make";
        } else {
            EXPECT_THAT(logged, ElementsAre(HasSubstr("broken")));
        }
        // Passed can be made but is not a command, so this ends in a cast error instead of being
        // skipped.
        mapping->value() = {Base::TypeOf<Passed>()};
        EXPECT_THROW(Post(), Base::CastError);
    }
}

// The exception leaves Post before it takes the trace, so A0(x) is still there for Take. B never
// starts, and A is not cleared until the test releases it.
TEST_F(CommandMapperTest, AFailingCommandEndsTheReactionAndStaysTracked) {
    mapper->Map<Dealt>()->To<A>()->To<B>()->Pooled();
    sScript.onExecute['A'] = [](Command&) { throw std::runtime_error("failed"); };
    EXPECT_THROW(Post(), std::runtime_error);
    sScript.last->Release();
    EXPECT_THAT(Take(), ElementsAre("A0(x)", "~A"));
}

TEST_F(CommandMapperTest, ListensToEachSignalOnceUntilItIsUnmapped) {
    struct Special : Passed {};
    mapper->Map<Special>()->To<A>();
    // Mapping the same signal again replaces the first mapping without listening twice, so the
    // post runs B once and A not at all.
    const auto mapping = mapper->Map<Special>()->To<B>();
    const auto post = [&] {
        channel->PostCommand<Passed>();
        return Take();
    };
    EXPECT_THAT(post(), ElementsAre("B0()", "~B"));
    EXPECT_EQ(static_cast<IMapper&>(*mapper).GetMapping<Special>(), nullptr) << "there the type itself is the key";

    for (const auto& detach : std::vector<Base::Action>{[&] { mapper->UnMap<Special>(); },
                                                        [&] { mapper->UnMap(mapping); }, [&] { mapper->OnRemove(); }}) {
        // To registers the mapping again after the previous round detached it, so each of the
        // three ways starts from a live mapping.
        mapping->To<B>();
        detach();
        EXPECT_THAT(post(), IsEmpty());
    }
}

TEST_F(CommandMapperTest, ChannelsShareTheirMappersAndTheirTable) {
    // The using declaration makes the shared command table accessible to the test.
    struct Other : BaseCommandChannel {
        using BaseCommandChannel::CommandDic;
    };
    Other other;
    EXPECT_EQ(other.PMapper(), channel->PMapper());
    BaseCommandGroup group(channel);
    EXPECT_EQ(group.SignalMapper(), other.SignalMapper());
    // Registering the same key twice overwrites the value, so 2 remains.
    for (const int value : {1, 2}) {
        group.GetCommands()["key"] = value;
        channel->RegCommandGroup(group);
    }
    EXPECT_EQ(Other::CommandDic().at("key"), Base::Any(2));
    EXPECT_THROW(BaseCommandGroup(nullptr).SignalMapper(), Base::NullError);
}

// The type passed to PrepareFor identifies the build. The same type again keeps the mappings,
// while another one empties the singletons and leads to a new mapper. The fixture still owns the
// old mapper, so its address can not be reused and the comparison is reliable.
TEST_F(CommandMapperTest, OnlyAnotherBuildOfThePlayLogicStartsAfresh) {
    CommandChannel::PrepareFor(Base::TypeOf<A>());
    mapper->Map<Dealt>()->To<A>();
    CommandChannel::PrepareFor(Base::TypeOf<A>());
    EXPECT_THAT(Post(), ElementsAre("A0(x)", "~A"));
    CommandChannel::PrepareFor(Base::TypeOf<B>());
    EXPECT_TRUE(InjectorFactory::Singletons().empty());
    EXPECT_NE(CommandChannel::GetInstance()->SignalMapper(), mapper);
}

}  // namespace
}  // namespace Tests
