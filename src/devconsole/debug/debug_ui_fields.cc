/*
 * Turns dropdown choices and typed text into values of T and back. The selector goes through names
 * both ways: Value takes the selected index to its option's text and parses that, and SetValue
 * looks for the option whose text is the value's name. The input field keeps no number of its own,
 * so each read parses the control's current text under the current culture.
 */
#include "devconsole/debug/debug_ui_fields.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <type_traits>

#include "devconsole/whole_number_text.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"

namespace Game {

namespace {

// The panel's floats take no exponent: a typed "e" is a wrong format, as any other letter.
bool ParseWhole(std::string_view text, std::int32_t& value) {
    return Halden::DevConsole::TryParseWholeNumber(text, value);
}

bool ParseWhole(std::string_view text, float& value) {
    return Halden::DevConsole::TryParseWholeNumber(text, value,
                                                   Halden::DevConsole::FloatExponent::Refused);
}

template <class T>
constexpr const char* TypeName() {
    // Anything not floating-point is named System.Int32, which holds for the two field types
    // instantiated at the end.
    return std::is_floating_point_v<T> ? "System.Single" : "System.Int32";
}

}  // namespace

template <class T>
void UIEnumSelector<T>::FillIfNeeded() {
    // A missing dropdown returns before _initialized is set, so a later call can still fill it.
    if (_initialized || !_dropdown) {
        return;
    }
    auto options = std::make_shared<Engine::UI::Dropdown::OptionList>();
    for (const Runtime::EnumMember<T>& member : Runtime::EnumMembers<T>()) {
        options->push_back(std::make_shared<Engine::UI::Dropdown::OptionData>(
            Engine::UI::Dropdown::OptionData{std::string(member.name), {}}));
    }
    _dropdown->SetOptions(std::move(options));
    _dropdown->SetValueWithoutNotify(_dropdown->Value());
    _initialized = true;
}

template <class T>
T UIEnumSelector<T>::Value() {
    FillIfNeeded();
    const auto& options = *_dropdown->Options();
    const int index = _dropdown->Value();
    // Also covers an empty option list, where index 0 is already out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
        return T{};
    }
    return Runtime::TryParseEnum<T>(options[static_cast<std::size_t>(index)]->text).value_or(T{});
}

template <class T>
void UIEnumSelector<T>::SetValue(T value) {
    FillIfNeeded();
    const auto& options = *_dropdown->Options();
    const std::string name = Runtime::EnumName(value);
    // A value whose name is not listed falls out of the loop, and the selection stays.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->text == name) {
            _dropdown->SetValue(static_cast<int>(i));
            return;
        }
    }
}

template <class T>
void UIEnumSelector<T>::Awake() {
    // Value and SetValue dereference the dropdown, so this check has to come before them.
    if (_dropdown) {
        SetValue(Value());
    }
}

template <class T>
T UIInputField<T>::ParseValue(std::string text) {
    // Under de-DE, whose mark is ",", "1.5" becomes "1,5" here and "1.5" again in number below.
    // Under en-US "1,5" becomes "1.5" at once. A comma is therefore no group mark: "1,000" turns
    // into "1.000" under en-US.
    if constexpr (std::is_floating_point_v<T>) {
        const std::string& mark =
            Runtime::CultureInfo::CurrentCulture()->NumberFormat().decimalSeparator;
        if (mark == Dot || mark == Comma) {
            const char other = mark == Dot ? ',' : '.';
            std::replace(text.begin(), text.end(), other, mark.front());
        }
    }
    // The conversion gets its own copy, so the error below quotes the text with the culture's
    // mark.
    std::string number = text;
    if constexpr (std::is_floating_point_v<T>) {
        // The culture's mark read as the point the conversion takes.
        const std::string& mark =
            Runtime::CultureInfo::CurrentCulture()->NumberFormat().decimalSeparator;
        if (mark.size() == 1) {
            std::replace(number.begin(), number.end(), mark.front(), '.');
        }
    }
    T value{};
    if (!ParseWhole(number, value)) {
        Runtime::Console::LogError(
            Runtime::Format("String \"{0}\" for type {1} has wrong format.", text, TypeName<T>()));
        // The caller can't tell this 0 from a typed one; only the log shows the difference.
        return T{};
    }
    return value;
}

template <class T>
T UIInputField<T>::Value() const {
    return _inputField ? ParseValue(_inputField->Text()) : T{};
}

template <class T>
void UIInputField<T>::SetValue(T value) {
    if (_inputField) {
        // Formatted by the current culture, the same one ParseValue takes its decimal mark from.
        _inputField->SetText(
            Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                 Runtime::FormatArg::From(value), ""));
    }
}

template <class T>
void UIInputField<T>::Awake() {
    // Runs before the subscription below, so this first 0 doesn't reach ValueChanged through it.
    SetValue(T{});
    if (_inputField) {
        _endEdit = _inputField->OnEndEdit.Subscribe([this](const std::string& text) {
            // Without listeners the text isn't parsed, so a wrong one logs no error at this point.
            if (!ValueChanged.Empty()) {
                ValueChanged.Raise(ParseValue(text));
            }
        });
    }
}

// The template bodies live in this file, so a new T needs a line here and its extern twin in the
// header.
template class UIEnumSelector<CharacterPetType>;
template class UIEnumSelector<ResourceType>;
template class UIEnumSelector<UpgradeType>;
template class UIInputField<std::int32_t>;
template class UIInputField<float>;

}  // namespace Game
