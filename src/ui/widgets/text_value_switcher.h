#pragma once

// Value switchers shown in a UI text: by default the value's own text (numbers in the current
// culture's general form); SetCustomValue shows any text without changing the value.
// IntValueSwitcher writes its number through a formatter (its plain text unless replaced),
// StringValueSwitcher writes the string itself.

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/format.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/value_switcher.h"

namespace Loomwork::UI {

template <class T, class TSelf>
class TextValueSwitcher : public ValueSwitcher<T, Engine::UI::UIText, TSelf> {
public:
    void SetCustomValue(std::string text) { this->CurrentValueView()->SetText(std::move(text)); }

    // What the view reads, a custom text included.
    std::string ShownText() const {
        return this->CurrentValueView() ? this->CurrentValueView()->Text() : std::string();
    }

protected:
    void RefreshView(const T& value) override {
        this->CurrentValueView()->SetText(
            Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                 Runtime::FormatArg::From(value), ""));
    }
};

class IntValueSwitcher : public TextValueSwitcher<int, IntValueSwitcher> {
public:
    using ValueFormatter = std::function<std::string(int)>;

    // The number's text in the current culture.
    static std::string DefaultFormatter(int value);

    void SetValueFormatter(ValueFormatter formatter) { _valueFormatter = std::move(formatter); }

protected:
    void Awake() override {
        if (!_valueFormatter) {
            _valueFormatter = &DefaultFormatter;
        }
    }

    void RefreshView(const int& value) override {
        CurrentValueView()->SetText(_valueFormatter ? _valueFormatter(value)
                                                    : DefaultFormatter(value));
    }

private:
    ValueFormatter _valueFormatter;
};

RUNTIME_TYPE_NAME(IntValueSwitcher, "Loomwork.UI.IntValueSwitcher")

class StringValueSwitcher : public TextValueSwitcher<std::string, StringValueSwitcher> {
protected:
    void RefreshView(const std::string& value) override { CurrentValueView()->SetText(value); }
};

RUNTIME_TYPE_NAME(StringValueSwitcher, "Loomwork.UI.StringValueSwitcher")

}  // namespace Loomwork::UI
