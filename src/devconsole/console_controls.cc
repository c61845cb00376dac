/*
 * Builds the console's button and text on nodes copied from control templates, and provides the
 * functions that add them to containers. Each constructor looks up its UI components on its own
 * copy, and later calls go through those references. Clicks travel from the UI button through a
 * guard to the Click event. A text keeps its undimmed colour apart from the label, and the label
 * is given a colour computed from it.
 */
#include "devconsole/console_controls.h"

#include <exception>

#include "devconsole/console_layouts.h"
#include "devconsole/console_prefabs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

// The base constructor makes the node first, so both components can be looked up on it in the
// initializers.
ConsoleButton::ConsoleButton()
    : ConsoleWidget(ControlTemplateCopy("ConsoleButton"))
    , _button(ConsolePrefabPart<Engine::UI::Button>(Node(), ""))
    , _canvasGroup(ConsolePrefabPart<Engine::UI::CanvasGroup>(Node(), "")) {
    // A failing handler must not unwind into the input path that delivered the click.
    _button->OnClick.Add([this] {
        try {
            _click.Raise(*this);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    });
}

bool ConsoleButton::Interactable() const {
    // Reads the button's own flag alone, which the setter keeps in step with the canvas group.
    // Groups further up are left to InteractableInHierarchy.
    return _button->Interactable();
}

void ConsoleButton::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
    _canvasGroup->SetInteractable(interactable);
}

bool ConsoleButton::InteractableInHierarchy() const {
    return _button->IsActiveAndEnabled() && _button->IsInteractable();
}

void ConsoleButton::Press() {
    // Goes through the UI button instead of raising Click directly, so a hidden or disabled button
    // ignores the press just as it would a real one.
    _button->OnPointerClick(Engine::UI::PointerEventData{});
}

// `_label` is declared before `_color`, so the template's colour can be read from it here as the
// undimmed starting colour.
ConsoleText::ConsoleText()
    : ConsoleWidget(ControlTemplateCopy("ConsoleText"))
    , _label(ConsolePrefabPart<Engine::UI::UIText>(Node(), ""))
    , _color(_label->Color()) {}

const std::string& ConsoleText::Text() const {
    return _label->Text();
}

ConsoleText& ConsoleText::SetText(std::string text) {
    // Windows refresh their texts every frame: only a change asks for a new layout.
    if (text != _label->Text()) {
        _label->SetText(std::move(text));
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*RectTransform());
    }
    return *this;
}

Engine::UI::TextAnchor ConsoleText::Alignment() const {
    return _label->Alignment();
}

ConsoleText& ConsoleText::SetTextAlignment(Engine::UI::TextAnchor alignment) {
    _label->SetAlignment(alignment);
    return *this;
}

ConsoleText& ConsoleText::SetColor(Engine::Color color) {
    _color = color;
    RefreshColor();
    return *this;
}

void ConsoleText::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshColor();
}

void ConsoleText::RefreshColor() {
    _label->SetColor(DisplayedColor());
}

Engine::Color ConsoleText::DisplayedColor() const {
    Engine::Color shown = _color;
    // Works from a copy of the stored colour, so dimming never compounds: alpha 0.5 shows as 0.15
    // while disabled and as 0.5 again once enabled. Being disabled and having a closed group above
    // together still scale it only once.
    if (!_enabled || !GetParentsAllowInteractions()) {
        shown.a *= DisabledAlpha;
    }
    return shown;
}

std::shared_ptr<TextArea> TextAreaExtensions::AddTextArea(IConsoleContainerWidget& container) {
    return AddNewWidget<TextArea>(container);
}

std::shared_ptr<ConsoleButton>
ConsoleButtonExtensions::AddButton(IConsoleContainerWidget& container, std::string text) {
    auto button = AddNewWidget<ConsoleButton>(container);
    button->SetText(std::move(text));
    return button;
}

std::shared_ptr<ConsoleButton>
ConsoleButtonExtensions::AddButton(IConsoleContainerWidget& container, std::string text,
                                   std::function<void()> click) {
    auto button = AddButton(container, std::move(text));
    // The button argument is dropped, since `click` takes none. An exception from `click` ends in
    // the constructor's guard and is logged.
    button->AddClickHandler([click = std::move(click)](ConsoleButton&) { click(); });
    return button;
}

std::shared_ptr<ConsoleText> ConsoleTextExtensions::AddText(IConsoleContainerWidget& container,
                                                            std::string text) {
    auto label = AddNewWidget<ConsoleText>(container);
    label->SetText(std::move(text));
    return label;
}

std::shared_ptr<ConsoleText>
ConsoleTextExtensions::AddLabelProperty(IConsoleContainerWidget& container, std::string title,
                                        std::string text) {
    // The container's own list gains the row, not the text. The text is a child of the row, so
    // callers reach it through the returned pointer.
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddText(*row, std::move(text));
}

}  // namespace Halden::DevConsole
