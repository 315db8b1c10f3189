#include <future>

#include "framework/http/IHttpManager.h"
#include "game_logic/LauncherFixture.h"
#include "game_logic/patch/DownloadTagsPackage.h"
#include "game_logic/platform/PlatformEventDefine.h"
#include "game_logic/state_flow/CreateDownloaderFlow.h"
#include "game_logic/state_flow/UnpackAssetFlow.h"
#include "platform/code_loader/PlayLogic.h"
#include "platform/render/Host.h"

namespace Tests {
namespace {

using namespace GameLogic;
using Engine::Reachability;

class LauncherFlowTest : public LauncherFixture {
protected:
    LauncherFlowTest() { server.Publish("1.0.0.1"); }

    /// Until the server has seen this many pre-login requests and the client has their answers.
    [[nodiscard]] bool AwaitAttempt(int count) {
        const Framework::ModuleRef<Framework::Http::IHttpManager> http;
        return Await([&] { return server.Count("preLogin") >= count && http->TotalRequests().empty(); });
    }

    static void RegainFocus() {
        Engine::Application::SetFocused(false);
        Engine::Application::SetFocused(true);
    }
};

TEST_F(LauncherFlowTest, SendsItsIdentityAndEntersTheGameFlowTwice) {
    configuration.application.deviceId = "tablet-7";
    Launch();
    // The event source may not exist yet right after Launch, so the counter has to wait for it,
    // though not so long that it misses an entry.
    ASSERT_TRUE(Await([&] { return static_cast<bool>(events); }));
    const auto entries = Count<UpdateEventDefine::OnEnterGameFlowEvent>();
    ASSERT_TRUE(AwaitPlayLogic());
    engine->RunFrames(3);

    EXPECT_EQ(server.Requests("preLogin").at(0).body,
              R"({"deviceId":"tablet-7","terminal":"GOOGLE","version":"1.0.0.0","type":"","loginId":"","token":""})");
    EXPECT_EQ(*entries, 2);
    EXPECT_EQ(Flow(), "GameFlow");
    EXPECT_FALSE(UpdateWindow::Instance());
}

TEST_F(LauncherFlowTest, MakesThirtyAttemptsASecondApartAndThenWaitsForThePlayer) {
    server.Break("preLogin", GameServer::Status(500));
    Launch();
    for (int attempt = 1; attempt <= 30; ++attempt) {
        ASSERT_TRUE(AwaitAttempt(attempt));
        // Attempt n is followed by 0.9 seconds without another; the next frame brings the sum to
        // 1.03 and lets the second run out.
        engine->RunFor(0.9);
        ASSERT_EQ(server.Count("preLogin"), attempt);
        engine->RunFrame(0.13);  // One frame, so that no time passes after a quick answer.
    }
    engine->RunFor(5);
    EXPECT_EQ(server.Count("preLogin"), 30);
    EXPECT_EQ(Dialog(), Texts().k_1001009());

    server.Mend();
    Tap("ConfirmBtn");
    EXPECT_TRUE(AwaitPlayLogic());
}

TEST_F(LauncherFlowTest, TheWatchdogAbandonsASilentServerAlsoAfterARefusal) {
    server.Break("preLogin", GameServer::Body(R"({"code": 1, "data": {}})"));
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    // The request is taken but no byte of an answer follows, so only a time limit can end it.
    server.Break("preLogin", [](const auto&, auto& response) { response.stallAfter = 0; });
    Tap("ConfirmBtn");
    ASSERT_TRUE(Await([&] { return server.Count("preLogin") == 2; }));
    // Just short of 20 seconds there is no dialog, at 20.1 there is. The refusal before must not
    // have used up or stopped the watchdog for this second attempt.
    engine->RunFor(19.9);
    EXPECT_EQ(Dialog(), "");
    engine->RunFor(0.2);
    EXPECT_EQ(Dialog(), Texts().k_1001009());

    server.Mend();
    Tap("ConfirmBtn");
    EXPECT_TRUE(AwaitPlayLogic());
}

TEST_F(LauncherFlowTest, AnUnusableAnswerGetsOneDialogAndNoWatchdog) {
    const char* answers[] = {
        R"({"code": 7, "data": {}})",
        R"({"code": 0})",
        R"({"data": {"cdnVersion": "1.0.0.1", "minVersion": "one", "latestVersion": "1.0.0"}})",
        R"({"data": {"cdnVersion": "../../etc"}})",
        R"({"data": {}})",
    };
    server.Break("preLogin", GameServer::Body(answers[0]));
    Launch();
    for (const char* answer : answers) {
        server.Break("preLogin", GameServer::Body(answer));
        // The launch itself meets the first answer; each later one needs a retry. Comparing
        // pointers is enough, as answer is copied from the array.
        if (answer != answers[0]) Tap("ConfirmBtn");
        ASSERT_TRUE(AwaitDialog(Texts().k_1001009())) << answer;
    }
    // With the dialog put away, 25 seconds, more than the watchdog's 20, must not bring up a
    // second one.
    UpdateWindow::Instance()->Tips()->HideTips();
    engine->RunFor(25);
    EXPECT_EQ(Dialog(), "");
    // One request for each of the five answers, so none led on to a download.
    EXPECT_EQ(server.Count("/"), std::ssize(answers));
}

TEST_F(LauncherFlowTest, TheOfflineReminderDoesNotSwallowTheRetry) {
    configuration.application.reachability = Reachability::None;
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001008()));
    EXPECT_EQ(Flow(), "InitFlow");

    Engine::Application::SetReachability(Reachability::LocalNetwork);
    std::promise<void> release;
    // Holds the answer back in the server until release is set, so that the connection is lost
    // while the request is under way. A shared future can be copied along with the handler.
    server.Break("preLogin", [held = release.get_future().share()](const auto&, auto& response) {
        held.wait();
        response.body = R"({"code": 1, "data": {}})";
    });
    Tap("ConfirmBtn");
    Engine::Application::SetReachability(Reachability::None);
    engine->RunFor(1.1);
    EXPECT_EQ(Dialog(), Texts().k_1001008());
    Engine::Application::SetReachability(Reachability::LocalNetwork);
    release.set_value();
    EXPECT_TRUE(AwaitDialog(Texts().k_1001009()));
}

TEST_F(LauncherFlowTest, OnlyWebAndStoreAddressesAreOpenedAndTheDialogComesBack) {
    // Raising minVersion above the client's own version forces the store dialog.
    server.Answer([](auto& answer) { answer.minVersion = answer.latestVersion = "2.0.0"; });
    Trace opened;
    const Base::Object listener;
    Engine::Host::UrlOpened().Add({&listener, [&](const std::string& url) { opened.push_back(url); }});
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001002()));
    Tap("ConfirmBtn");
    EXPECT_EQ(Dialog(), Texts().k_1001002());

    UpdateWindow::Instance()->Tips()->HideTips();
    server.Answer([](auto& answer) { answer.appStoreUrl = "smb://host/share"; });
    events->Publish(nullptr, UserEventDefine::UserTryInitialize::Create());
    ASSERT_TRUE(AwaitDialog(Texts().k_1001002()));
    Tap("ConfirmBtn");
    // Still one entry: the smb address of the second round was not opened.
    EXPECT_THAT(opened, ElementsAre("market://details?id=ravelund"));
    Tap("CancelBtn");
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(LauncherFlowTest, EachFailingStepOfTheUpdateOffersARetryThatStays) {
    server.Break(".version", GameServer::Status(404));
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001008()));
    engine->RunFor(3);

    // Takes the place of the broken .version, so the retry passes that step and stops at the
    // manifest, which is asked for three times before the dialog.
    server.Break(".manifest", GameServer::Body("forged"));
    Tap("ConfirmBtn");
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    EXPECT_EQ(Flow(), "UpdateManifestFlow");
    EXPECT_EQ(server.Count(".manifest"), 3);

    server.Break(".bundle", GameServer::Status(500));
    Tap("ConfirmBtn");
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    EXPECT_EQ(Flow(), "DownloadFilesFlow");
    // No version is recorded as long as files are missing.
    EXPECT_EQ(UpdateManager::Instance()->GetCurrentCacheVersion(), "");

    server.Mend();
    Tap("ConfirmBtn");
    EXPECT_TRUE(AwaitPlayLogic());
}

TEST_F(LauncherFlowTest, ARetryDuringTheDownloadStartsThePlayLogicOnce) {
    server.Publish("1.0.0.2", {{"texts/script.txt", "wait"}});
    std::promise<void> release;
    // Large bundles wait and small ones fail at once, so the dialog appears while part of the
    // download is still running.
    server.Break(".bundle", [held = release.get_future().share()](const auto&, auto& response) {
        if (response.body.size() > 1000) return held.wait();
        response = {.status = 500};
    });
    Launch();
    // Kept instead of asserted at once, so that the waiting answers are released even when no
    // dialog came.
    const bool isOffered = AwaitDialog(Texts().k_1001009());
    server.Mend();
    if (isOffered) Tap("ConfirmBtn");
    release.set_value();
    ASSERT_TRUE(isOffered && AwaitPlayLogic());
    engine->RunFor(2);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(Dialog(), "");
}

TEST_F(LauncherFlowTest, PlayLogicForAnotherClientIsRefusedUntilTheServerHasABetterOne) {
    auto logic = Base::ReadTextFile(RAVELUND_PROBE_FOLDER "/code/Ravelund.dll");
    const std::string_view mark = RAVELUND_INTERFACE_MARK;
    // Overwrites the single character after the mark, which keeps the file's length and makes the
    // library report interface 0.
    logic[logic.find(mark) + mark.size()] = '0';
    server.Publish("1.0.0.2", {{"code/Ravelund.dll", logic}});
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    EXPECT_THAT(engine->TakeConsole(), testing::Contains(HasSubstr("'Ravelund.dll' was built for client interface 0")));
    // Must not ask the server while the dialog is open: the two requests counted at the end are
    // the launch and the retry.
    RegainFocus();

    server.Publish("1.0.0.3");
    Tap("ConfirmBtn");
    EXPECT_TRUE(AwaitPlayLogic());
    EXPECT_EQ(server.Count("preLogin"), 2);
}

TEST_F(LauncherFlowTest, PlayLogicThatFailsToStartGetsARetry) {
    server.Publish("1.0.0.2", {{"texts/script.txt", "throw"}});
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    EXPECT_THAT(engine->TakeConsole(), testing::Contains(HasSubstr("no tiles")));

    server.Publish("1.0.0.3");
    Tap("ConfirmBtn");
    EXPECT_TRUE(Await([] { return !UpdateWindow::Instance(); }));
}

TEST_F(LauncherFlowTest, AnInterruptedUpdateForAnotherApplicationVersionIsNotRecordedAsReached) {
    server.Publish("1.0.1.1");
    server.Break(".bundle", GameServer::Status(500));
    Launch();
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));

    // Stops the restarted launcher at the version file, so the recorded version can be read before
    // another update runs.
    server.Break(".version", GameServer::Status(500));
    EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart);
    ASSERT_TRUE(AwaitDialog(Texts().k_1001008()));
    EXPECT_EQ(UpdateManager::Instance()->GetCurrentCacheVersion(), "");
}

TEST_F(LauncherFlowTest, ContentThatTheCacheHasLostIsFetchedBeforeThePlayLogicStarts) {
    server.Publish("1.0.0.2", {{"texts/label.txt", "east"}});
    Launch();
    ASSERT_TRUE(AwaitPlayLogic());
    for (const auto& file : std::filesystem::directory_iterator(data / "packages/Ravelund")) {
        // Removes just the cached files that end with the label's text and leaves the rest of the
        // cache as it was.
        if (Base::ReadTextFile(file).ends_with("east")) std::filesystem::remove(file);
    }

    EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart);
    ASSERT_TRUE(AwaitDialog(Texts().k_1001009()));
    EXPECT_THAT(engine->TakeConsole(), testing::Contains(HasSubstr("Files of the last update are missing.")));
    EXPECT_EQ(Starts(), 1);
    Tap("ConfirmBtn");
    EXPECT_TRUE(AwaitPlayLogic(2));
    EXPECT_EQ(server.Count(".bundle"), 3);
}

TEST_F(LauncherFlowTest, TheCheckAfterARegainOfFocusOnlyReports) {
    using namespace PlatformEventDefine;
    Launch();
    ASSERT_TRUE(AwaitPlayLogic());
    const auto forced = Count<OnReCheckAssetsForceStateEvent>();
    const auto outdated = Count<OnReCheckAssetsResStateEvent>();
    Base::Action goOn;
    events->Subscribe(OnReCheckAssetsNormalStateEvent::EventId(),
                      [&](const Base::Any&, Framework::Event::IEventArgs& e) {
                          goOn = e.As<OnReCheckAssetsNormalStateEvent>().ContinueAction;
                      });
    const int downloads = server.Count("/cdn/");

    server.Answer([](auto& answer) { answer.latestVersion = "1.1.0"; });
    RegainFocus();
    ASSERT_TRUE(Await([&] { return static_cast<bool>(goOn); }));
    // The check has left the game flow; the launcher returns to it through the action that the
    // event carries.
    goOn();
    EXPECT_EQ(Flow(), "GameFlow");

    server.Answer([](auto& answer) { answer.minVersion = "1.1.0"; });
    RegainFocus();
    EXPECT_TRUE(Await([&] { return *forced == 1; }));

    server.Answer([](auto& answer) { answer = {.cdnVersion = "1.0.0.5", .minResourceVersion = "1.0.0.5"}; });
    RegainFocus();
    EXPECT_TRUE(Await([&] { return *outdated == 1; }));
    EXPECT_EQ(Flow(), "ReCheckAssetsFlow");
    EXPECT_EQ(server.Count("/cdn/"), downloads);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(LauncherFlowTest, ThePlayLogicCanDownloadFurtherTagsAndUseTheSpareFlows) {
    server.Publish("1.0.0.2", {{"voices/.tags", "voice"}, {"voices/riichi.txt", "riichi!"}});
    Launch();
    ASSERT_TRUE(AwaitPlayLogic());
    // The tagged voices are left out of the launch; their bundle is the second one counted at the
    // end.
    EXPECT_EQ(server.Count(".bundle"), 1);

    const auto finished = Count<UpdateEventDefine::DownloadTagsResourcesFinish>();
    DownloadTagsPackage::BeginDownLoadTagsResources({"voice"}, "Ravelund");
    ASSERT_TRUE(Await([&] { return *finished == 1; }));
    // Nothing is left to fetch, so this completes inside the call, and finished stays at 1.
    EXPECT_TRUE(DownloadTagsPackage::BeginDownLoadTagsResources({"voice"}, "Ravelund").IsCompleted());
    EXPECT_EQ(ErrorOf([] { DownloadTagsPackage::DownloadTagsRes({}, "Dlc"); }), "ResourcePackage Dlc invalid.");

    flows->SwitchFlow<CreateDownloaderFlow>();
    EXPECT_TRUE(AwaitPlayLogic(2));
    flows->SwitchFlow<UnpackAssetFlow>();
    EXPECT_TRUE(AwaitPlayLogic(3));
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(server.Count(".bundle"), 2);
}

}  // namespace
}  // namespace Tests
