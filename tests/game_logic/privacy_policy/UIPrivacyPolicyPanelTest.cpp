/*
 * Runs the launcher up to the privacy policy panel and checks that its links open the right pages
 * and that the panel stays until the player agrees. The fixture notes each address the host is
 * asked to open and holds on to the body text, whose link boxes TapLink turns into pointer taps.
 */
#include "game_logic/privacy_policy/UIPrivacyPolicyPanel.h"

#include "game_logic/LauncherFixture.h"
#include "game_logic/common/GameDefine.h"
#include "platform/render/Host.h"
#include "platform/render/Pointer.h"

namespace Tests {
namespace {

using namespace GameLogic;

struct UIPrivacyPolicyPanelTest : LauncherFixture {
    UIPrivacyPolicyPanelTest() {
        Engine::Host::UrlOpened().Add({&listener, [this](const std::string& url) { opened.push_back(url); }});
        Launch(false);
        engine->RunFrames(2);
        body = Engine::SceneObject::Find("PrivacyPolicy/Panel/Content")->GetComponent<GameLogicText>();
    }

    /// Through the pointer, at the middle of the given line of a link.
    void TapLink(std::size_t link, std::size_t line) {
        const auto local = body->HrefInfos().at(link).boxes.at(line).Center();
        const auto area = body->RectTransform().Rect();
        const auto screen = body->RectTransform().ScreenBounds();
        engine->RunFrame(0);
        // Maps a point of the text to the screen by its share of the area: local 25 in an area
        // from 0 to 100, shown 200 wide from 50 on, becomes 50 + 25 * 200 / 100 = 100.
        Engine::Pointer::Tap(screen.Min() + (local - area.Min()) * screen.Size() / area.Size());
        engine->RunFrame(0);
    }

    static bool IsWaiting() { return static_cast<bool>(Engine::SceneObject::Find("PrivacyPolicy")); }

    Base::Object listener;
    Trace opened;
    Base::Ref<GameLogicText> body;
};

TEST_F(UIPrivacyPolicyPanelTest, LinksOpenTheirPagesAndOnlyAgreeingEndsTheWait) {
    EXPECT_EQ(Engine::SceneObject::Find("PrivacyPolicy/Panel/Title")->GetComponent<Engine::Text>()->Content(),
              "サービス利用規約およびプライバシーポリシー");
    ASSERT_EQ(body->HrefInfos().size(), 2);
    TapLink(0, 0);
    TapLink(1, body->HrefInfos()[1].boxes.size() - 1);
    EXPECT_THAT(opened, ElementsAre(GameDefine::UserAgreementUrl(), GameDefine::PrivacyPolicyUrl()));
    EXPECT_TRUE(IsWaiting());
    // Opening the links must not count as consent.
    EXPECT_NE(Engine::Preferences::GetInt("PrivacyPolicyInited"), 1);

    Tap("ConfirmBtn");
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Engine::Preferences::GetInt("PrivacyPolicyInited"), 1);
}

}  // namespace
}  // namespace Tests
