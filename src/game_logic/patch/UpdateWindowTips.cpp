/*
 * Fills and shows the launcher's dialog and runs the action of the button that closes it. The
 * static requests reach it only through a `ShowTip` event, which the loading window may drop,
 * while the member `ShowTip` replaces the content at once. The request stays in `_data` until a
 * button takes it out, so being on display needs both a request and an active owner.
 */
#include "game_logic/patch/UpdateWindowTips.h"

#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "quorvel/EngineBaseExtension.h"

namespace GameLogic {
namespace {

// Tolerates an unset reference, so a layout may leave out such a part.
void Show(const Base::Ref<Engine::SceneObject>& object, bool isShown) {
    if (object) EngineBaseExtension::SetActiveSilent(object, isShown);
}

}  // namespace

void UpdateWindowTips::StaticShowTip(PatchTipsData request) {
    using Event = UpdateEventDefine::ShowTip;
    Framework::ModuleRef<Framework::Event::IEventManager>()->Publish(Event::EventId(),
                                                                     Event::Create(std::move(request)));
}

void UpdateWindowTips::StaticShowTip(std::string content, std::string title, TipsType type,
                                     std::optional<std::string> confirmText, std::optional<std::string> cancelText,
                                     Base::Action confirmAction, Base::Action cancelAction, std::string confirmImage,
                                     std::string cancelImage, bool isShowCloseUIBtn) {
    PatchTipsData request{.Type = type,
                          .Title = std::move(title),
                          .Content = std::move(content),
                          .ConfirmImage = std::move(confirmImage),
                          .CancelImage = std::move(cancelImage),
                          .ConfirmAction = std::move(confirmAction),
                          .CancelAction = std::move(cancelAction),
                          .showCloseUIBtn = isShowCloseUIBtn};
    // A missing text keeps the default of `PatchTipsData`, whereas an empty one replaces it.
    if (confirmText) request.ConfirmText = std::move(*confirmText);
    if (cancelText) request.CancelAText = std::move(*cancelText);
    StaticShowTip(std::move(request));
}

PatchTipsData UpdateWindowTips::RetryOrQuit(std::string content, Base::Action retry) {
    return {.Type = TipsType::TwoBtn,
            .Title = LocalizationDefine::GetInstance().k_1001007(),
            .Content = std::move(content),
            .ConfirmAction = std::move(retry),
            .CancelAction = QuitAction()};
}

// Looks up the device manager when the action runs, not when the request is built.
Base::Action UpdateWindowTips::QuitAction() {
    return [] { GLDeviceMgr::Instance()->Quit(); };
}

void UpdateWindowTips::ShowTip(PatchTipsData userData) {
    Show(Owner(), true);
    const auto& data = _data.emplace(std::move(userData));
    // Raised for a replaced dialog too, so a count noted earlier no longer matches.
    ++mShowCount;
    // `TwoBtn` meets both this test and the next; a type outside the three named here shows
    // neither button.
    Show(m_ConfirmBtn_SceneObject, data.Type == TipsType::OneConfirmBtn || data.Type == TipsType::TwoBtn);
    Show(m_CancelBtn_SceneObject, data.Type == TipsType::OneCancelBtn || data.Type == TipsType::TwoBtn);
    Show(m_Title_SceneObject, !data.Title.empty());
    m_Title_Text->SetContent(data.Title);
    m_Content_Text->SetContent(data.Content);
    m_ConfirmBtnText_Text->SetContent(data.ConfirmText);
    m_CancelBtnText_Text->SetContent(data.CancelAText);
    Show(m_CloseBtn_SceneObject, data.showCloseUIBtn);
}

void UpdateWindowTips::HideTips() {
    Show(Owner(), false);
}

const PatchTipsData* UpdateWindowTips::Shown() const {
    // `HideTips` leaves the request in place, so the owner's state has to be checked as well.
    return _data && Owner().IsActive() ? &*_data : nullptr;
}

void UpdateWindowTips::Close(Base::Action PatchTipsData::* action) {
    HideTips();
    // The request is moved out before its action runs, because that action may call `ShowTip` and
    // refill `_data`. It also means that a further click finds no request and runs nothing. A
    // button without an action just hides the dialog.
    if (const auto data = std::exchange(_data, std::nullopt); data && *data.*action) (*data.*action)();
}

// Any other sprite name leaves the outline as it was. The components are 8-bit values divided by
// 255, such as 179, 106 and 21 for the first colour.
void UpdateWindowTips::SetOutLineColor(std::string_view imageName, Engine::OutlineEffect& outline) {
    if (imageName == "com_btn_y") outline.SetColor({0.7019608f, 0.41568628f, 0.08235294f, 1});
    if (imageName == "com_btn_g") outline.SetColor({0.2627451f, 0.5019608f, 0.14117648f, 1});
}

void UpdateWindowTips::OnWake() {
    if (m_CloseBtn_Button) m_CloseBtn_Button->Clicked().Add({this, &UpdateWindowTips::OnCloseBtnClick});
    if (m_CancelBtn_Button) m_CancelBtn_Button->Clicked().Add({this, &UpdateWindowTips::OnCancelBtnClick});
    if (m_ConfirmBtn_Button) m_ConfirmBtn_Button->Clicked().Add({this, &UpdateWindowTips::OnConfirmBtnClick});
}

void UpdateWindowTips::OnDestroy() {
    for (const auto& button : {m_CloseBtn_Button, m_CancelBtn_Button, m_ConfirmBtn_Button}) {
        // Buttons are optional, as in `OnWake`.
        if (button) button->Clicked().Clear();
    }
}

}  // namespace GameLogic
