#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/PointerEvents.h"

namespace Engine {

/// A control that shows whether it is pointed at, pressed or out of use. An override of a callback calls the base's.
class Selectable : public CanvasBehaviour, public IHoverHandler, public IPressHandler {
public:
    enum class Transition { None, Tint };
    BOOST_DESCRIBE_NESTED_ENUM(Transition, None, Tint)

    /// Off, it still keeps the pointer from what is behind it.
    bool IsUsable() const { return mIsUsable; }
    void SetUsable(bool isUsable) { Change(mIsUsable, isUsable); }
    void SetTransition(Transition transition) { Change(mTransition, transition); }

    void HandleEnter(PointerEventData&) override { Change(mIsHovered, true); }
    void HandleExit(PointerEventData&) override { Change(mIsHovered, false); }
    void HandlePress(PointerEventData&) override { Change(mIsPressed, true); }
    void HandleRelease(PointerEventData&) override { Change(mIsPressed, false); }

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        ShowState();
    }

    Color StateTint() const;
    void ShowState();

    bool mIsUsable = true;
    Transition mTransition = Transition::Tint;
    Base::Ref<Graphic> mTinted;  // None: the one on its object.
    Color mHoveredTint{0.94f, 0.94f, 0.94f, 1};
    Color mPressedTint{0.78f, 0.78f, 0.78f, 1};
    Color mDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    bool mIsHovered = false;
    bool mIsPressed = false;

    BOOST_DESCRIBE_CLASS(Selectable, (CanvasBehaviour), (), (),
                         (mIsUsable, mTransition, mTinted, mHoveredTint, mPressedTint, mDisabledTint))
};

}  // namespace Engine
