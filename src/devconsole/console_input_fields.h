#pragma once

// The widget kit's typed text fields: integer, float and string. A field shows its value as text
// in a text box (Engine::UI::InputField on its node), turns each change the player makes into a
// value when the text converts (the box then shows the value's own text, and ValueChanged is
// raised, also for an unchanged value), leaves value and events alone when it does not (the box
// keeps what was typed), and raises EndEdit when the player leaves a box after an accepted
// change. Setting the value from code rewrites the box and raises nothing.
//
// Integers: an empty text is 0; white space at the ends and a leading sign are allowed; more
// than 32 bits fails. Floats: an empty text is 0; ',' reads as '.', a text ending in the
// decimal mark fails, and so does a result that is not finite; written with at most seven
// significant digits and the current culture's decimal mark. The number fields filter typed
// characters: '-' and digits, and for floats one '.' or ',' in all.

#include <cstdint>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Engine::UI {
class InputField;
}

namespace Halden::DevConsole {

class ITextInputValidator {
public:
    // The character to insert, or '\0' to refuse it.
    virtual char ValidateInput(const std::string& text, int charIndex, char c) const = 0;

protected:
    ~ITextInputValidator() = default;
};

// '-' and digits anywhere; with AllowFloat also one '.' or ',' while the text holds neither.
class DigitsInputValidator final : public ITextInputValidator {
public:
    explicit DigitsInputValidator(bool allowFloat) : _allowFloat(allowFloat) {}

    static const DigitsInputValidator& IntegerValidator();
    static const DigitsInputValidator& FloatValidator();

    bool AllowFloat() const { return _allowFloat; }

    void SetAllowFloat(bool value) { _allowFloat = value; }

    char ValidateInput(const std::string& text, int charIndex, char c) const override;

private:
    bool _allowFloat;
};

template <class TSelf, class TValue>
class SingleValueInputField : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    ~SingleValueInputField() override;

    const TValue& Value() const { return _value; }

    TSelf& SetValue(TValue value);

    Runtime::Event<TSelf&> ValueChanged;
    Runtime::Event<TSelf&> EndEdit;

    TSelf& AddEndEditHandler(std::function<void(TSelf&)> handler) {
        EndEdit.Add(std::move(handler));
        return static_cast<TSelf&>(*this);
    }

    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.Add(std::move(handler));
        return static_cast<TSelf&>(*this);
    }

    // The box's own flag.
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    const Engine::Ref<Engine::UI::InputField>& InputField() const { return _inputField; }

    // What the box shows.
    const std::string& Text() const;

    const ITextInputValidator* TextInputValidator() const { return _textInputValidator; }

    // None lets every character through.
    TSelf& SetTextInputValidator(const ITextInputValidator* validator) {
        _textInputValidator = validator;
        return static_cast<TSelf&>(*this);
    }

protected:
    explicit SingleValueInputField(const char* name);

    // Writes the default value's text; the concrete field's constructor calls it.
    void WriteInitialValue() { SetValue(TValue{}, false); }

private:
    void SetValue(TValue value, bool raiseEvent);
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);

    Engine::Ref<Engine::UI::InputField> _inputField;
    TValue _value{};
    bool _valueModified = false;
    bool _dismissInputFieldEvents = false;
    const ITextInputValidator* _textInputValidator = nullptr;
    Runtime::ScopedSubscription _changed;
    Runtime::ScopedSubscription _ended;
};

class IntInputField final : public SingleValueInputField<IntInputField, std::int32_t> {
public:
    IntInputField();

    static bool TryConvertStringToValue(const std::string& text, std::int32_t& value);
    static std::string ConvertValueToString(std::int32_t value);
};

class FloatInputField final : public SingleValueInputField<FloatInputField, float> {
public:
    FloatInputField();

    static bool TryConvertStringToValue(const std::string& text, float& value);
    static std::string ConvertValueToString(float value);
};

class StringInputField final : public SingleValueInputField<StringInputField, std::string> {
public:
    StringInputField();

    static bool TryConvertStringToValue(const std::string& text, std::string& value);

    static std::string ConvertValueToString(const std::string& value) { return value; }
};

extern template class SingleValueInputField<IntInputField, std::int32_t>;
extern template class SingleValueInputField<FloatInputField, float>;
extern template class SingleValueInputField<StringInputField, std::string>;

class IntInputFieldExtensions {
public:
    IntInputFieldExtensions() = delete;

    static std::shared_ptr<IntInputField> AddIntInputField(IConsoleContainerWidget& container);
    // A titled row holding the field; the field is handed back.
    static std::shared_ptr<IntInputField> AddIntProperty(IConsoleContainerWidget& container,
                                                         std::string title);
};

class FloatInputFieldExtensions {
public:
    FloatInputFieldExtensions() = delete;

    static std::shared_ptr<FloatInputField> AddFloatInputField(IConsoleContainerWidget& container);
    static std::shared_ptr<FloatInputField> AddFloatProperty(IConsoleContainerWidget& container,
                                                             std::string title);
};

class StringInputFieldExtensions {
public:
    StringInputFieldExtensions() = delete;

    static std::shared_ptr<StringInputField>
    AddStringInputField(IConsoleContainerWidget& container);
    static std::shared_ptr<StringInputField> AddStringProperty(IConsoleContainerWidget& container,
                                                               std::string title);
};

}  // namespace Halden::DevConsole
