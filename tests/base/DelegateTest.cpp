/*
 * Tests callbacks and references that are tied to the life of an object, and the list that calls
 * several of them. Counter is the target whose use ends, by EndUse or by destruction. Some
 * callbacks destroy their own delegate, target or list in the middle of a call, and the running
 * call must still finish with what it started with.
 */
#include "base/Multicast.h"
#include "base/Ref.h"
#include "support/Support.h"

namespace Tests {
namespace {

using Base::Action;

// Makes BeginUse and EndUse public, so that a test can end one use and begin the next on the same
// object.
struct Counter : virtual Base::Object {
    using Base::Object::BeginUse;
    using Base::Object::EndUse;

    int Next() { return ++count; }
    int Previous() { return --count; }

    int count = 0;
};

TEST(DelegateTest, EqualityIsByTargetAndFunction) {
    Counter a;
    Counter b;
    const Action next{&a, &Counter::Next};
    EXPECT_EQ(next, Action(&a, &Counter::Next));
    EXPECT_NE(next, Action(&b, &Counter::Next));
    EXPECT_NE(next, Action(&a, &Counter::Previous));

    const Action capturing = [&] { a.Next(); };
    // A lambda's delegate equals its own copy, but not one made from another lambda with the same
    // body.
    EXPECT_EQ(capturing, Action(capturing));
    const Action plain = [] {};
    const Action otherPlain = [] {};
    EXPECT_NE(plain, otherPlain);
    EXPECT_NE(plain, Action());
}

TEST(DelegateTest, DelegatesAndRefsEndWithTheUseOfTheirTarget) {
    auto counter = std::make_shared<Counter>();
    const Base::Ref ref = counter;
    const Base::Delegate<int()> member{counter.get(), &Counter::Next};
    const Base::Delegate<int()> owned{counter.get(), [] { return 9; }};
    EXPECT_EQ(member() + owned(), 10);

    counter->EndUse();
    counter->BeginUse();
    // Both belong to the use that has ended, so they give the default 0 instead of 1 and 9,
    // although the object is in use again.
    EXPECT_EQ(member() + owned(), 0);
    EXPECT_NE(member, Base::Delegate<int()>(counter.get(), &Counter::Next));
    EXPECT_THROW(ref->Next(), Base::NullError);

    const Base::Ref nextUse = counter;
    EXPECT_TRUE(nextUse);
    counter.reset();
    EXPECT_TRUE(nextUse.HasEnded());
    EXPECT_EQ(nextUse, nullptr);
}

TEST(DelegateTest, AnObjectThatNoPointerOwnsIsWatchedTooAndItsCopyIsAnother) {
    std::optional<Counter> original(std::in_place);
    const Base::Ref<Counter> ref = *original;
    // The copy has a life of its own: the end of the original must not reach those who watch the
    // copy.
    Counter copy = *original;
    const Base::Ref<Counter> copyRef = copy;
    original.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(copyRef);
}

TEST(DelegateTest, ACallOutlivesItsDelegateAndItsTarget) {
    auto counter = std::make_shared<Counter>();
    std::unique_ptr<Action> action;
    // The body drops both the delegate that is running and the last outside pointer to its target.
    // The call itself has to keep the captures and the counter alive until it returns.
    action = std::make_unique<Action>(counter.get(), [&, target = counter.get(), text = std::string(100, 'x')] {
        action.reset();
        counter.reset();
        EXPECT_EQ(target->Next(), 1);
        EXPECT_EQ(text.back(), 'x');
    });
    (*action)();
    EXPECT_EQ(counter, nullptr);
}

TEST(MulticastTest, RemovingTakesTheLastEqualEntry) {
    std::string calls;
    const Action a = [&] { calls += 'a'; };
    const Action b = [&] { calls += 'b'; };
    Base::Multicast<void()> list;
    for (const auto& callback : {a, b, Action(), a}) list.Add(callback);
    const auto copy = list;
    EXPECT_TRUE(list.Remove(a));
    list();
    copy();
    // The list has lost its second `a` and gives "ab"; the copy made before gives "aba". The empty
    // action adds nothing.
    EXPECT_EQ(calls, "ababa");
}

TEST(MulticastTest, ACallRunsTheListAsItWasEvenWhenThatIsDestroyed) {
    std::string calls;
    auto list = std::make_unique<Base::Multicast<void()>>();
    const Action removed = [&] { calls += 'b'; };
    list->Add([&, name = std::string(64, 'a')] {  // Long enough to live on the heap, where a freed capture is noticed.
        // The running call still reaches `removed`, and does not reach the callback added here.
        list->Remove(removed);
        list->Add([&] { calls += 'c'; });
        list.reset();
        calls += name.front();
    });
    list->Add(removed);
    (*list)();
    EXPECT_EQ(calls, "ab");
}

TEST(MulticastTest, DeadEntriesDoNotPileUp) {
    Base::Multicast<void()> list;
    for (int i = 0; i < 100; ++i) {
        Counter shortLived;
        list.Add({&shortLived, &Counter::Next});
    }
    // The list is never called, so adding alone has to clear out the entries of dead counters.
    EXPECT_LT(list.Count(), 10u);
}

}  // namespace
}  // namespace Tests
