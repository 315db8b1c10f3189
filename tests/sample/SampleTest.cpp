#include "engine_framework/localization/LocalizationImages.h"
#include "framework/ui/IUIManager.h"
#include "game_logic/LauncherFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"

namespace Tests {
namespace {

using Engine::SceneObject;

class SampleTest : public LauncherFixture {
protected:
    /// Through the pointer, once nothing is in front of the button.
    [[nodiscard]] bool TapWhenFree(std::string_view button) {
        return Await([&] { return App::Script::Tap(button); });
    }
    [[nodiscard]] bool AwaitSound(const std::string& clip) {
        return Await([&] { return Sounds() == Trace{clip}; });
    }

    static std::string TextOf(std::string_view path) {
        return SceneObject::Find(path)->GetComponent<Engine::Text>()->Content();
    }
    static std::string Title() {
        return SceneObject::Find("Hall/Title")->GetComponent<Engine::RawImage>()->Texture()->Name();
    }
    static Trace Sounds() {
        Trace clips;
        for (const auto& source : SceneObject::FindAll<Engine::AudioSource>()) {
            if (source->IsInUse()) clips.push_back(source->Clip()->Name());
        }
        return clips;
    }

    Framework::ModuleRef<Framework::UI::IUIManager> ui;
};

TEST_F(SampleTest, TapsSwitchTheLanguageAndOpenAHand) {
    server.Publish("1.0.0.1", {}, RAVELUND_SAMPLE_FOLDER);
    configuration.audio.output = Engine::AudioOutput::Memory;
    Launch();
    ASSERT_TRUE(Await([] { return static_cast<bool>(SceneObject::Find("NineGates")); }));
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
        engine->RunFrame(0);
        EXPECT_EQ(TextOf("Hand/Panel/Name"), name);
        EXPECT_EQ(SceneObject::Find("Hand/Panel/Tiles")->Transform().ChildCount(), 14);
        EXPECT_FALSE(App::Script::Tap("LanguageBtn"));
        Tap("BackBtn");
        EXPECT_FALSE(hall->Covered());
    }
}

}  // namespace
}  // namespace Tests
