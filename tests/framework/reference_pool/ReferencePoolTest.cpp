/*
 * Checks a pool of reusable records by its counters and by the identity of the records it hands
 * out, first on one thread and then with several competing. The pool is static state, so the
 * fixture empties it before each test and turns the strict check off afterwards. Counters() puts
 * four counts into one line that can be compared at once.
 */
#include "framework/reference_pool/ReferencePool.h"

#include <barrier>
#include <thread>

#include "support/Support.h"

namespace Tests {
namespace {

using namespace Framework;

struct Record final : IReference {
    void Clear() override { value = 0; }
    int value = 0;
};

class ReferencePoolTest : public testing::Test {
protected:
    ReferencePoolTest() { ReferencePool::ClearAll(); }
    ~ReferencePoolTest() override { ReferencePool::SetEnableStrictCheck(false); }

    // Needs an existing collection for Record. ClearAll() drops it, and the next Acquire() or
    // Release() of a Record brings it back.
    static const ReferenceCollection& Records() { return *ReferencePool::Pools().at(Base::TypeOf<Record>()); }
    static std::string Counters() {
        const auto& records = Records();
        return Base::Format("free {0} using {1} added {2} removed {3}", records.UnusedReferenceCount(),
                            records.UsingReferenceCount(), records.AddReferenceCount(), records.RemoveReferenceCount());
    }
};

TEST_F(ReferencePoolTest, RecordsComeBackClearedAndOldestFirst) {
    const auto first = ReferencePool::Acquire<Record>();
    const auto second = ReferencePool::Acquire<Record>();
    // Bound to this one use of the record, not to the object. It stays false after the release
    // even though the same object is handed out again below.
    const Base::Ref earlierUse = second;
    second->value = 7;
    ReferencePool::Release(second);
    ReferencePool::Release(first);
    // The records were released as second, then first, and the one released earliest comes back
    // first.
    EXPECT_EQ(ReferencePool::Acquire(Base::TypeOf<Record>()), second);
    EXPECT_EQ(second->value, 0);
    EXPECT_FALSE(earlierUse);
    EXPECT_EQ(Counters(), "free 1 using 1 added 2 removed 0");

    ReferencePool::Add<Record>(2);
    // Adding two makes three free records. Removing ten takes those three and leaves the one in
    // use alone, hence added 4 and removed 3.
    ReferencePool::Remove<Record>(10);
    EXPECT_EQ(Counters(), "free 0 using 1 added 4 removed 3");

    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    // The record was acquired before ClearAll(), so its return meets a new collection with zeroed
    // counters. It is queued all the same, and the using count drops to -1.
    ReferencePool::Release(second);
    EXPECT_EQ(Counters(), "free 1 using -1 added 0 removed 0");
}

TEST_F(ReferencePoolTest, AFreeRecordIsNeverQueuedTwice) {
    const auto record = ReferencePool::Acquire<Record>();
    ReferencePool::Release(record);
    // Without the strict check a repeated release is ignored: the counters stay at free 1 and
    // using 0 rather than moving to 2 and -1. With the check it throws.
    ReferencePool::Release(record);
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_EQ(ErrorOf([&] { ReferencePool::Release(record); }), "The reference has been released. Tests.Record");
    EXPECT_EQ(Counters(), "free 1 using 0 added 1 removed 0");
}

TEST_F(ReferencePoolTest, RefusesWhatIsNoRecord) {
    EXPECT_EQ(ErrorOf([] { ReferencePool::Release(nullptr); }), "Reference is invalid.");
    EXPECT_EQ(ErrorOf([] { ReferencePool::Acquire(nullptr); }), "ReferenceType is invalid.");
    EXPECT_EQ(ErrorOf([] { ReferenceCollection(Base::TypeOf<int>()).Acquire<Record>(); }), "Type is invalid.");

    // The checks on the type itself, listed below, are made with the strict check on.
    ReferencePool::SetEnableStrictCheck(true);
    // Null has its own message. A non-class and an abstract class share one, and Base::Object
    // passes both of those tests but is no reference type.
    const std::pair<Base::Type, const char*> cases[] = {
        {nullptr, "Reference type is invalid."},
        {Base::TypeOf<int>(), "Reference type is not a non-abstract class type."},
        {Base::TypeOf<IReference>(), "Reference type is not a non-abstract class type."},
        {Base::TypeOf<Base::Object>(), "Reference type 'Base.Object' is invalid."}};
    for (const auto& [type, error] : cases) EXPECT_EQ(ErrorOf([&] { ReferencePool::Acquire(type); }), error);
}

TEST_F(ReferencePoolTest, ThreadsNeverShareARecord) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int round = 0; round < 2000; ++round) {
                auto record = ReferencePool::Acquire<Record>();
                // A fresh or cleared record starts at 0. Any value other than 1 means that another
                // thread holds the same record or that it came back uncleared.
                EXPECT_EQ(++record->value, 1);
                ReferencePool::Release(std::move(record));
            }
        });
    }
    // Destroying the jthreads joins them, so the counters are read after the last release.
    threads.clear();
    EXPECT_EQ(Records().ReleaseReferenceCount(), 8000);
    // Four threads hold at most one record each, so no more than four ever have to be created for
    // the 8000 uses.
    EXPECT_LE(Records().AddReferenceCount(), 4);
}

TEST_F(ReferencePoolTest, ThreadsThatReleaseOneRecordAtOnceQueueItOnce) {
    constexpr int Threads = 6;
    constexpr int Rounds = 2000;
    std::shared_ptr<Record> record;
    // The main thread takes part as well. Each round passes the barrier twice: the first pass lets
    // the workers release together, the second tells the main thread that they are done. The main
    // thread writes record just between a second pass and the next first one, so it needs no lock.
    std::barrier rounds(Threads + 1);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < Rounds; ++round) {
                rounds.arrive_and_wait();
                ReferencePool::Release(record);
                rounds.arrive_and_wait();
            }
        });
    }
    int shared = 0;  // Rounds in which two later acquisitions got the same record.
    for (int round = 0; round < Rounds; ++round) {
        record = ReferencePool::Acquire<Record>();
        rounds.arrive_and_wait();
        rounds.arrive_and_wait();
        // Both are held at once. Had the record been queued twice, these two calls would return
        // the same object.
        const auto first = ReferencePool::Acquire<Record>();
        const auto second = ReferencePool::Acquire<Record>();
        shared += first == second;
        ReferencePool::Release(first);
        ReferencePool::Release(second);
    }
    threads.clear();
    EXPECT_EQ(shared, 0);
    // A round first uses one record and then two at a time, so two are enough for all rounds. A
    // higher count would mean that released records were lost.
    EXPECT_EQ(Records().AddReferenceCount(), 2);
}

}  // namespace
}  // namespace Tests
