#pragma once

// A text value of a number, written through one of the framework's number formatters: the type
// picks it (None and Custom without one of their own write the number's plain text), and a
// formatter once made stays in use until the type or the custom formatter changes. Triplets is
// not offered here: formatting with it fails with a not-implemented error "Triplets".

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "host/framework/aa_notation_number_formatter.h"
#include "host/framework/number_formatter.h"
#include "host/framework/number_formatter_type.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/ui_text_value.h"
#include "ui/widgets/units_table_number_formatter.h"

namespace Loomwork::UI {

template <class T, class Label = Engine::UI::UIText>
class UINumberValue : public UITextValue<T, Label> {
public:
    NumberFormatterType Formatter() const { return _formatterType; }

    // Stores the type, forgets the formatter in use and redraws.
    void SetFormatter(NumberFormatterType type) {
        _formatterType = type;
        _formatter.reset();
        this->UpdateView();
    }

    const std::shared_ptr<BaseNumberFormatter>& CustomFormatter() const { return _formatter; }

    // Makes the type Custom with `formatter` and redraws.
    void SetCustomFormatter(std::shared_ptr<BaseNumberFormatter> formatter) {
        _formatterType = NumberFormatterType::Custom;
        _formatter = std::move(formatter);
        this->UpdateView();
    }

    int FractionalDigits() const { return _fractionalDigits; }

    // A negative count is stored as 0.
    void SetFractionalDigits(int digits) {
        _fractionalDigits = std::max(digits, 0);
        this->UpdateView();
    }

    // The formatter in use, made for the type when there is none; null for None and Custom
    // without one.
    const std::shared_ptr<BaseNumberFormatter>& GetFormatter() const {
        if (!_formatter) {
            switch (_formatterType) {
            case NumberFormatterType::None:
            case NumberFormatterType::Custom:
                break;
            case NumberFormatterType::AANotation:
                _formatter = std::make_shared<AANotationNumberFormatter>();
                break;
            case NumberFormatterType::SI:
                _formatter = std::make_shared<SINumberFormatter>();
                break;
            default:
                throw Runtime::NotImplementedException(Runtime::EnumName(_formatterType));
            }
        }
        return _formatter;
    }

protected:
    std::string FormatValue(const T& value) const override {
        if (const auto& formatter = GetFormatter()) {
            return formatter->FormatNumber(value, _fractionalDigits);
        }
        return UITextValue<T, Label>::FormatValue(value);
    }

private:
    NumberFormatterType _formatterType = NumberFormatterType::None;
    int _fractionalDigits = 1;
    // Made on demand by GetFormatter.
    mutable std::shared_ptr<BaseNumberFormatter> _formatter;
};

}  // namespace Loomwork::UI
