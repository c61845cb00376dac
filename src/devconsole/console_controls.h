#pragma once

// The developer console's controls: a text area, a button and a text, each made by the Add*
// function of its kind inside a container (the typed fields are in console_input_fields.h).

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/runtime/event.h"

namespace Engine::UI {
class Button;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class TextArea final : public ConsoleWidget {
public:
    TextArea() : ConsoleWidget(ControlTemplateCopy("TextAreaView")) {}

    const std::string& Text() const { return _text; }

    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

// A push button over the UI stand-in's button: a click raises Click while the button is shown,
// interactable, and no canvas group above takes input away. A failing handler is logged; the
// click ends there.
class ConsoleButton final : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    ConsoleButton();

    const std::string& Text() const { return _text; }

    ConsoleButton& SetText(std::string text) {
        _text = std::move(text);
        return *this;
    }

    Runtime::Event<ConsoleButton&>& Click() { return _click; }

    ConsoleButton& AddClickHandler(std::function<void(ConsoleButton&)> handler) {
        _click.Add(std::move(handler));
        return *this;
    }

    // The UI button's flag and the button's own canvas group together.
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    // Whether a click would reach the button now.
    bool InteractableInHierarchy() const;

    // A click by the player, as the event system delivers it to the UI button.
    void Press();

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::string _text;
    Runtime::Event<ConsoleButton&> _click;
};

// A label: a UI text in the console's font whose lines give its preferred height (wrapped at the
// width its row gives it), so a longer text makes its row taller at the next layout pass. Its
// shown colour is its colour with the alpha scaled by 0.3 while it is disabled or a canvas group
// above it takes input away.
class ConsoleText final : public ConsoleWidget {
public:
    static constexpr float DisabledAlpha = 0.3f;
    // The size its template gives: one line is as high as the font size in the built-in font.
    static constexpr int FontSize = 30;

    ConsoleText();

    const std::string& Text() const;

    // A new text marks the layout it is in for the next pass.
    ConsoleText& SetText(std::string text);

    Engine::UI::TextAnchor Alignment() const;

    ConsoleText& SetTextAlignment(Engine::UI::TextAnchor alignment);

    const Engine::Color& Color() const { return _color; }

    ConsoleText& SetColor(Engine::Color color);

    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled);

    Engine::Color DisplayedColor() const;

    const Engine::Ref<Engine::UI::UIText>& Label() const { return _label; }

private:
    // The label takes the shown colour.
    void RefreshColor();

    Engine::Ref<Engine::UI::UIText> _label;
    Engine::Color _color;
    bool _enabled = true;
};

class TextAreaExtensions {
public:
    TextAreaExtensions() = delete;

    static std::shared_ptr<TextArea> AddTextArea(IConsoleContainerWidget& container);
};

class ConsoleButtonExtensions {
public:
    ConsoleButtonExtensions() = delete;

    // Added first, captioned after.
    static std::shared_ptr<ConsoleButton> AddButton(IConsoleContainerWidget& container,
                                                    std::string text);
    // The same, whose clicks run `click`.
    static std::shared_ptr<ConsoleButton> AddButton(IConsoleContainerWidget& container,
                                                    std::string text, std::function<void()> click);
};

class ConsoleTextExtensions {
public:
    ConsoleTextExtensions() = delete;

    static std::shared_ptr<ConsoleText> AddText(IConsoleContainerWidget& container,
                                                std::string text);
    // A property row titled `title` holding the text; the text is handed back.
    static std::shared_ptr<ConsoleText> AddLabelProperty(IConsoleContainerWidget& container,
                                                         std::string title, std::string text);
};

}  // namespace Halden::DevConsole
