#pragma once

#include "base/Multicast.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Selectable.h"

namespace Engine {

/// A value in a range, shown by a fill and a handle that move within their parents, to the right or upwards. A fill
/// that is a filled image keeps its rectangle and gets the fill amount. Out of use, it is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return mValue; }
    /// Clamped to the range.
    void SetValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    Base::Multicast<void(float)>& ValueChanged() { return mValueChanged; }

    float MaxValue() const { return mMaxValue; }

    void HandlePress(PointerEventData& event) override;
    void HandleDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    float Clamped(float value) const;
    void ShowValue();

    float mMinValue = 0;
    float mMaxValue = 1;
    float mValue = 0;
    bool mRoundsValue = false;
    Axis mAxis = AxisX;
    Base::Ref<Engine::RectTransform> mFill;
    Base::Ref<Engine::RectTransform> mHandle;
    Base::Multicast<void(float)> mValueChanged;

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (), (),
                         (mMinValue, mMaxValue, mValue, mRoundsValue, mAxis, mFill, mHandle))
};

}  // namespace Engine
