#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game_logic/patch/PatchTipsData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/OutlineEffect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"

namespace GameLogic {

/// The launcher's modal dialog. Each button hides it before it runs the request's action, which may thus show another.
class UpdateWindowTips final : public Engine::Component {
public:
    /// Asks the loading window for the dialog, which drops the request while one is open.
    static void StaticShowTip(PatchTipsData request);
    static void StaticShowTip(std::string content, std::string title, TipsType type,
                              std::optional<std::string> confirmText = {}, std::optional<std::string> cancelText = {},
                              Base::Action confirmAction = {}, Base::Action cancelAction = {},
                              std::string confirmImage = {}, std::string cancelImage = {},
                              bool isShowCloseUIBtn = false);

    /// The usual request after a failure.
    static PatchTipsData RetryOrQuit(std::string content, Base::Action retry);
    static Base::Action QuitAction();

    /// At once, in place of an open dialog.
    void ShowTip(PatchTipsData userData);
    /// Runs no action.
    void HideTips();

    /// The request on display, or null.
    const PatchTipsData* Shown() const;
    /// Counts the requests that have been shown, and so tells one from the next.
    std::uint64_t ShowCount() const { return mShowCount; }

    void OnConfirmBtnClick() { Close(&PatchTipsData::ConfirmAction); }
    void OnCancelBtnClick() { Close(&PatchTipsData::CancelAction); }
    void OnCloseBtnClick() { Close(&PatchTipsData::CancelAction); }

    /// Gives a label's outline the colour that goes with the button sprite "com_btn_y" or "com_btn_g".
    static void SetOutLineColor(std::string_view imageName, Engine::OutlineEffect& outline);

private:
    void OnWake() override;
    void OnDestroy() override;
    void Close(Base::Action PatchTipsData::* action);

    std::optional<PatchTipsData> _data;
    std::uint64_t mShowCount = 0;

    Base::Ref<Engine::Button> m_CloseBtn_Button;
    Base::Ref<Engine::Button> m_CancelBtn_Button;
    Base::Ref<Engine::Button> m_ConfirmBtn_Button;
    Base::Ref<Engine::Text> m_Title_Text;
    Base::Ref<Engine::Text> m_Content_Text;
    Base::Ref<Engine::Text> m_CancelBtnText_Text;
    Base::Ref<Engine::Text> m_ConfirmBtnText_Text;
    Base::Ref<Engine::SceneObject> m_Title_SceneObject;
    Base::Ref<Engine::SceneObject> m_CloseBtn_SceneObject;
    Base::Ref<Engine::SceneObject> m_CancelBtn_SceneObject;
    Base::Ref<Engine::SceneObject> m_ConfirmBtn_SceneObject;

    BOOST_DESCRIBE_CLASS(UpdateWindowTips, (), (), (),
                         (m_CloseBtn_Button, m_CancelBtn_Button, m_ConfirmBtn_Button, m_Title_Text, m_Content_Text,
                          m_CancelBtnText_Text, m_ConfirmBtnText_Text, m_Title_SceneObject, m_CloseBtn_SceneObject,
                          m_CancelBtn_SceneObject, m_ConfirmBtn_SceneObject))
};

}  // namespace GameLogic
