/*
 * Checks how singletons are created, ranked and cleared through the manager, with small types that
 * clear or recreate themselves at awkward moments. ClearAll runs the installed manager and hands
 * back the log, whose lines give an index, counted down, and a name, so the order of clearing can
 * be read from it. A type that stays after a clear is released by Forget, because singletons
 * outlast a single test.
 */
#include "game_logic/singleton/SingletonManager.h"

#include <thread>

#include "support/FrameworkScope.h"

namespace Tests {
namespace {

// Each value makes a type of its own, with its own singleton, whose priority and logged name are
// both that value.
template <int Value>
struct Ranked final : Singleton<Ranked<Value>> {
    int Priority() const override { return Value; }
    std::string ToString() const override { return Base::ToText(Value); }
    // Counts only if Instance already returns this object, so inits would stay 0 if initialising
    // came before registering.
    void InitSelf() override { inits += this->Instance().get() == this; }
    void ClearSelf() override {
        if (unregisters) Singleton<Ranked>::ClearSelf();
        if (onClear) onClear();
    }

    int inits = 0;
    bool unregisters = true;
    Base::Action onClear;
};

struct Phoenix final : Singleton<Phoenix> {
    void ClearSelf() override {
        Singleton::ClearSelf();
        Instance();
    }
};

// Clears itself from its own method, and goes on working after the base has let it go.
struct Quitter final : Singleton<Quitter> {
    void Quit() {
        ClearSelf();
        steps.push_back("quit");
    }
    void ClearSelf() override {
        Singleton::ClearSelf();
        steps.push_back("cleared");
    }

    Trace steps;
};

// Clears itself while it is being initialised.
struct Mayfly final : Singleton<Mayfly> {
    void InitSelf() override { ClearSelf(); }
};

/// Empties the slot of one that the clear let go of while it stayed, so that a later test gets a new one.
template <class T>
void Forget() {
    // The qualified call skips the type's own ClearSelf, which for Phoenix would create the next
    // object at once and for a Ranked with unregisters off would let go of nothing.
    T::Instance()->Singleton<T>::ClearSelf();
}

class SingletonManagerTest : public testing::Test {
protected:
    SingletonManagerTest() { SingletonManager::Init(); }
    // Runs while the framework member still exists, as members are destroyed after the
    // destructor's body.
    ~SingletonManagerTest() override { SingletonManager::ClearAllSingleton(); }

    Trace ClearAll() {
        Quorvel::Core::SingletonManager()->ClearAllSingleton();
        return framework.TakeLog();
    }

    FrameworkScope framework;
};

TEST_F(SingletonManagerTest, ClearsFromTheHighestPriorityDown) {
    const auto first = Ranked<1005>::Instance();
    Ranked<1>::Instance();
    Ranked<1001>::Instance();
    EXPECT_THAT(ClearAll(), ElementsAre("Debug: Clear AllSingleton 2   1005", "Debug: Clear AllSingleton 1   1001",
                                        "Debug: Clear AllSingleton 0   1"));
    EXPECT_NE(Ranked<1005>::Instance(), first);
    EXPECT_EQ(Ranked<1005>::Instance()->inits, 1);
}

TEST_F(SingletonManagerTest, AClearMayRemoveAndCreateOthers) {
    Ranked<1>::Instance();
    Ranked<2>::Instance();
    Ranked<3>::Instance()->unregisters = false;
    // Goes first, at index 3. Its clear removes 1 and adds 9, so three remain and 9 comes next at
    // index 2. The 3 keeps its registration and is the one left over in the last line.
    Ranked<4>::Instance()->onClear = [] {
        Ranked<1>::Instance()->ClearSelf();
        Ranked<9>::Instance();
    };
    EXPECT_THAT(ClearAll(), ElementsAre("Debug: Clear AllSingleton 3   4", "Debug: Clear AllSingleton 2   9",
                                        "Debug: Clear AllSingleton 1   3", "Debug: Clear AllSingleton 0   2",
                                        "Debug: ClearAllSingleton  ==>>  1"));
    Forget<Ranked<3>>();
}

TEST_F(SingletonManagerTest, AnObjectThatClearsItselfLivesUntilItsCallsReturn) {
    // This reference does not keep the object alive: it still holds after Quit and is empty once
    // the framework has ticked.
    const Base::Ref quitter = Quitter::Instance();
    quitter->Quit();
    ASSERT_TRUE(quitter);
    EXPECT_THAT(quitter->steps, ElementsAre("cleared", "quit"));
    EXPECT_NE(Quitter::Instance().get(), quitter.Get());
    EXPECT_EQ(ClearAll(), Trace{"Debug: Clear AllSingleton 0   Tests.Quitter"});
    framework.Tick();
    EXPECT_FALSE(quitter);
}

TEST_F(SingletonManagerTest, AClearDuringItsInitialisationEndsIt) {
    const auto first = Mayfly::Instance();
    EXPECT_NE(Mayfly::Instance(), first);
    EXPECT_THAT(ClearAll(), Not(Contains(HasSubstr("Mayfly"))));
}

TEST_F(SingletonManagerTest, OneThatAlwaysComesBackDoesNotHangTheClear) {
    Phoenix::Instance();
    EXPECT_EQ(ClearAll().back(), "Debug: ClearAllSingleton  ==>>  1");
    Forget<Phoenix>();
}

TEST_F(SingletonManagerTest, RacingThreadsGetOneInitialisedObject) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { EXPECT_EQ(Ranked<7>::Instance()->inits, 1); });
    // Joins the threads, so that their checks have run before the clear.
    threads.clear();
    EXPECT_EQ(ClearAll().size(), 1u);
}

TEST_F(SingletonManagerTest, PrioritiesGoByExactNameOrNumber) {
    for (const auto& [name, value] : {std::pair{"LoginMgr", 1001},
                                      {"WebSocketManager", 1005},
                                      {"loginmgr", -1},
                                      {"ShaderFindHelper", -1},
                                      {"77", 77}}) {
        EXPECT_EQ(SingletonManager::GetPriority(name), value);
    }
}

TEST_F(SingletonManagerTest, ASecondInitKeepsTheInstalledManager) {
    const auto installed = Quorvel::Core::SingletonManager();
    SingletonManager::Init();
    EXPECT_EQ(Quorvel::Core::SingletonManager(), installed);
}

}  // namespace
}  // namespace Tests
