#pragma once

// A ProgressBar driven by whole numbers: a current value over a maximum, shown as "{0}/{1}" with
// the value clamped to 0..max. Laps carry the surplus over: at each lap after the first the
// value drops (or rises) by the maximum. The float Value and Set are ignored. A maximum of 0 or
// less gives an empty bar ("0/0") whose laps change nothing.

#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/progress_bar.h"

namespace Loomwork::UI {

class ProgressBarNumbered : public ProgressBar {
public:
    // Scene configuration, beside the bar's own.
    void SetText(Engine::Ref<Engine::UI::UIText> text) { _text = std::move(text); }

    int MaxValue() const { return _maxValue; }

    // Each of these ends by refreshing the text. Animated:
    void SetMaxValue(int value);
    void SetNumberedValue(int value);
    void UpdateInternals();

    int NumberedValue() const { return _numberedValue; }

    // At once:
    void Set(int value);
    void Set(int value, int maxValue);
    void SetInternals();

    void SetValue(float) override {}

    void Set(float) override {}

protected:
    void OnCyclePassed() override;

private:
    float Ratio() const;
    void UpdateText();

    Engine::Ref<Engine::UI::UIText> _text;
    int _maxValue = 0;
    int _numberedValue = 0;
};

RUNTIME_TYPE_NAME(ProgressBarNumbered, "Loomwork.UI.ProgressBarNumbered")

}  // namespace Loomwork::UI
