/*
 * Shows the agreement texts and turns the player's answer into one message to the entry object.
 * `Init` binds the widgets first, since the listeners and the texts both work on the bound fields.
 */
#include "game_logic/privacy_policy/UIPrivacyPolicyPanel.h"

#include "game_logic/common/GameDefine.h"
#include "game_logic/localization/LocalizationDefine.h"
#include "platform/render/Host.h"
#include "quorvel/EngineBaseExtension.h"
#include "visual/component_collector/RuntimeComponents.h"

namespace GameLogic {

void UIPrivacyPolicyPanel::Init() {
    InitView();
    AddListener();
    const auto& texts = LocalizationDefine::GetInstance();
    if (m_Title_Text) m_Title_Text->SetContent(texts.k_1001017());
    if (m_CancelBtnText_Text) m_CancelBtnText_Text->SetContent(texts.k_1001018());
    if (m_ConfirmBtnText_Text) m_ConfirmBtnText_Text->SetContent(texts.k_1001019());
    m_Content_GameLogicText->SetContent(texts.k_1001020());
}

void UIPrivacyPolicyPanel::InitView() {
    const auto runtimeComponents = Owner().GetComponent<RuntimeCollector::RuntimeComponents>();
    // Rewinds the list, so that a repeated `Init` starts from the first entry again. Each
    // `CurrentObject` call below takes the next one, so the order of these lines is part of the
    // binding: swap two and the fields receive each other's widgets.
    runtimeComponents->Reset();
    m_Title_Text = runtimeComponents->CurrentObject().As<Engine::Text>();
    m_CancelBtn_Button = runtimeComponents->CurrentObject().As<Engine::Button>();
    m_CancelBtnText_Text = runtimeComponents->CurrentObject().As<Engine::Text>();
    m_ConfirmBtn_Button = runtimeComponents->CurrentObject().As<Engine::Button>();
    m_ConfirmBtnText_Text = runtimeComponents->CurrentObject().As<Engine::Text>();
    m_Content_GameLogicText = runtimeComponents->CurrentObject().As<GameLogicText>();
}

void UIPrivacyPolicyPanel::AddListener() {
    if (m_CancelBtn_Button) m_CancelBtn_Button->Clicked().Add({this, [this] { Answer("OnQuit"); }});
    if (m_ConfirmBtn_Button) {
        m_ConfirmBtn_Button->Clicked().Add({this, [this] { Answer("OnPrivacyPolicyInitFinish"); }});
    }
    m_Content_GameLogicText->Set_TextLinkFuncCB(&OpenLink);
}

void UIPrivacyPolicyPanel::Answer(std::string_view message) {
    // Hidden before the message goes out, so the panel is already gone when the entry object
    // reacts.
    EngineBaseExtension::SetActiveSilent(Owner(), false);
    _gameEntry->Send(message);
}

void UIPrivacyPolicyPanel::OpenLink(const std::string& id) {
    // The ids come from the links in the content text. Any id other than "0" or "1" opens nothing.
    if (id == "0") Engine::Host::OpenUrl(GameDefine::UserAgreementUrl());
    if (id == "1") Engine::Host::OpenUrl(GameDefine::PrivacyPolicyUrl());
}

}  // namespace GameLogic
