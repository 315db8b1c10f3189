/*
 * Follows state machines through creation, changes of state, misuse and destruction. The states
 * write their hooks into the trace of the machine's owner, and the tests compare that trace with
 * the expected order. A hook can also run an action set by the test, which is how a machine is
 * destroyed, recycled or changed while one of its own calls is still on the stack.
 */
#include "framework/fsm/IFsmManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Fsm;

struct Table : Base::Object {
    Trace trace;
};

struct Step : FsmState<Table> {
    using FsmState::ChangeState;

    void Note(std::string_view what) {
        Fsm().Owner()->trace.push_back(Base::Format("{0} {1}", GetType().Name(), what));
    }
    void OnInit() override { Note("init"); }
    void OnEnter() override {
        Note("enter");
        // The action is taken out before it runs, so it runs once even if it makes the machine
        // call the same hook again. The other hooks do the same.
        if (const auto action = std::exchange(onEnter, nullptr)) action();
    }
    void OnExit(bool isShutdown) override {
        // IsRunning tells the two kinds of exit apart: it still holds when a state changes to
        // itself, but not when another state takes over.
        Note(isShutdown ? "shut down" : IsRunning() ? "exit to itself" : "exit");
        if (const auto action = std::exchange(onExit, nullptr)) action();
    }
    void OnDestroy() override {
        Note("destroy");
        if (const auto action = std::exchange(onDestroy, nullptr)) action();
    }

    Base::Action onEnter;
    Base::Action onExit;
    Base::Action onDestroy;
};
struct Deal : Step {};
struct Play : Step {};
struct Score : Step {};

struct Tile final : IReference {
    void Clear() override {}
};

class FsmTest : public testing::Test {
protected:
    // Empties the trace, so that the next expectation sees only what happened since.
    Trace Take() { return std::exchange(table.trace, {}); }
    std::shared_ptr<IFsm<Table>> Create(std::string_view name) {
        return fsms->CreateFsm<Table>(name, table, {std::make_shared<Deal>(), std::make_shared<Play>()});
    }

    // Declared first and so destroyed last: a hook that runs while the members below are torn down
    // still has a trace to write to.
    Table table;
    FrameworkScope framework;
    std::shared_ptr<IFsmManager> fsms = FrameworkManager::CreateManager<IFsmManager>();
    std::shared_ptr<IFsm<Table>> fsm = Create("round");
};

TEST_F(FsmTest, HooksRunInOrderFromCreationToShutdown) {
    fsm->Start<Deal>();
    fsm->ChangeState<Play>();
    fsm->ChangeState<Play>();
    EXPECT_THAT(Take(), ElementsAre("Deal init", "Play init", "Deal enter", "Deal exit", "Play enter",
                                    "Play exit to itself", "Play enter"));

    EXPECT_TRUE(fsm->AddState<Score>());
    // A state type can be in a machine once, whether it is added by type or as an instance.
    EXPECT_FALSE(fsm->AddState(std::make_shared<Score>()));
    // Play is the current state, so neither its type nor another instance of it can be used to
    // remove it.
    EXPECT_FALSE(fsm->RemoveState<Play>());
    EXPECT_FALSE(fsm->RemoveState(std::make_shared<Play>()));
    EXPECT_TRUE(fsm->RemoveState<Deal>());
    FrameworkManager::Shutdown();
    // Shutdown makes the current state exit first, and then destroys the remaining states in the
    // order they were added.
    EXPECT_THAT(Take(), ElementsAre("Score init", "Deal destroy", "Play shut down", "Play destroy", "Score destroy"));
    EXPECT_TRUE(fsm->IsDestroyed());
}

TEST_F(FsmTest, MisuseIsNamedAndChangesNothing) {
    EXPECT_EQ(ErrorOf([&] { Create("round"); }), "Already exist FSM 'Table.round'.");
    EXPECT_EQ(ErrorOf([&] { fsms->CreateFsm<Table>("", nullptr, {}); }), "FSM owner is invalid.");
    EXPECT_EQ(ErrorOf([&] { fsms->CreateFsm<Table>("", table, {nullptr}); }), "FSM states is invalid.");
    EXPECT_EQ(ErrorOf([&] { fsms->CreateFsm<Table>("", table, {std::make_shared<Deal>(), std::make_shared<Deal>()}); }),
              "FSM 'Table.' state 'Deal' is already exist.");
    EXPECT_EQ(ErrorOf([&] { fsms->HasFsm(nullptr); }), "Owner type is invalid.");
    // The failed calls above left no half-made machine behind: only "round" from the fixture is
    // counted.
    EXPECT_EQ(fsms->Count(), 1);

    EXPECT_EQ(ErrorOf([&] { fsm->ChangeState<Play>(); }), "Current state is invalid.");
    EXPECT_EQ(ErrorOf([&] { fsm->Start<Score>(); }),
              "FSM 'Table.round' can not start state 'Score' which is not exist.");
    EXPECT_EQ(ErrorOf([&] { fsm->Start(Base::TypeOf<Tile>()); }), "State type 'Tile' is invalid.");
    fsm->Start<Deal>();
    EXPECT_EQ(ErrorOf([&] { fsm->Start<Play>(); }), "FSM is running, can not start again.");
    EXPECT_EQ(ErrorOf([&] { fsm->ChangeState<Score>(); }),
              "FSM 'Table.round' can not change state to 'Score' which is not exist.");
    // This state was never added to a machine, so it has none to change.
    EXPECT_EQ(ErrorOf([] { Score().ChangeState<Deal>(); }), "FSM is invalid.");
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<Deal>());
}

TEST_F(FsmTest, RecordsGoBackToThePoolWhenReplacedRemovedOrDestroyed) {
    const auto first = ReferencePool::Acquire<Tile>();
    const auto second = ReferencePool::Acquire<Tile>();
    const auto third = ReferencePool::Acquire<Tile>();
    fsm->SetData("drawn", first);
    // Setting the same record again must not release it as if it had been replaced.
    fsm->SetData("drawn", first);
    EXPECT_TRUE(first->IsAlive());
    // Replacing releases first, RemoveData releases second, and destroying the machine releases
    // third, which is still stored.
    fsm->SetData("drawn", second);
    fsm->SetData("kept", third);
    EXPECT_EQ(fsm->GetData<Tile>("drawn"), second);
    EXPECT_TRUE(fsm->RemoveData("drawn"));
    EXPECT_FALSE(fsm->HasData("drawn"));
    EXPECT_EQ(ErrorOf([&] { fsm->GetData(""); }), "Data name is invalid.");
    EXPECT_TRUE(fsms->DestroyFsm<Table>("round"));
    EXPECT_FALSE(first->IsAlive() || second->IsAlive() || third->IsAlive());
}

TEST_F(FsmTest, AStateMayDestroyItsMachineFromOnEnter) {
    Take();
    fsm->GetState<Deal>()->onEnter = [&] { EXPECT_TRUE(fsms->DestroyFsm(fsm)); };
    // Runs while the destruction begun in onEnter is under way; the nested call has nothing left
    // to do and returns false.
    fsm->GetState<Deal>()->onExit = [&] { EXPECT_FALSE(fsms->DestroyFsm(fsm)); };
    fsm->Start<Deal>();
    EXPECT_THAT(Take(), ElementsAre("Deal enter", "Deal shut down", "Deal destroy", "Play destroy"));
    EXPECT_FALSE(fsms->HasFsm<Table>("round"));
}

// The pool hands the destroyed machine out again as "next" while ChangeState is still waiting for
// OnExit to return. ChangeState must then stop, or it would move the new machine to Play. The
// action ends by emptying the trace, so anything traced afterwards comes from the old call.
TEST_F(FsmTest, AMachineRecycledDuringOnExitIsLeftAlone) {
    const auto deal = fsm->GetState<Deal>();
    deal->onExit = [&] {
        fsms->DestroyFsm(fsm);
        const auto next = Create("next");
        EXPECT_EQ(next, fsm);
        next->Start<Deal>();
        Take();
    };
    fsm->Start<Deal>();
    fsm->ChangeState<Play>();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(fsm->FullName(), "Table.next");
    // The old state was cut off from the machine when that was destroyed, although the same object
    // is in use again.
    EXPECT_EQ(ErrorOf([&] { deal->ChangeState<Play>(); }), "FSM is invalid.");
}

TEST_F(FsmTest, ARemovedStateIsListedInItsOwnOnDestroyButCanNotComeBack) {
    const auto deal = fsm->GetState<Deal>();
    fsm->Start<Play>();
    deal->onDestroy = [&] {
        // During its own OnDestroy the state is still found and counted, yet it can be neither
        // removed again nor entered.
        EXPECT_EQ(fsm->GetState<Deal>(), deal);
        EXPECT_EQ(fsm->FsmStateCount(), 2);
        EXPECT_FALSE(fsm->RemoveState<Deal>());
        EXPECT_EQ(ErrorOf([&] { fsm->ChangeState<Deal>(); }),
                  "FSM 'Table.round' can not change state to 'Deal' which is not exist.");
    };
    Take();
    EXPECT_TRUE(fsm->RemoveState<Deal>());
    EXPECT_FALSE(fsm->HasState<Deal>());

    // Once removal is complete the same instance may be added again, and gets a second OnInit.
    EXPECT_TRUE(fsm->AddState(deal));
    // Destroys the machine from inside RemoveState; Deal must still be destroyed only once.
    deal->onDestroy = [&] { EXPECT_TRUE(fsms->DestroyFsm(fsm)); };
    EXPECT_TRUE(fsm->RemoveState<Deal>());
    EXPECT_THAT(Take(), ElementsAre("Deal destroy", "Deal init", "Deal destroy", "Play shut down", "Play destroy"));
    EXPECT_TRUE(fsm->IsDestroyed());
}

TEST_F(FsmTest, DestroyingTwiceSparesTheUnnamedMachine) {
    Create("");
    EXPECT_TRUE(fsms->DestroyFsm(fsm));
    // The second call must not take the destroyed machine for the unnamed one, which has the same
    // owner type.
    EXPECT_FALSE(fsms->DestroyFsm(fsm));
    EXPECT_TRUE(fsms->HasFsm<Table>());
}

}  // namespace
}  // namespace Tests
