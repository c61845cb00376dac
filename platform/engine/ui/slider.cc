/*
 * Funnels each change of a slider's value, range or rounding through Set. The range and rounding
 * setters store their setting first, because Set clamps the current value against the stored ones.
 */
#include "platform/engine/ui/slider.h"

#include "platform/engine/mathf.h"

namespace Engine::UI {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::Set(float value, bool notify) {
    // An inverted range clamps to its maximum, as the engine's does.
    float next = value < _minValue ? _minValue : value;
    // With minimum 2 and maximum 1, a value of 0 is raised to 2 and then cut to 1.
    next = next > _maxValue ? _maxValue : next;
    if (_wholeNumbers) {
        next = Mathf::Round(next);
    }
    if (next == _value) {
        return;
    }
    // Stored before the event is raised, so a listener that reads Value() gets the new value.
    _value = next;
    if (notify) {
        OnValueChanged.Raise(_value);
    }
}

}  // namespace Engine::UI
