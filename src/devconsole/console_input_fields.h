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
//
// The vector fields are rows of labelled float fields ("X:", "Y:", "Z:") combined into one vector
// value, with the same two events: a component's accepted change raises the vector's ValueChanged
// once, leaving a changed component its EndEdit. Their row (a plain stack, or in the property form
// a titled property row) is their own, so hiding or disabling one acts on the title too.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_layouts.h"
#include "devconsole/console_widget.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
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

// Vector2InputField and Vector3InputField: `Components` float fields on a row of their own.
template <class TSelf, class TValue, int Components>
class VectorInputField : public IConsoleWidget, public IConsoleInteractableWidget {
public:
    const TValue& Value() const { return _value; }

    // Shows the components and raises nothing.
    TSelf& SetValue(TValue value) {
        SetValue(value, false);
        return static_cast<TSelf&>(*this);
    }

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

    // The row's.
    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override {
        return _row->RectTransform();
    }

    bool Visible() const override { return _row->Visible(); }

    void SetVisible(bool visible) override { _row->SetVisible(visible); }

    bool Interactable() const override { return _interactable->Interactable(); }

    void SetInteractable(bool value) override { _interactable->SetInteractable(value); }

    // The component fields, x first.
    const std::shared_ptr<FloatInputField>& Component(int index) const {
        return _components.at(static_cast<std::size_t>(index));
    }

protected:
    // No title: a plain horizontal stack; else a property row with the title.
    explicit VectorInputField(const std::string* title);

private:
    void SetValue(TValue value, bool raiseEvent);
    void OnComponentChanged(int index, float component);

    std::shared_ptr<IConsoleWidget> _row;
    IConsoleInteractableWidget* _interactable = nullptr;
    std::array<std::shared_ptr<FloatInputField>, Components> _components;
    TValue _value{};
    bool _dismissInputFieldEvents = false;
};

class Vector2InputField final : public VectorInputField<Vector2InputField, Engine::Vector2, 2> {
public:
    Vector2InputField() : VectorInputField(nullptr) {}

    explicit Vector2InputField(const std::string& title) : VectorInputField(&title) {}
};

class Vector3InputField final : public VectorInputField<Vector3InputField, Engine::Vector3, 3> {
public:
    Vector3InputField() : VectorInputField(nullptr) {}

    explicit Vector3InputField(const std::string& title) : VectorInputField(&title) {}
};

extern template class VectorInputField<Vector2InputField, Engine::Vector2, 2>;
extern template class VectorInputField<Vector3InputField, Engine::Vector3, 3>;

class Vector2InputFieldExtensions {
public:
    Vector2InputFieldExtensions() = delete;

    static std::shared_ptr<Vector2InputField>
    AddVector2InputField(IConsoleContainerWidget& container);
    static std::shared_ptr<Vector2InputField> AddVector2Property(IConsoleContainerWidget& container,
                                                                 const std::string& title);
};

class Vector3InputFieldExtensions {
public:
    Vector3InputFieldExtensions() = delete;

    static std::shared_ptr<Vector3InputField>
    AddVector3InputField(IConsoleContainerWidget& container);
    static std::shared_ptr<Vector3InputField> AddVector3Property(IConsoleContainerWidget& container,
                                                                 const std::string& title);
};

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
