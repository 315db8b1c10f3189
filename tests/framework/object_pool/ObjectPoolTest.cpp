/*
 * Follows small numbered objects through a pool by way of its spawn, unspawn and destroy
 * callbacks. Each callback adds a line to one shared trace, and numbers are given out in order of
 * creation, so a test can tell which object was handed out, returned or destroyed, and when. The
 * pools belong to a manager, which some tests shut down or tell to destroy a pool in the middle of
 * a call.
 */
#include "framework/object_pool/IObjectPoolManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using Framework::FrameworkManager;
using namespace Framework::ObjectPool;

// Makes EndUse() callable from outside, so that a test can end an object's use while the pool
// still holds it.
struct Stick : Base::Object {
    using Base::Object::EndUse;
    int number = 0;
};

class ObjectPoolTest : public testing::Test {
protected:
    std::shared_ptr<Stick> Make() {
        auto stick = std::make_shared<Stick>();
        stick->number = ++made;
        return stick;
    }
    // Builds a callback that writes the action, the name and the number: object 2 under the name
    // "a" gives "spawn a2", and without a name "spawn 2".
    IObjectPool<Stick>::Callback Noting(std::string what) {
        return [this, what](const std::string& name, const std::shared_ptr<Stick>& stick) {
            trace.push_back(Base::Format("{0} {1}{2}", what, name, stick->number));
            // The action is taken out of afterNote before it runs. It may itself cause further
            // callbacks, which would otherwise start it again.
            if (const auto action = std::exchange(afterNote, nullptr)) action();
        };
    }
    std::shared_ptr<IObjectPool<Stick>> Create(int capacity, bool canMultiSpawn = false) {
        return pools->CreateObjectPool<Stick>(
            "sticks", canMultiSpawn, capacity, [this] { return Make(); }, Noting("destroy"), Noting("spawn"),
            Noting("unspawn"));
    }
    Trace Take() { return std::exchange(trace, {}); }

    // The members the callbacks use are declared before framework and so are destroyed after it. A
    // callback that runs during the teardown still finds them alive.
    Trace trace;
    int made = 0;
    Base::Action afterNote;
    FrameworkScope framework;
    std::shared_ptr<IObjectPoolManager> pools = FrameworkManager::CreateManager<IObjectPoolManager>();
};

TEST_F(ObjectPoolTest, WithoutCapacityOnlyLockedObjectsAreKept) {
    const auto pool = Create(0);
    EXPECT_FALSE(pool->CanSpawn());
    // CanSpawn() is false because nothing is free, yet Spawn() creates an object. With a capacity
    // of 0 its return destroys it at once.
    pool->Unspawn(pool->Spawn());
    EXPECT_THAT(Take(), ElementsAre("spawn 1", "unspawn 1", "destroy 1"));

    const auto kept = pool->Spawn("a");
    // The lock lets the object survive both its return and ReleaseUnused(). It stays free under
    // "a" alone, so "b" finds nothing. Shutdown() then destroys it although it is locked and in
    // use.
    pool->Lock(kept);
    pool->Unspawn(kept);
    FrameworkManager::ReleaseUnused();
    EXPECT_FALSE(pool->CanSpawn("b"));
    EXPECT_EQ(pool->Spawn("a"), kept);
    FrameworkManager::Shutdown();
    EXPECT_THAT(Take(), ElementsAre("spawn a2", "unspawn a2", "spawn a2", "destroy a2"));
    EXPECT_EQ(pool->Spawn(), nullptr);
}

TEST_F(ObjectPoolTest, AReturnTrimsTheFirstNameFromItsEnd) {
    const auto pool = Create(3);
    // Creates a1, b2, a3, a4 and b5 as free objects. Registering trims nothing, although five
    // exceed the capacity of 3; the return of b2 then removes two, starting at the end of "a".
    for (const auto* name : {"a", "b", "a", "a", "b"}) pool->Register(name, Make(), false);
    pool->Unspawn(pool->Spawn("b"));
    EXPECT_THAT(Take(), ElementsAre("spawn b2", "unspawn b2", "destroy a4", "destroy a3"));
    // Takes no account of the capacity: the remaining three go as well, name by name and from the
    // end of each.
    pool->ReleaseUnused();
    EXPECT_THAT(Take(), ElementsAre("destroy a1", "destroy b5", "destroy b2"));
}

TEST_F(ObjectPoolTest, ASharedObjectIsFreeAfterItsLastReturn) {
    const auto pool = Create(0, true);
    const auto stick = pool->Spawn("a");
    EXPECT_EQ(pool->Spawn("a"), stick);
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).SpawnCount(), 2);
    // The count falls from 2 to 1, so the object is still in use. The return by name brings it to
    // 0, and capacity 0 then destroys it.
    pool->Unspawn(stick);
    EXPECT_EQ(pool->UsingCount(), 1);
    pool->Unspawn("a");
    EXPECT_EQ(trace.back(), "destroy a1");
}

TEST_F(ObjectPoolTest, MisuseLeavesThePoolSound) {
    const auto pool = Create(5);
    const auto stick = Make();
    // The pool does not know this object yet, and the call is ignored without an error. Registered
    // as free afterwards, its count is 0, so another return is refused.
    pool->Unspawn(stick);
    pool->Register(stick, false);
    EXPECT_EQ(ErrorOf([&] { pool->Register(stick, true); }), "ObjectPool has contain obj");
    EXPECT_EQ(ErrorOf([&] { pool->Register(nullptr, true); }), "Object is invalid.");
    EXPECT_EQ(ErrorOf([&] { pool->Unspawn(stick); }), "Object spawn count is less than 0.");
    // The refused calls have not disturbed the entry: it is handed out once, and the next call
    // gets a different object.
    EXPECT_EQ(pool->Spawn(), stick);
    EXPECT_NE(pool->Spawn(), stick);
}

TEST_F(ObjectPoolTest, DeadObjectsAreNotHandedOutAndGoFirst) {
    const auto pool = Create(1);
    const auto dead = pool->Spawn();
    pool->Unspawn(dead);
    dead->EndUse();
    Take();
    // Object 1 is free but dead, so object 2 is created. Its return makes two objects for a
    // capacity of 1, and the dead one is removed.
    pool->Unspawn(pool->Spawn());
    EXPECT_THAT(Take(), ElementsAre("spawn 2", "unspawn 2", "destroy 1"));
}

TEST_F(ObjectPoolTest, ACallbackMayDestroyItsPool) {
    // Keeps a reference and no shared_ptr, so the callback can take away the pool's owner while
    // Unspawn() is still running.
    auto& pool = *Create(0);
    pool.Spawn();
    pool.Spawn();
    Take();
    afterNote = [this] { pools->DestroyObjectPool<Stick>("sticks"); };
    pool.Unspawn("");
    EXPECT_THAT(Take(), ElementsAre("unspawn 1", "destroy 1", "destroy 2"));
    EXPECT_TRUE(pools->Pools().empty());
}

TEST_F(ObjectPoolTest, NamesAreUniqueWithinAType) {
    const auto pool = Create(1);
    // The same type and name give the existing pool back, plus a logged error. Below, another type
    // under the same name gets its own pool, which has no create function and therefore spawns
    // null.
    EXPECT_EQ(Create(2), pool);
    EXPECT_THAT(framework.TakeLog(), ElementsAre(HasSubstr("Error: Create pool has exist name is sticks type is ")));
    EXPECT_EQ(pools->CreateObjectPool<std::vector<int>>("sticks", false, 1)->Spawn(), nullptr);
    EXPECT_EQ(pools->Count(), 2);
    pools->DestroyObjectPool(pool);
    EXPECT_FALSE(pools->HasObjectPool<Stick>("sticks"));
}

}  // namespace
}  // namespace Tests
