/*
 * Scales a target down on a press and back on release or exit, with one tween for each direction.
 * `exitPoint` marks a press that is still open, so that release and exit together start only one
 * return.
 */
#include "visual/ui_extensions/ButtonAnimationTarget.h"

namespace Visual {

void ButtonAnimationTarget::HandlePress(Engine::PointerEventData&) {
    exitPoint = true;
    if (!Animates()) return;
    Stop();
    m_Tweener = Engine::Tween::Scale(target->Transform(), {{minScale, m_Duration}});
}

void ButtonAnimationTarget::HandleRelease(Engine::PointerEventData& event) {
    if (_hasDragEvent && event.isDragging) {
        // A drag's release gives no click. The press stays open until HandleExit or OnDisable.
        event.isEligibleForClick = false;
    } else {
        ResetScale();
    }
}

void ButtonAnimationTarget::HandleDragBegin(Engine::PointerEventData& event) {
    if (_hasDragEvent) PassEvent(&IDragHandler::HandleDragBegin, event);
}

void ButtonAnimationTarget::OnWake() {
    if (!target) target = RectTransform();
    const auto selectable = Owner().GetOrAddComponent<Engine::Selectable>();
    if (!useButtonTransition) selectable->SetTransition(Engine::Selectable::Transition::None);
}

void ButtonAnimationTarget::OnDisable() {
    Stop();
    // No release reaches it now, and it would come back shrunk.
    if (std::exchange(exitPoint, false) && useScale && target) target->Transform().SetLocalScale(normalScale);
}

void ButtonAnimationTarget::ResetScale() {
    // The exchange comes first, so the press is closed even when nothing animates.
    if (!std::exchange(exitPoint, false) || !Animates()) return;
    Stop();
    // Overshoots to 1.1 and then settles at 1, by default with 0.3 seconds for each step.
    m_Sequence = Engine::Tween::Scale(target->Transform(), {{maxScale, m_Duration}, {normalScale, m_Duration}}, ease);
}

void ButtonAnimationTarget::Stop() {
    // Ends older tweens, so that they do not compete with the next one for the scale.
    if (m_Tweener) m_Tweener->Complete();
    if (m_Sequence) m_Sequence->Complete();
}

void ButtonAnimationTarget::PassEvent(void (IDragHandler::*handle)(Engine::PointerEventData&),
                                      Engine::PointerEventData& event) {
    using namespace Engine::PointerEvents;
    // The search starts at the parent, since this object is itself an IDragHandler.
    if (const auto parent = Transform().Parent()) Send(FindHandler<IDragHandler>(parent->Owner()), handle, event);
}

}  // namespace Visual
