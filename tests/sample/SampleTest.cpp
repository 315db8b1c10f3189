/*
 * Runs the sample game from launch to its windows and drives it as a player would, by tapping
 * buttons and reading texts, textures and sounds. The fixture publishes the content, sets the
 * configuration and launches; each test then waits for a visible sign of progress before it acts,
 * since loading takes a varying number of frames. The tests cover language switching, opening
 * hands, the tour, a restart and a scene reset.
 */
#include "engine_framework/localization/LocalizationAudio.h"
#include "framework/ui/IUIManager.h"
#include "game_logic/LauncherFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "visual/effects/SceneController.h"

namespace Tests {
namespace {

using Engine::SceneObject;
using Framework::Localization::Language;

class SampleTest : public LauncherFixture {
protected:
    SampleTest() {
        // Content and configuration have to be in place before `Launch`, which starts the game
        // with them.
        server.Publish("1.0.0.1", {}, RAVELUND_SAMPLE_FOLDER);
        configuration.audio.output = Engine::AudioOutput::Memory;
        configuration.application.language = static_cast<int>(Language::Chinese);
        Launch();
    }

    [[nodiscard]] bool AwaitHall() {
        return Await([] { return static_cast<bool>(SceneObject::Find("NineGates")); });
    }
    /// Through the pointer, once nothing is in front of the button.
    [[nodiscard]] bool TapWhenFree(std::string_view button) {
        // Tries again until a tap gets through and stops there, so the button is pressed once.
        return Await([&] { return App::Script::Tap(button); });
    }
    [[nodiscard]] bool AwaitSound(const std::string& clip) {
        // The whole list must match, so this also waits for the previous clip to stop.
        return Await([&] { return Sounds() == Trace{clip}; });
    }

    static std::string TextOf(std::string_view path) {
        // The object must exist and carry a text, as nothing is checked here; callers wait for it
        // first.
        return SceneObject::Find(path)->GetComponent<Engine::Text>()->Content();
    }
    static std::string Title() {
        return SceneObject::Find("Hall/Title")->GetComponent<Engine::RawImage>()->Texture()->Name();
    }
    static Trace Sounds() {
        Trace clips;
        for (const auto& source : SceneObject::FindAll<Engine::AudioSource>()) {
            // The clip is read only from sources in use.
            if (source->IsInUse()) clips.push_back(source->Clip()->Name());
        }
        return clips;
    }

    Framework::ModuleRef<Framework::UI::IUIManager> ui;
    Framework::ModuleRef<Framework::Localization::ILocalizationManager> localization;
};

TEST_F(SampleTest, TapsSwitchTheLanguageAndOpenAHand) {
    ASSERT_TRUE(AwaitHall());
    // The first language is Japanese even though the application language is set to Chinese.
    ASSERT_TRUE(AwaitSound("Chime_Japanese"));
    EXPECT_EQ(TextOf("NineGates/Name"), "九蓮宝燈");
    EXPECT_EQ(Title(), "Title_Japanese");

    ASSERT_TRUE(TapWhenFree("LanguageBtn"));
    ASSERT_TRUE(AwaitSound("Chime_English"));
    EXPECT_EQ(TextOf("NineGates/Name"), "Nine Gates");
    EXPECT_THAT(TextOf("Hall/Greeting"), testing::MatchesRegex("Welcome, guest [0-9]+"));
    EXPECT_EQ(Title(), "Title_English");

    const auto hall = ui->GetWindow("Hall", "Default");
    for (const auto& [card, name] : {std::pair("FourWinds", "Four Winds"), std::pair("SevenPairs", "Seven Pairs")}) {
        ASSERT_TRUE(TapWhenFree(card));
        ASSERT_TRUE(Await([&] { return hall->Covered() && SceneObject::Find("Hand/Panel/Tiles/Tile"); }));
        // A frame of zero seconds updates the objects once more, without moving time on, before
        // they are read.
        engine->RunFrame(0);
        EXPECT_EQ(TextOf("Hand/Panel/Name"), name);
        EXPECT_EQ(SceneObject::Find("Hand/Panel/Tiles")->Transform().ChildCount(), 14);
        // The open hand lies in front of the hall, so the tap must not get through.
        EXPECT_FALSE(App::Script::Tap("LanguageBtn"));
        Tap("BackBtn");
        EXPECT_FALSE(hall->Covered());
    }
}

TEST_F(SampleTest, TheTourUsesTheOtherModulesFromTheLoadedCodeAndCanBeTakenAgain) {
    const auto hasLine = [](const char* part) {
        // Looks for the object first, because `TextOf` would dereference null before the tour is
        // open.
        return SceneObject::Find("Lines") && TextOf("Lines").find(part) != std::string::npos;
    };
    // The second visit shows that leaving the tour released what it used.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(TapWhenFree("TourBtn"));
        ASSERT_TRUE(Await([&] { return hasLine("Http:") && hasLine("Net:") && hasLine("Asset:"); }));
        // Outlasts the half second that one of the expected lines speaks of.
        engine->RunFor(0.6);
        for (const char* part : {"GameFlow", "half a second", "its secrets", "32,000", "needed 1 stick", "the discard",
                                 "\"Bow\" is playing", "TCP channel reached"}) {
            EXPECT_TRUE(hasLine(part)) << part;
        }
        Tap("BackBtn");
        // The old tour must be gone, or its lines would satisfy the next visit's wait at once.
        ASSERT_TRUE(Await([] { return !SceneObject::Find("Tour"); }));
    }
}

TEST_F(SampleTest, TheLanguageOutlastsARestartWithWindowsOpen) {
    ASSERT_TRUE(TapWhenFree("LanguageBtn"));
    ASSERT_TRUE(AwaitSound("Chime_English"));
    ASSERT_TRUE(TapWhenFree("FourWinds"));
    EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart);
    engine->RunFrame(0);
    // Proves that the old hall is gone, so the wait below can only find the new one.
    ASSERT_FALSE(SceneObject::Find("Hall"));
    ASSERT_TRUE(AwaitHall());
    EXPECT_EQ(TextOf("NineGates/Name"), "Nine Gates");
}

TEST_F(SampleTest, TheHallComesBackAfterASceneResetWithWindowsOpen) {
    ASSERT_TRUE(TapWhenFree("FourWinds"));
    SceneObject::Create()->AddComponent<Visual::SceneController>();
    engine->RunFor(9);
    // After nine seconds the reset has removed the hall; the next 1.1 seconds give it time to
    // return.
    ASSERT_FALSE(SceneObject::Find("Hall"));
    engine->RunFor(1.1);
    EXPECT_TRUE(TapWhenFree("FourWinds"));
}

TEST_F(SampleTest, OnlyAPlayingSoundStartsAgainInTheNewLanguage) {
    ASSERT_TRUE(AwaitHall());
    // Closes the hall so that its own chime does not appear among the sounds made below.
    ui->CloseAllWindows();
    const auto* chime = R"({"components": [{"type": "EngineFramework.LocalizationAudio", "mAssetName": "Chime",
                                            "mAudioGroup": "Sound", "mAutoPlay": true}]})";
    engine->Make(chime);
    // This second source is stopped. If the language change started it again, two clips would be
    // listed and the last wait would fail.
    engine->Make(chime)->GetComponent<EngineFramework::LocalizationAudio>()->Stop();
    ASSERT_TRUE(AwaitSound("Chime_Japanese"));
    localization->SetCurrentLanguage(Language::English);
    EXPECT_TRUE(AwaitSound("Chime_English"));

    localization->SetCurrentLanguage(Language::Unknown);
    // Unknown is not kept as the current language; a real one takes its place.
    EXPECT_EQ(localization->CurrentLanguage(), Language::ChineseSimplified);
}

}  // namespace
}  // namespace Tests
