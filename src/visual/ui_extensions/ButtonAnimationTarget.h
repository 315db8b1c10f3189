#pragma once

#include "platform/canvas/Selectable.h"
#include "platform/canvas/Tween.h"

namespace Visual {

/// Shrinks the control on its object while it is pressed, and lets it spring back, in unscaled time. Drags go on to the
/// nearest handler above it, such as the list that it is in.
class ButtonAnimationTarget final : public Engine::CanvasBehaviour,
                                    public Engine::IHoverHandler,
                                    public Engine::IPressHandler,
                                    public Engine::IClickHandler,
                                    public Engine::IDragHandler {
public:
    void HandleEnter(Engine::PointerEventData&) override {}
    void HandleExit(Engine::PointerEventData&) override { ResetScale(); }
    void HandlePress(Engine::PointerEventData& event) override;
    void HandleRelease(Engine::PointerEventData& event) override;
    void HandleClick(Engine::PointerEventData&) override {}
    void HandleDragBegin(Engine::PointerEventData& event) override;
    void HandleDrag(Engine::PointerEventData& event) override { PassEvent(&IDragHandler::HandleDrag, event); }
    void HandleDragEnd(Engine::PointerEventData& event) override { PassEvent(&IDragHandler::HandleDragEnd, event); }

    Engine::Vector3 maxScale{1.1f, 1.1f, 1};
    Engine::Vector3 minScale{0.95f, 0.95f, 1};
    Engine::Vector3 normalScale{1};
    bool useScale = true;
    /// Off, the control's own transition is switched off when this wakes.
    bool useButtonTransition = false;
    Engine::Ease ease = Engine::Ease::BackOut;
    /// None: its own.
    Base::Ref<Engine::RectTransform> target;

private:
    void OnWake() override;
    void OnDisable() override;

    bool Animates() const { return IsRunning() && useScale && target; }
    void ResetScale();
    void Stop();
    void PassEvent(void (IDragHandler::*handle)(Engine::PointerEventData&), Engine::PointerEventData& event);

    float m_Duration = 0.3f;
    Base::Ref<Engine::Tween> m_Sequence;
    Base::Ref<Engine::Tween> m_Tweener;
    bool exitPoint = false;  // Pressed, and neither released nor left since.
    bool _hasDragEvent = true;

    BOOST_DESCRIBE_CLASS(ButtonAnimationTarget, (Engine::CanvasBehaviour),
                         (maxScale, minScale, normalScale, useScale, useButtonTransition, ease, target), (),
                         (m_Duration, _hasDragEvent))
};

}  // namespace Visual
