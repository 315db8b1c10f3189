/*
 * Drives the update manager and the update window of a client that was started without a network.
 * The launcher comes to rest at its offline dialog, which the fixture hides so that the tests can
 * set the state themselves. They call the manager directly or publish update events, then read
 * returned values, labels in the scene or the open dialog.
 */
#include "game_logic/LauncherFixture.h"
#include "game_logic/manager/VersionMgr.h"

namespace Tests {
namespace {

using namespace GameLogic;

/// The launcher at rest behind its offline dialog, which is then put away.
class IdleLauncher : public LauncherFixture {
protected:
    IdleLauncher() {
        // The version and the missing network have to be set before Launch, which applies the
        // configuration. Tests below rely on 1.0.4 as the app version.
        configuration.application.version = "1.0.4";
        configuration.application.reachability = Engine::Reachability::None;
        Launch();
        EXPECT_TRUE(Await([] { return !Dialog().empty(); }));
        UpdateWindow::Instance()->Tips()->HideTips();
        manager = UpdateManager::Instance();
    }

    // PublishNow runs the handlers before it returns, so a label can be read on the next line
    // without running a frame.
    template <class Event, class... Values>
    void Publish(Values... values) {
        events->PublishNow(nullptr, Event::Create(values...));
    }
    static std::string Label(std::string_view name) {
        return Engine::SceneObject::Find(name)->GetComponent<Engine::Text>()->Content();
    }

    std::shared_ptr<UpdateManager> manager;
};
using UpdateManagerTest = IdleLauncher;
using UpdateWindowTest = IdleLauncher;

TEST_F(UpdateManagerTest, DecidesOnAStoreUpdate) {
    using enum GameUpdateState;
    // Skipping 1.4.0 silences the offer for a client at or above the minimum: 1.2.3 with minimum
    // 1.2.0 needs nothing. It does not help below the minimum, where 1.2.3 against 1.2.4 is still
    // forced.
    manager->SetSkipVersions("1.4.0");
    const std::tuple<const char*, const char*, const char*, GameUpdateState> cases[] = {
        {"1.2.3", "1.2.3", "1.2.3", NotNeed}, {"1.3.1", "1.2.0", "1.3.0", NotNeed},
        {"1.2.3", "1.2.0", "1.10.0", Normal}, {"1.2.3", "1.2.0", "1.4.0", NotNeed},
        {"1.2.3", "1.2.4", "1.4.0", Force},   {"1.2.3", "1.2", "1.2.3", Force},
        {"1.2.3", "1.2.3", "1.2", Force},     {"1.2.3", "1.2.3", "1.2.3.0", Normal},
        {"9.9.9", "10.0.0", "x", NotNeed},
    };
    for (const auto& [now, min, max, expected] : cases) {
        EXPECT_EQ(manager->GameVersionForceUpdate(now, min, max), expected) << now << " " << min << " " << max;
    }
    EXPECT_EQ(manager->GameVersionForceUpdate("1.0.0", std::nullopt, "2.0.0"), NotNeed);
    // A negative part is refused, and the message names the argument at fault.
    EXPECT_EQ(ErrorOf([&] { manager->GameVersionForceUpdate("1.0.0", "1.0.0", "1.-1.0"); }),
              "Invalid version format maxVersion:1.-1.0");
}

TEST_F(UpdateManagerTest, TheVersionCacheForgetsWhatIsOldOrUnreadable) {
    const std::pair<const char*, const char*> cases[] = {
        {" 1.0.4.12\n", "1.0.4.12"}, {"1.0.3.12", "1.0.4.0"}, {"1.0", "1.0"}, {"1.0.4.x", "1.0.4.0"}, {"", "1.0.4.0"}};
    for (const auto& [cached, current] : cases) {
        data.Write("version.txt", cached);
        manager->GameBigVersionClear();
        EXPECT_EQ(VersionMgr::CurrentVersion(), current) << cached;
    }
}

TEST_F(UpdateManagerTest, BuildsAddressesFromWhatTheSdkAndTheServerSay) {
    // The slash at the end of the host is not doubled in the address. Until the server has
    // answered, the app's own version is used.
    manager->hostCDN = "https://cdn/";
    EXPECT_EQ(manager->GetHostServerURL(), "https://cdn/release/and/v1.0.4");
    manager->SetIsRelease("1");
    manager->SetIsRelease("");
    manager->SetCheckData({.data = UpdateData{.cdnVersion = "1.0.4.7"}});
    EXPECT_EQ(manager->GetHostServerURL(), "https://cdn/debug/and/v1.0.4.7");
    EXPECT_TRUE(manager->IsSameAppVersion());

    manager->SetServerURL("url=https://login/");
    // Text without an address leaves the earlier one in place.
    manager->SetServerURL("nonsense");
    EXPECT_EQ(manager->ServerURL(), "https://login/");
}

TEST_F(UpdateManagerTest, TextsFollowTheStoredLanguageAndFallBackToJapanese) {
    // The fallback works for each text on its own: 10 has a loading text but no retry text, so
    // only the latter is Japanese. ko is not a number and ends up at language 22, with Japanese
    // for both.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"6", "正在加载", "重试"},
                                                                       {"41", "正在載入", "重試"},
                                                                       {"10", "loading...", "再試行"},
                                                                       {"ko", "ロード中", "再試行"}};
    for (const auto& [stored, loading, retry] : cases) {
        manager->SettingLanguage(stored);
        EXPECT_EQ(Texts().k_1001001(), loading);
        EXPECT_EQ(Texts().k_1001003(), retry);
    }
    EXPECT_EQ(manager->GetSettingLanguage(), 22);
}

TEST_F(UpdateManagerTest, AClearedOrDamagedLoginResultReadsAsNone) {
    Engine::Preferences::SetString("UserInfo.LoginResult", R"({"token": "t"})");
    EXPECT_EQ(manager->GetLocalUseinfo()->token, "t");
    manager->ClearLoginResult();
    EXPECT_FALSE(manager->GetLocalUseinfo());
    // The flag is stored as text, not as a number.
    EXPECT_EQ(Engine::Preferences::GetString("UserInfo.IsAutoLogin"), "false");
    // Cut-off JSON reads as no login instead of throwing.
    Engine::Preferences::SetString("UserInfo.LoginResult", "{");
    EXPECT_FALSE(manager->GetLocalUseinfo());
}

TEST_F(UpdateWindowTest, TheBarFollowsTheDownloadAndThenCreepsToNinetyNine) {
    using namespace UpdateEventDefine;
    Publish<BeginUpdateEvent>();
    Publish<UpdateSlider>(10.0f);
    // Half of 10485760 bytes is done, which prints as 5.0MB of 10.0MB. The bar shows 47% rather
    // than 50%, as the download fills only a part of it, starting at the 10 set by the slider.
    Publish<DownloadProgressUpdate>(2, 1, 10485760, 5242880);
    EXPECT_EQ(Label("txt_tips"), "(5.0MB/10.0MB)");
    EXPECT_EQ(Label("txt_progress"), "47%");
    // A total of zero must not be divided by; the bar goes back to its starting 10%.
    Publish<DownloadProgressUpdate>(0, 0, 0, 0);
    EXPECT_EQ(Label("txt_progress"), "10%");

    Publish<WebFileDownloadSuccess>();
    Publish<PreloadAsstesEvent>();
    // After the preload event the bar moves with time alone. It stops at 99% however long that
    // takes, and only the finish event completes it.
    engine->RunFor(12);
    EXPECT_EQ(Label("txt_progress"), "99%");
    Publish<FinishUpdateEvent>();
    EXPECT_EQ(Label("txt_progress"), "100%");
}

TEST_F(UpdateWindowTest, EachLayoutShowsItsOwnButtonsAndALabelledCancelWithoutATitle) {
    using enum TipsType;
    const auto isShown = [](const char* name) { return static_cast<bool>(Engine::SceneObject::Find(name)); };
    // The three flags stand for the confirm button, the cancel button and the title. An empty
    // title hides its object, and TwoBtnExchange shows neither button under these names.
    const std::tuple<TipsType, const char*, bool, bool, bool> cases[] = {{OneConfirmBtn, "T", true, false, true},
                                                                         {OneCancelBtn, "", false, true, false},
                                                                         {TwoBtn, "T", true, true, true},
                                                                         {TwoBtnExchange, "T", false, false, true}};
    for (const auto& [type, title, confirm, cancel, hasTitle] : cases) {
        UpdateWindow::Instance()->Tips()->ShowTip({.Type = type, .Title = title, .Content = "c"});
        EXPECT_EQ(std::tuple(isShown("ConfirmBtn"), isShown("CancelBtn"), isShown("Title"), isShown("CloseBtn")),
                  std::tuple(confirm, cancel, hasTitle, false))
            << static_cast<int>(type);
        // No labels were given, so the buttons take the default texts of the current language.
        if (cancel) EXPECT_EQ(Label("CancelBtnText"), "戻る");
        if (confirm) EXPECT_EQ(Label("ConfirmBtnText"), "再試行");
    }
    // A hidden button can not be tapped, and the attempt leaves the dialog open.
    EXPECT_FALSE(App::Script::Tap("CloseBtn"));
    EXPECT_EQ(Dialog(), "c");
}

TEST_F(UpdateWindowTest, OneDialogShowsAtATimeAndItsActionMayAskForTheNext) {
    UpdateWindowTips::StaticShowTip(
        "first", "", TipsType::TwoBtnExchange, {}, {}, {},
        [] { UpdateWindowTips::StaticShowTip({.Content = "third"}); }, "", "", true);
    // A request made while a dialog is open is dropped, not queued: closing the first leads to
    // third. That one is asked for by the first dialog's own action, so the first must already
    // count as closed when its action runs.
    UpdateWindowTips::StaticShowTip({.Content = "second"});
    engine->RunFrame();
    EXPECT_EQ(Dialog(), "first");
    EXPECT_FALSE(App::Script::Tap("ConfirmBtn") || App::Script::Tap("CancelBtn") || Engine::SceneObject::Find("Title"));
    Tap("CloseBtn");
    EXPECT_EQ(Dialog(), "third");

    Publish<UpdateEventDefine::BeginUpdateEvent>();
    // Without a network the dialog stays open, even after an update has begun.
    engine->RunFor(2);
    EXPECT_EQ(Dialog(), "third");
    Engine::Application::SetReachability(Engine::Reachability::CarrierNetwork);
    // Once the network is back, the dialog closes by itself in little more than a second.
    engine->RunFor(1.1);
    EXPECT_EQ(Dialog(), "");
}

}  // namespace
}  // namespace Tests
