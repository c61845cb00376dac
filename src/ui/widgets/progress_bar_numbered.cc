/*
 * Turns a whole value and its maximum into the fraction that the base bar animates or sets, then
 * rewrites the text. The calls name ProgressBar explicitly because this class overrides the float
 * SetValue and Set with empty bodies, so an unqualified call would do nothing.
 */
#include "ui/widgets/progress_bar_numbered.h"

#include <algorithm>
#include <string>

namespace Loomwork::UI {

float ProgressBarNumbered::Ratio() const {
    // Not clamped: 25 of 10 gives 2.5, which the base plays as two laps and a rest of 0.5.
    return _maxValue > 0 ? static_cast<float>(_numberedValue) / static_cast<float>(_maxValue) : 0;
}

void ProgressBarNumbered::UpdateText() {
    if (_text) {
        // Raised to 0 because std::clamp needs its upper bound not to be below the lower one.
        const int max = std::max(_maxValue, 0);
        _text->SetText(std::to_string(std::clamp(_numberedValue, 0, max)) + "/"
                       + std::to_string(_maxValue));
    }
}

void ProgressBarNumbered::SetMaxValue(int value) {
    _maxValue = value;
    ProgressBar::SetValue(Ratio());
    UpdateText();
}

void ProgressBarNumbered::SetNumberedValue(int value) {
    _numberedValue = value;
    ProgressBar::SetValue(Ratio());
    UpdateText();
}

void ProgressBarNumbered::UpdateInternals() {
    ProgressBar::SetValue(Ratio());
    UpdateText();
}

void ProgressBarNumbered::Set(int value) {
    _numberedValue = value;
    ProgressBar::Set(Ratio());
    UpdateText();
}

void ProgressBarNumbered::Set(int value, int maxValue) {
    _numberedValue = value;
    _maxValue = maxValue;
    ProgressBar::Set(Ratio());
    UpdateText();
}

void ProgressBarNumbered::SetInternals() {
    ProgressBar::Set(Ratio());
    UpdateText();
}

void ProgressBarNumbered::OnCyclePassed() {
    if (_maxValue > 0) {
        // Strictly greater, so 10 of 10 stays a full bar and does not drop to 0.
        if (_numberedValue > _maxValue) {
            _numberedValue -= _maxValue;
        } else if (_numberedValue < 0) {
            _numberedValue += _maxValue;
        }
    }
    UpdateText();
}

}  // namespace Loomwork::UI
