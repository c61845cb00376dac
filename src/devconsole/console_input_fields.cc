/*
 * Turns what a player types into typed values and back, for single text boxes and for vectors made
 * of several float boxes. A box change passes the character filter, is converted by the concrete
 * field's static functions, is stored, written back to the box in its normal form and then
 * announced to the handlers. Writing to a box can itself report a change, so both templates hold a
 * dismiss flag during their own writes to keep these from being taken for input. The concrete
 * constructors must write the initial value, as the shared base constructor does not.
 */
#include "devconsole/console_input_fields.h"

#include <algorithm>
#include <exception>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/whole_number_text.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/format.h"

namespace Halden::DevConsole {

namespace {

// A handler's failure ends there: the text box's input path goes on.
template <class Event, class Field>
void RaiseGuarded(Event& event, Field& field) {
    // Both templates store the new value before they raise, so a handler that throws leaves the
    // field with its value and text in agreement.
    try {
        event.Raise(field);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

}  // namespace

// Built on first use and kept until the program ends, which is why fields can hold a plain pointer
// to it.
const DigitsInputValidator& DigitsInputValidator::IntegerValidator() {
    static const DigitsInputValidator validator(false);
    return validator;
}

const DigitsInputValidator& DigitsInputValidator::FloatValidator() {
    static const DigitsInputValidator validator(true);
    return validator;
}

// Looks at the text already in the box but not at the position, so '-' is accepted anywhere.
// Something like "1-2" can be typed and is left for the conversion to judge.
char DigitsInputValidator::ValidateInput(const std::string& text, int charIndex, char c) const {
    static_cast<void>(charIndex);
    if (c == '-' || (c >= '0' && c <= '9')) {
        return c;
    }
    // The two marks count as one kind: with "1,5" in the box, a '.' is refused as well.
    if (_allowFloat && (c == '.' || c == ',') && text.find_first_of(".,") == std::string::npos) {
        return c;
    }
    return '\0';
}

template <class TSelf, class TValue>
SingleValueInputField<TSelf, TValue>::SingleValueInputField(const char* name)
    : ConsoleWidget(BareWidgetNode(name))
    , _inputField(Node().template AddComponent<Engine::UI::InputField>()) {
    SetPreferredHeight(ControlHeight);
    // The validator is looked up for each typed character, so SetTextInputValidator takes effect
    // at once without hooking the box again.
    _inputField->OnValidateInput = [this](const std::string& text, int charIndex, char added) {
        return _textInputValidator == nullptr
                   ? added
                   : _textInputValidator->ValidateInput(text, charIndex, added);
    };
    _changed = _inputField->OnValueChanged.Subscribe(
        [this](const std::string& text) { OnValueChanged(text); });
    _ended = _inputField->OnEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
}

template <class TSelf, class TValue>
SingleValueInputField<TSelf, TValue>::~SingleValueInputField() {
    // The callback captures this field, so it must not stay behind on a box that outlives it. The
    // test covers a box that is already gone.
    if (_inputField) {
        _inputField->OnValidateInput = nullptr;
    }
}

template <class TSelf, class TValue>
TSelf& SingleValueInputField<TSelf, TValue>::SetValue(TValue value) {
    SetValue(std::move(value), false);
    return static_cast<TSelf&>(*this);
}

template <class TSelf, class TValue>
bool SingleValueInputField<TSelf, TValue>::Interactable() const {
    return _inputField->Interactable();
}

template <class TSelf, class TValue>
void SingleValueInputField<TSelf, TValue>::SetInteractable(bool value) {
    _inputField->SetInteractable(value);
}

template <class TSelf, class TValue>
const std::string& SingleValueInputField<TSelf, TValue>::Text() const {
    return _inputField->Text();
}

template <class TSelf, class TValue>
void SingleValueInputField<TSelf, TValue>::SetValue(TValue value, bool raiseEvent) {
    // SetText can call back into OnValueChanged. Without the flag that call would be handled as
    // typing and would raise events for a value set from code.
    _dismissInputFieldEvents = true;
    _inputField->SetText(TSelf::ConvertValueToString(value));
    _dismissInputFieldEvents = false;
    // Moved only after the text was made from it, and stored before raising, so handlers read the
    // new value. The flag is already down by then, so a handler may set the value again.
    _value = std::move(value);
    if (raiseEvent) {
        RaiseGuarded(ValueChanged, static_cast<TSelf&>(*this));
    }
}

template <class TSelf, class TValue>
void SingleValueInputField<TSelf, TValue>::OnValueChanged(const std::string& text) {
    if (_dismissInputFieldEvents) {
        return;
    }
    TValue value{};
    // Half-typed text ends here with the old value kept. Typing -5 into an empty box first gives
    // "-", which does not convert and stays visible, and then "-5", which does.
    if (!TSelf::TryConvertStringToValue(text, value)) {
        return;
    }
    _valueModified = true;
    // Writes the value's own text back into the box, so "007" becomes "7" in a whole number field.
    SetValue(std::move(value), true);
}

template <class TSelf, class TValue>
void SingleValueInputField<TSelf, TValue>::OnEndEdit(const std::string& text) {
    static_cast<void>(text);
    // The modified flag is set only by accepted typing, so leaving an untouched box, or one
    // changed only from code, raises nothing. It is cleared before the handlers run, so each
    // accepted edit is reported once.
    if (_dismissInputFieldEvents || !_valueModified) {
        return;
    }
    _valueModified = false;
    RaiseGuarded(EndEdit, static_cast<TSelf&>(*this));
}

// The template bodies live in this file and the header declares these instances extern, so a new
// kind of field needs a line in both places.
template class SingleValueInputField<IntInputField, std::int32_t>;
template class SingleValueInputField<FloatInputField, float>;
template class SingleValueInputField<StringInputField, std::string>;

IntInputField::IntInputField() : SingleValueInputField("IntInputField") {
    WriteInitialValue();
    SetTextInputValidator(&DigitsInputValidator::IntegerValidator());
}

bool IntInputField::TryConvertStringToValue(const std::string& text, std::int32_t& value) {
    // Because accepted text is written back, clearing the box makes it show "0".
    if (text.empty()) {
        value = 0;
        return true;
    }
    // A number that does not fit leaves the value behind the text: after typing 3000000000 the box
    // shows all ten digits while the value is still 300000000.
    return TryParseWholeNumber(text, value);
}

std::string IntInputField::ConvertValueToString(std::int32_t value) {
    return std::to_string(value);
}

FloatInputField::FloatInputField() : SingleValueInputField("FloatInputField") {
    WriteInitialValue();
    SetTextInputValidator(&DigitsInputValidator::FloatValidator());
}

bool FloatInputField::TryConvertStringToValue(const std::string& text, float& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    std::string replaced = text;
    std::replace(replaced.begin(), replaced.end(), ',', '.');
    // If "1." were accepted, the box would be rewritten as "1" and the mark lost before the next
    // digit. Failing keeps "1." on screen, so "1.5" can follow.
    if (replaced.ends_with('.')) {
        return false;
    }
    return TryParseWholeNumber(replaced, value);
}

std::string FloatInputField::ConvertValueToString(float value) {
    // Only the text is rounded: 1234.5678 is shown as "1234.568" while the stored float keeps its
    // precision. A culture that writes a decimal comma is fine, because the conversion above reads
    // it back.
    return Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                Runtime::FormatArg::From(value), "G7");
}

// No validator is set, so all characters pass, and since the conversion cannot fail, each change
// made in the box is accepted.
StringInputField::StringInputField() : SingleValueInputField("StringInputField") {
    WriteInitialValue();
}

bool StringInputField::TryConvertStringToValue(const std::string& text, std::string& value) {
    value = text;
    return true;
}

namespace {

// The titled row goes into the container and the field into the row; the caller gets only the
// field. The vector fields do not use this, since they build and own their row.
template <class Field>
std::shared_ptr<Field> AddProperty(IConsoleContainerWidget& container, std::string title) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddNewWidget<Field>(*row);
}

}  // namespace

std::shared_ptr<IntInputField>
IntInputFieldExtensions::AddIntInputField(IConsoleContainerWidget& container) {
    return AddNewWidget<IntInputField>(container);
}

std::shared_ptr<IntInputField>
IntInputFieldExtensions::AddIntProperty(IConsoleContainerWidget& container, std::string title) {
    return AddProperty<IntInputField>(container, std::move(title));
}

std::shared_ptr<FloatInputField>
FloatInputFieldExtensions::AddFloatInputField(IConsoleContainerWidget& container) {
    return AddNewWidget<FloatInputField>(container);
}

std::shared_ptr<FloatInputField>
FloatInputFieldExtensions::AddFloatProperty(IConsoleContainerWidget& container, std::string title) {
    return AddProperty<FloatInputField>(container, std::move(title));
}

std::shared_ptr<StringInputField>
StringInputFieldExtensions::AddStringInputField(IConsoleContainerWidget& container) {
    return AddNewWidget<StringInputField>(container);
}

std::shared_ptr<StringInputField>
StringInputFieldExtensions::AddStringProperty(IConsoleContainerWidget& container,
                                              std::string title) {
    return AddProperty<StringInputField>(container, std::move(title));
}

namespace {

// Returns a reference so that callers can write through it. An index other than 0 means y, so
// callers must stay within the vector's component count.
float& At(Engine::Vector2& value, int index) {
    return index == 0 ? value.x : value.y;
}

float& At(Engine::Vector3& value, int index) {
    return index == 0 ? value.x : index == 1 ? value.y : value.z;
}

}  // namespace

template <class TSelf, class TValue, int Components>
VectorInputField<TSelf, TValue, Components>::VectorInputField(const std::string* title) {
    IConsoleContainerWidget* layout = nullptr;
    if (title == nullptr) {
        auto row = std::make_shared<ConsoleHorizontalLayout>();
        layout = row.get();
        // The same row is kept twice: _row owns it, and _interactable points at its other
        // interface. The pointers have to be taken before the row is moved from.
        _interactable = row.get();
        _row = std::move(row);
    } else {
        auto row = std::make_shared<ConsolePropertyLayout>(*title);
        layout = row.get();
        _interactable = row.get();
        _row = std::move(row);
    }
    static constexpr const char* kLabels[] = {"X:", "Y:", "Z:"};
    for (int index = 0; index < Components; ++index) {
        ConsoleTextExtensions::AddText(*layout, kLabels[index]);
        auto field = FloatInputFieldExtensions::AddFloatInputField(*layout);
        // The index is captured by value, which is how one shared method knows which component was
        // edited.
        field->AddValueChangedHandler([this, index](FloatInputField& changed) {
            OnComponentChanged(index, changed.Value());
        });
        // A component raises EndEdit only after an accepted change, so the vector follows the same
        // rule without a flag of its own for it.
        field->AddEndEditHandler([this](FloatInputField&) {
            if (!_dismissInputFieldEvents) {
                RaiseGuarded(EndEdit, static_cast<TSelf&>(*this));
            }
        });
        _components[static_cast<std::size_t>(index)] = std::move(field);
    }
}

template <class TSelf, class TValue, int Components>
void VectorInputField<TSelf, TValue, Components>::SetValue(TValue value, bool raiseEvent) {
    _dismissInputFieldEvents = true;
    for (int index = 0; index < Components; ++index) {
        // Setting a component from code is silent, so writing all of them still leads to a single
        // ValueChanged from the vector.
        _components[static_cast<std::size_t>(index)]->SetValue(At(value, index));
    }
    _dismissInputFieldEvents = false;
    _value = value;
    if (raiseEvent) {
        RaiseGuarded(ValueChanged, static_cast<TSelf&>(*this));
    }
}

template <class TSelf, class TValue, int Components>
void VectorInputField<TSelf, TValue, Components>::OnComponentChanged(int index, float component) {
    if (_dismissInputFieldEvents) {
        return;
    }
    // Starts from the stored vector and not from the boxes, so the other components keep their
    // full precision. With (1, 2, 3) stored, typing 5 in the second box gives (1, 5, 3), which is
    // written to all the boxes and raised once.
    TValue value = _value;
    At(value, index) = component;
    SetValue(value, true);
}

template class VectorInputField<Vector2InputField, Engine::Vector2, 2>;
template class VectorInputField<Vector3InputField, Engine::Vector3, 3>;

std::shared_ptr<Vector2InputField>
Vector2InputFieldExtensions::AddVector2InputField(IConsoleContainerWidget& container) {
    return AddNewWidget<Vector2InputField>(container);
}

std::shared_ptr<Vector2InputField>
Vector2InputFieldExtensions::AddVector2Property(IConsoleContainerWidget& container,
                                                const std::string& title) {
    // The title goes to the field's constructor, which builds the titled row itself, so hiding or
    // disabling the field reaches the title as well.
    return AddNewWidget<Vector2InputField>(container, title);
}

std::shared_ptr<Vector3InputField>
Vector3InputFieldExtensions::AddVector3InputField(IConsoleContainerWidget& container) {
    return AddNewWidget<Vector3InputField>(container);
}

std::shared_ptr<Vector3InputField>
Vector3InputFieldExtensions::AddVector3Property(IConsoleContainerWidget& container,
                                                const std::string& title) {
    // As for the two-component form, the field is its own titled row and no separate property
    // layout is added to the container.
    return AddNewWidget<Vector3InputField>(container, title);
}

}  // namespace Halden::DevConsole
