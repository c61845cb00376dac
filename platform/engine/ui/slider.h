#pragma once

// A control with a value between a minimum and a maximum that the player drags. The value is
// kept clamped to the range (rounded to a whole number, halves to even, with WholeNumbers), also
// when the range changes under it, and OnValueChanged hears each change of the value. The
// handle is the dragged part; a front end or a test moves the value through SetValue.

#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/selectable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Slider : public Selectable {
public:
    Runtime::Event<float> OnValueChanged;

    float Value() const { return _value; }

    void SetValue(float value) { Set(value, true); }

    // Sets the value without telling OnValueChanged.
    void SetValueWithoutNotify(float value) { Set(value, false); }

    float MinValue() const { return _minValue; }

    void SetMinValue(float value);

    float MaxValue() const { return _maxValue; }

    void SetMaxValue(float value);

    bool WholeNumbers() const { return _wholeNumbers; }

    void SetWholeNumbers(bool value);

    const Ref<RectTransform>& HandleRect() const { return _handleRect; }

    void SetHandleRect(Ref<RectTransform> handle) { _handleRect = std::move(handle); }

private:
    void Set(float value, bool notify);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _handleRect;
};

RUNTIME_TYPE_NAME(Slider, "Engine.UI.Slider")

}  // namespace Engine::UI
