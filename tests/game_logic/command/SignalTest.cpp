/*
 * Checks the order and lifetime of signal listeners. A dispatch runs four lists in turn: typed,
 * typed once, untyped and untyped once. The listeners made by Typed and Untyped write to a shared
 * trace, which Dispatch sends (1, "a") through and then empties.
 */
#include "game_logic/command/Signal.h"

#include <thread>

#include "base/TypeOf.h"
#include "support/Support.h"

namespace Tests {
namespace {

using namespace GameLogic;

struct SignalTest : testing::Test {
    Signal<int, std::string>::Callback Typed(std::string name) {
        return [this, name](int n, const std::string& text) {
            trace.push_back(Base::Format("{0} {1} {2}", name, n, text));
        };
    }
    // A missing argument list prints as absent, while a null argument prints as empty text.
    IBaseSignal::BaseCallback Untyped(std::string name) {
        return [this, name](IBaseSignal&, const std::optional<Arguments>& args) {
            trace.push_back(name + (args ? Base::Format(" {0} {1}", *args) : " absent"));
        };
    }
    Trace Dispatch() {
        signal.Dispatch(1, "a");
        return std::exchange(trace, {});
    }

    Trace trace;
    Signal<int, std::string> signal;
};

TEST_F(SignalTest, CallsTypedThenUntypedListenersAndOnlyTypedOnesTwice) {
    const auto typed = Typed("typed"), once = Typed("once");
    const auto untyped = Untyped("untyped"), untypedOnce = Untyped("untyped once");
    for (int i = 0; i < 2; ++i) {
        signal.AddOnce(untypedOnce);
        signal.AddListener(untyped);
        signal.AddListener(typed);
    }
    signal.AddOnce(once);
    // RemoveListener does not reach the once lists, so both once listeners still run below.
    signal.RemoveListener(once);
    signal.RemoveListener(untypedOnce);
    EXPECT_THAT(Dispatch(), ElementsAre("typed 1 a", "typed 1 a", "once 1 a", "untyped 1 a", "untyped once 1 a"));

    // typed was added twice and this removes one of the two. The untyped Dispatch that follows
    // reaches only untyped listeners.
    signal.RemoveListener(typed);
    signal.Dispatch(Arguments{2, "b"});
    EXPECT_THAT(Dispatch(), ElementsAre("untyped 2 b", "typed 1 a", "untyped 1 a"));
    EXPECT_THAT(signal.GetTypes(), ElementsAre(Base::TypeOf<int>(), Base::TypeOf<std::string>()));
    EXPECT_THROW(signal.AddListener(IBaseSignal::BaseCallback()), std::invalid_argument);
}

TEST_F(SignalTest, TellsNoArgumentsFromANullArgument) {
    Signal<> bare;
    bare.AddListener(Untyped("bare"));
    bare.Dispatch();
    Signal<std::shared_ptr<int>, Base::Any> nulls;
    nulls.AddListener(Untyped("nulls"));
    nulls.Dispatch(nullptr, nullptr);
    // The two spaces after nulls are the separators in front of two empty arguments.
    EXPECT_THAT(trace, ElementsAre("bare absent", "nulls  "));
}

// A listener added to the typed once list while that list runs is lost when the list is emptied.
// The untyped once list is read later, so its new listener still runs in this dispatch. The typed
// list has already had its turn and has to wait for the next one.
TEST_F(SignalTest, ReadsEachListWhenItsTurnComes) {
    signal.AddOnce([&](int, const std::string&) {
        signal.AddOnce(Typed("dropped"));
        signal.AddOnce(Untyped("same dispatch"));
        signal.AddListener(Typed("next dispatch"));
    });
    EXPECT_THAT(Dispatch(), ElementsAre("same dispatch 1 a"));
    EXPECT_THAT(Dispatch(), ElementsAre("next dispatch 1 a"));
}

// The exception leaves before the once list is emptied, so both listeners run again in the second
// dispatch, where the first no longer throws.
TEST_F(SignalTest, AFailureEndsTheDispatchAndKeepsTheOnceList) {
    bool fails = true;
    signal.AddOnce([&](int, const std::string&) {
        if (std::exchange(fails, false)) throw std::runtime_error("failed");
    });
    signal.AddOnce(Typed("once"));
    EXPECT_THROW(Dispatch(), std::runtime_error);
    EXPECT_THAT(Dispatch(), ElementsAre("once 1 a"));
}

// The signal is freed in the middle of its own dispatch, which then has to stop without touching
// it.
TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    auto doomed = std::make_unique<Signal<>>();
    doomed->AddListener([&] { doomed.reset(); });
    doomed->AddListener(Untyped("too late"));
    doomed->Dispatch();
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SignalTest, SubscriptionsFromOtherThreadsAreNotLost) {
    int calls = 0;
    {
        const auto subscribe = [&] {
            for (int i = 0; i < 200; ++i) signal.Listener().Add([&](int, const std::string&) { ++calls; });
        };
        // The threads are joined at the end of this block. Listeners run on the dispatching
        // thread, so a plain int is enough for the count.
        const std::jthread first(subscribe), second(subscribe);
        for (int i = 0; i < 50; ++i) Dispatch();
    }
    // Dispatches made during the subscribing counted an unknown number of calls. After the reset,
    // one dispatch gives 2 x 200 = 400.
    calls = 0;
    Dispatch();
    EXPECT_EQ(calls, 400);
}

}  // namespace
}  // namespace Tests
