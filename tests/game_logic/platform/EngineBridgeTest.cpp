/*
 * Checks the traffic between the game logic and the platform SDK through EngineBridge, and the
 * login and device state that hangs on it. The fixture turns each Android call into one string,
 * the method name and its arguments joined by spaces, so tests compare whole conversations as
 * lists. Answers come back as events on a later frame, so a test first takes its counters or
 * subscribes, then acts, then runs frames. Settings that the startup reads have to be made before
 * Play, which launches the client and fetches the bridge.
 */
#include "game_logic/platform/EngineBridge.h"

#include "game_logic/LauncherFixture.h"
#include "game_logic/common/App.h"
#include "game_logic/login/LoginEventDefine.h"
#include "game_logic/login/LoginMgr.h"
#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/platform/PlatformEventDefine.h"
#include "platform/android/LogViewer.h"

namespace Tests {
namespace {

using namespace GameLogic;

class EngineBridgeTest : public LauncherFixture {
protected:
    EngineBridgeTest() {
        Platform::Android::Object::Called().Add({&listener, [this](std::string_view method, const auto& arguments) {
                                                     auto& call = calls.emplace_back(method);
                                                     for (const auto& argument : arguments)
                                                         call += " " + argument.ToString();
                                                 }});
    }

    void Play() {
        server.Publish(configuration.application.version + ".1");
        Launch();
        ASSERT_TRUE(AwaitPlayLogic());
        bridge = EngineBridge::Instance();
    }

    Base::Object listener;
    Trace calls;
    Base::Ref<EngineBridge> bridge;
};
using GLDeviceMgrTest = EngineBridgeTest;
using LoginMgrTest = EngineBridgeTest;

TEST_F(EngineBridgeTest, StartsTheSdkWithTheLoginAddressOfTheAnswer) {
    Play();
    // Startup may go on to make further calls, so only the first six are compared. Had there been
    // fewer, resize would add empty strings and the match would fail.
    calls.resize(6);
    EXPECT_THAT(calls, ElementsAre("hideSplashView", "GetIsDebug", "GetServerURL", "GetSDKServerURL", "PreInitSDK",
                                   "InitSDK https://sdk.ravelund.example/"));
}

TEST_F(EngineBridgeTest, AnOldReleaseOnlyTellsTheSdkItsAddress) {
    configuration.application.version = "1.0.25";
    Play();
    EXPECT_THAT(calls, testing::Not(testing::Contains(HasSubstr("InitSDK"))));
    calls.clear();
    // The blank address is dropped and the second one trimmed, so two calls leave a single entry.
    bridge->OnServerUrlChanged("  ");
    bridge->OnServerUrlChanged(" https://b/ ");
    EXPECT_THAT(calls, ElementsAre("SetSDKServerURL https://b/"));
}

TEST_F(EngineBridgeTest, RequestsReachTheSdkAndItsAnswersBecomeEventsOnALaterFrame) {
    using namespace LoginEventDefine;
    Play();
    const std::vector counts{Count<ToLoginEvent>(),
                             Count<CloseMailPanel>(),
                             Count<EmailVerifyResult>(),
                             Count<GameCheckEmailBind>(),
                             Count<LoginEventDefine::RequestBildEmailVerifyCode>(),
                             Count<LoginEventDefine::BindEmailByCode>(),
                             Count<PayEventDefine::PayResultEvent>(),
                             Count<PayEventDefine::PayProductListEvent>()};
    calls.clear();
    bridge->LoginGoogle();
    bridge->AutoLoginByToken("");
    bridge->RequestEmailVerifyCode("a@b");
    bridge->CheckUerBindEmail("7", "t");
    bridge->RequestBildEmailVerifyCode("a@b");
    bridge->BindEmailByCode("a@b", "1234", "7", "t");
    // Of the six arguments only the first three reach the SDK, as GooglePay gems Gems order.
    bridge->Pay("gems", "Gems", "order", 4.99f, 1, 7);
    bridge->GetProductList();
    bridge->GaTrack("win", std::map<std::string, std::string>{{"han", "13"}});
    bridge->GaTrack("win", std::nullopt);
    EXPECT_THAT(calls,
                ElementsAre("LogoutString hwGoogle", "LoginGoogle", "RequestEmailVerifyCode a@b",
                            "CheckUerBindEmail 7 t", "RequestBildEmailVerifyCode a@b", "BindEmailByCode a@b 1234 7 t",
                            "GooglePay gems Gems order", "ProductList", "put han 13", R"(Track win {"han":"13"})"));
    // No answer may arrive inside the request itself. The counters are still at zero here and
    // reach one each only once frames have run.
    EXPECT_THAT(counts, testing::Each(testing::Pointee(0)));
    const auto review = bridge->StartRoutine(bridge->RequestReview());
    engine->RunFrames(3);
    EXPECT_THAT(counts, testing::Each(testing::Pointee(1)));
    EXPECT_TRUE(review->IsDone());
    EXPECT_EQ(Engine::Preferences::GetString("UserInfo.LoginType"), "GOOGLE");
}

TEST_F(EngineBridgeTest, AShortLoginResultIsAFailureCodeAndABrokenOneIsNotEchoed) {
    configuration.application.debugBuild = true;
    Play();
    Trace failures;
    events->Subscribe(LoginEventDefine::LoginFailed::EventId(), [&](const Base::Any&, Framework::Event::IEventArgs& e) {
        failures.push_back(e.As<LoginEventDefine::LoginFailed>().val);
    });
    const auto logins = Count<LoginEventDefine::ToLoginEvent>();
    // The first payload has 14 characters and is reported as a failure code as it stands. The
    // longer ones count neither as failures nor as logins, whether they are no JSON at all, an
    // object whose track is a string, or a null padded with spaces.
    for (const char* payload : {"12345678901234", "secret-and-not-json", R"({"track": "secret"})", "null           "}) {
        bridge->Owner().Send("LoginResult", payload);
    }
    bridge->Owner().Send("LoginCancel", "x");
    engine->RunFrame();
    EXPECT_THAT(failures, ElementsAre("12345678901234", "-2"));
    EXPECT_EQ(*logins, 0);
    const auto lines = engine->TakeConsole();
    EXPECT_THAT(lines, testing::Contains(HasSubstr("LoginResult 2 ======>>>>> ")).Times(2));
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST_F(EngineBridgeTest, EachLoginGetsItsOwnThirtySeconds) {
    Play();
    const auto login = LoginMgr::Instance();
    bridge->LoginIos();
    engine->RunFor(20);
    // Restarts the limit: the check after 29 more seconds is 49 after the first login and would
    // fail if that one still counted, while 31 seconds after the second the time is up.
    bridge->LoginIos();
    engine->RunFor(29);
    EXPECT_FALSE(login->IsLoginTimeOut());
    engine->RunFor(2);
    EXPECT_TRUE(login->IsLoginTimeOut());

    // The login type has to outlast the object: it is asked of whatever Instance returns after the
    // clear.
    login->ClearSelf();
    EXPECT_EQ(LoginMgr::Instance()->CurLoginType(), LoginType::APPLE);
}

TEST_F(LoginMgrTest, TheEmailIsStoredWhenItDiffersFromTheOneLastReadOrWritten) {
    Play();
    const auto login = LoginMgr::Instance();
    const auto stored = [] { return Engine::Preferences::GetString("UserInfo.EmailAddress"); };
    Engine::Preferences::SetString("UserInfo.EmailAddress", "east@ravelund.example");
    // An empty address writes nothing; the read two lines below then makes the east address the
    // last one known to the manager.
    login->SetEmail("");
    EXPECT_EQ(stored(), "east@ravelund.example");
    EXPECT_EQ(login->Email(), "east@ravelund.example");

    Engine::Preferences::SetString("UserInfo.EmailAddress", "west@ravelund.example");
    // Equal to the last one read, so nothing is written and the west address, stored behind the
    // manager's back, stays.
    login->SetEmail("east@ravelund.example");
    EXPECT_EQ(stored(), "west@ravelund.example");
    login->SetEmail("south@ravelund.example");
    EXPECT_EQ(stored(), "south@ravelund.example");
    EXPECT_EQ(login->Email(), "south@ravelund.example");
}

TEST_F(GLDeviceMgrTest, MeasuresThePauseBetweenLossAndRegainOfFocus) {
    Play();
    const auto device = GLDeviceMgr::Instance();
    const auto starts = Count<PlatformEventDefine::OnApplicationStartEvent>();
    // Without a loss of focus before it the pause is zero, yet this event counts towards the two
    // starts expected at the end.
    events->PublishNow(nullptr, PlatformEventDefine::TestApplicationFocusEvent::Create());
    EXPECT_EQ(device->ApplicationPausingTimeInMilliSeconds, 0);

    Engine::Application::SetFocused(false);
    engine->RunFrame(5);
    Engine::Application::SetFocused(true);
    engine->RunFrame();
    EXPECT_NEAR(device->ApplicationPausingTimeInMilliSeconds, 5000, 1);
    EXPECT_EQ(*starts, 2);
}

TEST_F(GLDeviceMgrTest, TheServersDebugSwitchOpensTheViewerAndTheTestersDeviceId) {
    server.Answer([](auto& answer) { answer.debugLogSwitch = true; });
    Play();
    EXPECT_EQ(Framework::Log::LogLevel, Framework::LogLevel::Info);
    EXPECT_EQ(Engine::Preferences::GetInt("DeviceIsDebug"), 1);
    Tap("LogBtn");
    EXPECT_THAT(Engine::SceneObject::Find("LogLines")->GetComponent<Engine::Text>()->Content(),
                HasSubstr("Put user date"));

    Engine::Preferences::SetString("UserInfo.GMLoginData", R"({"DeviceId": "borrowed"})");
    EXPECT_EQ(GameLogic::App::DeviceId(), "borrowed");
    // The borrowed id applies only while debugging is on; switching it off brings back the
    // engine's own id, though the stored data is still there.
    GLDeviceMgr::Instance()->SetIsDebug(false);
    EXPECT_EQ(GameLogic::App::DeviceId(), Engine::Application::DeviceId());
}

}  // namespace
}  // namespace Tests
