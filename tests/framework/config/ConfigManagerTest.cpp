/*
 * Checks how configuration requests share loads, cache tables and survive releases at awkward
 * moments. The fake helper stores the callbacks of each asynchronous load, and a test later
 * succeeds or fails a load by its index, possibly after the request was withdrawn or the framework
 * shut down. Listeners write their label and any error to one trace, which shows who was completed
 * and in which order.
 */
#include "framework/config/ConfigManager.h"

#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework::Config;
using Framework::FrameworkManager;

struct Table {
    Table() = default;
    explicit Table(TableBuffer&) {}
};

class ConfigManagerTest : public testing::Test {
protected:
    struct Helper final : IConfigHelper {
        Base::Any LoadConfig(TableType, const std::string&, const std::string&) override {
            return std::make_shared<Table>();
        }
        void LoadConfigAsync(TableType, const std::string&, const std::string&, LoadSuccess<Base::Any> success,
                             LoadFailure failure) override {
            loads.emplace_back(std::move(success), std::move(failure));
        }
        void Destroy() override {}

        // Each success makes a new table, so comparing tables reveals which load a handle got its
        // data from.
        void Succeed(std::size_t load) { loads.at(load).first("P", "A", std::make_shared<Table>()); }
        void Fail(std::size_t load) { loads.at(load).second("P", "A", ""); }

        // Entries are never removed, so a result can still be delivered for a load that the
        // manager has given up.
        std::vector<std::pair<LoadSuccess<Base::Any>, LoadFailure>> loads;
    };

    ConfigManagerTest() { configs->SetConfigHelper(helper); }

    // All requests use the same package and asset, which is what makes them candidates for sharing
    // a load.
    std::shared_ptr<IConfigHandle> Request(const std::string& label) {
        auto handle = configs->LoadConfigAsync<Table>("P", "A");
        handle->Completed().Add([this, label](IConfigHandle& done) { completed.push_back(label + done.Error()); });
        return handle;
    }
    std::shared_ptr<Table> Cached() { return configs->GetConfig<Table>("P", "A"); }

    FrameworkScope framework;
    std::shared_ptr<IConfigManager> configs = FrameworkManager::CreateManager<IConfigManager>();
    std::shared_ptr<Helper> helper = std::make_shared<Helper>();
    Trace completed;
};

TEST_F(ConfigManagerTest, RequestsShareOneLoadAndAReleaseStrandsNobody) {
    const auto first = Request("first");
    Request("released")->Release();
    // Releases its own handle during delivery; "first", which is served after it, must still be
    // completed. Delivery runs from the newest request to the oldest.
    Request("last")->Completed().Add([](IConfigHandle& done) { done.Release(); });
    helper->Succeed(0);
    // The table is cached by now, so the listener is called without another load.
    Request("cached");
    EXPECT_THAT(completed, ElementsAre("last", "first", "cached"));
    EXPECT_EQ(helper->loads.size(), 1u);
    EXPECT_EQ(first->Data().Share<Table>(), Cached());
    EXPECT_EQ(configs->GetConfig<int>("P", "A"), nullptr);

    configs->ReleaseConfig(Cached());
    EXPECT_EQ(Cached(), nullptr);
    // Once the table has been released, a new request has to wait for a load again.
    EXPECT_FALSE(Request("again")->IsDone());
}

TEST_F(ConfigManagerTest, AWithdrawnLoadIsNeitherCachedNorDeliveredAndAFailedOneIsTriedAgain) {
    Request("withdrawn")->Release();
    // The withdrawn load is not shared with this request, which starts load 1. The removed and
    // retried requests likewise start loads 2 and 3.
    Request("failed: ");
    helper->Succeed(0);
    EXPECT_EQ(Cached(), nullptr);
    helper->Fail(1);
    Request("removed: ");
    // Cancels the load and completes its waiting handle with an error; the success that arrives
    // afterwards is ignored.
    dynamic_cast<ConfigManager&>(*configs).RemoveLoadingConfig("P", "A");
    helper->Succeed(2);
    EXPECT_EQ(Cached(), nullptr);
    Request("retried");
    helper->Succeed(3);
    EXPECT_THAT(completed, ElementsAre("failed: Parse config error.", "removed: Load config canceled.", "retried"));
}

TEST_F(ConfigManagerTest, ASynchronousLoadOvertakesAnAsynchronousOneAndBothGetOneTable) {
    const auto pending = Request("pending");
    const auto now = configs->LoadConfig<Table>("P", "A");
    ASSERT_TRUE(now->IsDone());
    // The late result brings a table of its own, but the pending handle must receive the one that
    // the synchronous load has already cached.
    helper->Succeed(0);
    EXPECT_EQ(pending->Data(), now->Data());
    // Joined with a dot, both pairs would read "P.A.B", so the cache key must keep package and
    // asset apart.
    EXPECT_NE(configs->LoadConfig<Table>("P.A", "B")->Data(), configs->LoadConfig<Table>("P", "A.B")->Data());
}

TEST_F(ConfigManagerTest, AHandleThatAListenerReleasesAndReusesIsNotCompleted) {
    const auto victim = Request("victim");
    std::shared_ptr<IConfigHandle> reused;
    // This newer request is served before the victim. Its listener releases the victim, whose
    // handle is at once reused for another asset, and the delivery still under way must not
    // complete that new use.
    Request("first")->Completed().Add([&](auto&) {
        victim->Release();
        reused = configs->LoadConfigAsync<Table>("P", "Other");
    });
    helper->Succeed(0);
    ASSERT_EQ(reused, victim);
    EXPECT_FALSE(reused->IsDone());
}

TEST_F(ConfigManagerTest, LoadCompleteCallsTheListenersOfAValidHandleWithoutEndingIt) {
    const auto handle = Request("early");
    // Calls the listeners early but leaves the handle pending, so the real result calls them a
    // second time.
    handle->LoadComplete();
    EXPECT_FALSE(handle->IsDone());
    helper->Succeed(0);
    EXPECT_THAT(completed, ElementsAre("early", "early"));
    EXPECT_EQ(handle->Current().Share<Table>(), Cached());

    const auto other = configs->LoadConfigAsync<Table>("P", "B");
    // Releasing the handle in its first listener keeps the second from being called, and
    // LoadComplete on the invalid handle then does nothing.
    other->Completed().Add([](IConfigHandle& self) { self.Release(); });
    other->Completed().Add([&](IConfigHandle&) { completed.push_back("dropped"); });
    other->LoadComplete();
    EXPECT_FALSE(other->IsValid());
    other->LoadComplete();
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(ConfigManagerTest, ShutdownReleasesWhatWaitsAndIgnoresLateResults) {
    const auto pending = Request("pending");
    FrameworkManager::Shutdown();
    // The fixture still owns the helper after the shutdown, so the late result really is
    // delivered; it must neither reach the old handle nor fill the cache.
    helper->Succeed(0);
    EXPECT_TRUE(completed.empty() && !pending->IsValid() && !Cached());
    EXPECT_EQ(ErrorOf([&] { Request("late"); }), "ConfigHelper is invalid.");
}

}  // namespace
}  // namespace Tests
