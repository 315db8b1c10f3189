/*
 * Follows modules through creation, InitDone, ticks, release and shutdown by means of probe
 * modules that log each call. A test plants an action under a call's name, and the probe runs it
 * from inside that call, which lets modules be created or exceptions thrown in the middle of a
 * lifecycle step. The log then shows the order in which the manager worked.
 */
#include "base/TypeRegistry.h"
#include "support/FrameworkScope.h"

namespace Framework::Probe {

struct IFirst : virtual Base::Object {
    virtual void Mark() = 0;
};
struct ISecond : IFirst {};
struct IForeign : IFirst {};

// Logs each call, then runs what the test has set for it.
template <class Interface>
struct Module : FrameworkModule, IUpdateModule, Interface {
    // Each instantiation of the template has its own map, so an action set on First does not fire
    // in Second.
    static inline std::map<std::string, Base::Action> sOn;

    void Note(const std::string& call) {
        Log::Info("{0} {1}", this->GetType().Name(), call);
        // The action is taken out before it runs, so it fires once. A module created again after a
        // throwing init therefore starts normally.
        if (const auto action = std::exchange(sOn[call], nullptr)) action();
    }
    void Mark() override {}
    void Init() override { Note("init"); }
    void InitDone() override { Note("done"); }
    void Update(float, float) override { Note("update"); }
    void ReleaseUnused() override { Note("release"); }
    void Shutdown() override { Note("shutdown"); }
};
struct First final : Module<IFirst> {};
struct Second final : Module<ISecond> {};
struct Foreign final : Module<IForeign> {};

}  // namespace Framework::Probe

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Probe;

// Derives from a framework interface but lives in another namespace, which is enough for it to be
// refused.
struct IOutside : IFirst {};

class FrameworkManagerTest : public testing::Test {
protected:
    // Foreign has the framework's namespace but is registered under another library name, so the
    // search for its type must fail.
    FrameworkManagerTest() {
        Base::TypeRegistry::Add<First, Second>(LibraryName);
        Base::TypeRegistry::Add<Foreign>("Tests");
    }

    FrameworkScope framework;
};

TEST_F(FrameworkManagerTest, StartsInOrderOfRecordingAndEndsInReverse) {
    // First's init creates Second, which is therefore recorded before First, although "First init"
    // is logged earlier. InitDone follows the recording order, Second then First; release and
    // shutdown run the other way round.
    First::sOn["init"] = [] { FrameworkManager::CreateManager<ISecond>(); };
    const auto first = FrameworkManager::CreateManager<IFirst>();
    EXPECT_EQ(FrameworkManager::CreateManager<IFirst>(), first);
    EXPECT_FALSE(FrameworkManager::IsValid());
    FrameworkManager::InitDone();
    EXPECT_TRUE(FrameworkManager::IsValid());
    FrameworkManager::ReleaseUnused();
    FrameworkManager::Shutdown();
    EXPECT_FALSE(FrameworkManager::IsValid());
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Info: First init", "Info: Second init", "Info: Second done",
                                                 "Info: First done", "Info: First release", "Info: Second release",
                                                 "Info: First shutdown", "Info: Second shutdown"));
}

TEST_F(FrameworkManagerTest, AModuleMadeDuringATickIsTickedInIt) {
    FrameworkManager::CreateManager<IFirst>();
    First::sOn["update"] = [] { FrameworkManager::CreateManager<ISecond>(); };
    framework.Tick();
    EXPECT_EQ(framework.TakeLog().back(), "Info: Second update");
}

TEST_F(FrameworkManagerTest, AFieldFollowsARestartEvenWhileTheOldModuleIsHeld) {
    // The field is made before any module exists and looks its module up on use. Holding the old
    // module keeps its address occupied, so the fresh one cannot be mistaken for it.
    const ModuleRef<IFirst> field;
    EXPECT_FALSE(field);
    const auto old = FrameworkManager::CreateManager<IFirst>();
    EXPECT_EQ(field.Get(), old);
    FrameworkManager::Shutdown();
    // With no module running, access through the field throws even though the old object is still
    // alive.
    EXPECT_THROW(field->Mark(), FrameworkException);
    const auto fresh = FrameworkManager::CreateManager<IFirst>();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(field.Get(), fresh);
}

TEST_F(FrameworkManagerTest, AModuleWhoseInitThrowsIsNotRecorded) {
    First::sOn["init"] = [] { throw std::runtime_error("no"); };
    EXPECT_EQ(ErrorOf([] { FrameworkManager::CreateManager<IFirst>(); }), "no");
    // Looking up a module that is not recorded gives null rather than an exception.
    EXPECT_EQ(FrameworkManager::GetManager<IFirst>(), nullptr);
    EXPECT_NE(FrameworkManager::CreateManager<IFirst>(), nullptr);
}

TEST_F(FrameworkManagerTest, OnlyTheFrameworksOwnInterfacesAndClassesServe) {
    EXPECT_EQ(ErrorOf([] { FrameworkManager::GetManager<First>(); }),
              "You must get module by interface, but 'Framework.Probe.First' is not.");
    EXPECT_EQ(ErrorOf([] { FrameworkManager::CreateManager<IOutside>(); }),
              "You must get a Framework module, but 'Tests.IOutside' is not.");
    EXPECT_EQ(ErrorOf([] { FrameworkManager::CreateManager<IForeign>(); }),
              "Can not find Framework module type 'Framework.Probe.Foreign'.");
}

}  // namespace
}  // namespace Tests
