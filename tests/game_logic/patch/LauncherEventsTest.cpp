/*
 * Checks which launcher events keep their values when they go back to the reference pool and which
 * are emptied. Reused sends one event through the pool and returns the same object, so the
 * expectations read what was left in it. An event that keeps its values also keeps everything they
 * own alive until the next Create overwrites them.
 */
#include "game_logic/login/LoginEventDefine.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/platform/PlatformEventDefine.h"
#include "support/Support.h"

namespace Tests {
namespace {

using namespace GameLogic;
using Framework::ReferencePool;

/// Launcher events that have gone back to the pool, and what they still hold when the pool gives them out again.
class LauncherEventsTest : public testing::Test {
protected:
    ~LauncherEventsTest() override {
        // The events were acquired a second time in Reused and are returned here, after the test
        // has read them.
        for (auto& e : reused) ReferencePool::Release(std::move(e));
    }

    // The pool is emptied first, so the event just released is the only one that Acquire can hand
    // out. The check for the same object matters: a new event would be empty anyway and would
    // prove nothing about clearing. The result is also kept in the list, so that the destructor
    // can return it.
    template <class Event, class... Values>
    std::shared_ptr<Event> Reused(Values&&... values) {
        ReferencePool::RemoveAll<Event>();
        const auto created = Event::Create(std::forward<Values>(values)...);
        ReferencePool::Release(created);
        const auto again = ReferencePool::Acquire<Event>();
        EXPECT_EQ(again, created);
        reused.push_back(again);
        return again;
    }

    std::vector<std::shared_ptr<Framework::IReference>> reused;
};

TEST_F(LauncherEventsTest, UpdateAndPlatformEventsKeepTheirValuesUntilTheNextCreate) {
    using namespace UpdateEventDefine;
    using namespace PlatformEventDefine;
    // Labels of its own spare the dialog the lookup of the defaults.
    const PatchTipsData tips{.Content = "offline", .ConfirmText = "retry", .CancelAText = "quit"};
    EXPECT_EQ(Reused<ShowTip>(tips)->TipsData->Content, "offline");
    EXPECT_EQ(Reused<PatchStatesChange>("unpacking")->Tips, "unpacking");
    // Three files with 300 bytes in total; the progress event below adds the part already done,
    // one file and 100 bytes.
    EXPECT_EQ(Reused<FoundUpdateFiles>(3, std::int64_t{300})->TotalSizeBytes, 300);
    EXPECT_EQ(Reused<DownloadProgressUpdate>(3, 1, std::int64_t{300}, std::int64_t{100})->CurrentDownloadSizeBytes,
              100);
    EXPECT_EQ(Reused<UnpackProgressUpdate>(std::int64_t{9}, std::int64_t{4})->CurrentDownloadSizeBytes, 4);
    EXPECT_EQ(Reused<WebFileDownloadFailed>("a.bundle", "timeout")->Error, "timeout");
    EXPECT_EQ(Reused<UpdateSlider>(5.0f)->val, 5);
    EXPECT_THAT(Reused<DownloadTagsResourcesFinish>(std::vector<std::string>{"hall"})->tags, ElementsAre("hall"));
    EXPECT_TRUE(Reused<CheckAssetsChangeIsDebugEvent>(true)->IsDebug);

    const UpdateMessageData answer{.code = 7};
    EXPECT_EQ(Reused<OnReCheckAssetsForceStateEvent>(answer)->HttpData.code, 7);
    EXPECT_EQ(Reused<OnReCheckAssetsResStateEvent>(answer)->HttpData.code, 7);
    int continued = 0;
    // The callback survives the pool as well and can still be called, so whatever it captured
    // lives as long as the pooled event keeps it.
    const auto offer = Reused<OnReCheckAssetsNormalStateEvent>(answer, Base::Action([&] { ++continued; }));
    offer->ContinueAction();
    EXPECT_EQ(offer->HttpData.code, 7);
    EXPECT_EQ(continued, 1);
}

TEST_F(LauncherEventsTest, OnlyTheCancelAndTheEmailAnswersAreEmptiedInThePool) {
    using namespace LoginEventDefine;
    using namespace PayEventDefine;
    const auto login = Reused<ToLoginEvent>("GOOGLE", std::int64_t{42}, "code", "token");
    // The arguments after the first are compared together, so one swapped or cleared field fails
    // the check.
    EXPECT_EQ(std::tie(login->UserId, login->AuthorCode, login->Token), std::make_tuple(42, "code", "token"));
    EXPECT_EQ(Reused<LoginFailed>("-2")->val, "-2");
    EXPECT_EQ(Reused<PayResultEvent>("paid")->Message, "paid");
    EXPECT_EQ(Reused<PayFailedEvent>("declined")->Message, "declined");
    EXPECT_EQ(Reused<PayProductListEvent>("[]")->Message, "[]");

    // From here on the given text has to be gone: each event was created with a value that is not
    // empty, so an empty one can only come from its way through the pool.
    EXPECT_EQ(Reused<LoginCancel>("closed")->message, "");
    EXPECT_EQ(Reused<EmailVerifyResult>("0")->val, "");
    EXPECT_EQ(Reused<GameCheckEmailBind>("bound")->message, "");
    EXPECT_EQ(Reused<RequestBildEmailVerifyCode>("sent")->message, "");
    EXPECT_EQ(Reused<BindEmailByCode>("done")->message, "");
}

}  // namespace
}  // namespace Tests
