#pragma once

// The developer console's controls: a one-line string input field, a text area, a button and a
// text, each made by the Add* function of its kind inside a container.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

// A field for one string. Its UI element carries the platform's text-input component
// (Engine::UI::InputField), which holds the value; the element goes with the widget.
class StringInputField final : public ConsoleWidget {
public:
    StringInputField();
    ~StringInputField() override;

    const std::string& Value() const { return _inputField->Text(); }

    void SetValue(std::string value) { _inputField->SetText(std::move(value)); }

    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::InputField> _inputField;
};

class TextArea final : public ConsoleWidget {
public:
    const std::string& Text() const { return _text; }

    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

class ConsoleButton final : public ConsoleWidget {
public:
    explicit ConsoleButton(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

    Runtime::Event<ConsoleButton&>& Click() { return _click; }

    ConsoleButton& AddClickHandler(std::function<void(ConsoleButton&)> handler) {
        _click.Add(std::move(handler));
        return *this;
    }

    bool Interactable() const { return _interactable; }

    void SetInteractable(bool interactable) { _interactable = interactable; }

    // A press by the player: raises Click when the button is shown and takes input.
    void Press();

private:
    std::string _text;
    Runtime::Event<ConsoleButton&> _click;
    bool _interactable = true;
};

class ConsoleText final : public ConsoleWidget {
public:
    explicit ConsoleText(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

    void SetText(std::string text) { _text = std::move(text); }

    Engine::UI::TextAnchor Alignment() const { return _alignment; }

    ConsoleText& SetTextAlignment(Engine::UI::TextAnchor alignment) {
        _alignment = alignment;
        return *this;
    }

    const Engine::Color& Color() const { return _color; }

    ConsoleText& SetColor(Engine::Color color) {
        _color = color;
        return *this;
    }

private:
    std::string _text;
    Engine::UI::TextAnchor _alignment = Engine::UI::TextAnchor::UpperLeft;
    Engine::Color _color = Engine::Color(1, 1, 1, 1);
};

class StringInputFieldExtensions {
public:
    StringInputFieldExtensions() = delete;

    static std::shared_ptr<StringInputField> AddStringInputField(ConsoleContainer& container) {
        return container.AddWidget(std::make_shared<StringInputField>());
    }
};

class TextAreaExtensions {
public:
    TextAreaExtensions() = delete;

    static std::shared_ptr<TextArea> AddTextArea(ConsoleContainer& container) {
        return container.AddWidget(std::make_shared<TextArea>());
    }
};

class ConsoleButtonExtensions {
public:
    ConsoleButtonExtensions() = delete;

    static std::shared_ptr<ConsoleButton> AddButton(ConsoleContainer& container, std::string text) {
        return container.AddWidget(std::make_shared<ConsoleButton>(std::move(text)));
    }
};

class ConsoleTextExtensions {
public:
    ConsoleTextExtensions() = delete;

    static std::shared_ptr<ConsoleText> AddText(ConsoleContainer& container, std::string text) {
        return container.AddWidget(std::make_shared<ConsoleText>(std::move(text)));
    }
};

}  // namespace Halden::DevConsole
