#pragma once

#include "game_logic/ui/GameLogicText.h"
#include "platform/canvas/Button.h"
#include "platform/engine/SceneObject.h"

namespace GameLogic {

/// The consent panel. It tells the entry object what the player chose, and knows nothing of the gate. The
/// `RuntimeComponents` on its object list the six bound things in the order of the fields below.
class UIPrivacyPolicyPanel final : public Engine::Component {
public:
    void Init();
    void InitView();
    void AddListener();

private:
    void OnWake() override { Init(); }
    void Answer(std::string_view message);
    static void OpenLink(const std::string& id);

    Base::Ref<Engine::SceneObject> _gameEntry;

    Base::Ref<Engine::Text> m_Title_Text;
    Base::Ref<Engine::Button> m_CancelBtn_Button;
    Base::Ref<Engine::Text> m_CancelBtnText_Text;
    Base::Ref<Engine::Button> m_ConfirmBtn_Button;
    Base::Ref<Engine::Text> m_ConfirmBtnText_Text;
    Base::Ref<GameLogicText> m_Content_GameLogicText;

    BOOST_DESCRIBE_CLASS(UIPrivacyPolicyPanel, (), (), (), (_gameEntry))
};

}  // namespace GameLogic
