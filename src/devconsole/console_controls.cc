#include "devconsole/console_controls.h"

#include <exception>

#include "devconsole/console_layouts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

ConsoleButton::ConsoleButton()
    : ConsoleWidget("ConsoleButton")
    , _button(Node().AddComponent<Engine::UI::Button>())
    , _canvasGroup(Node().AddComponent<Engine::UI::CanvasGroup>()) {
    SetPreferredHeight(ControlHeight);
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
    _button->OnPointerClick(Engine::UI::PointerEventData{});
}

Engine::Color ConsoleText::DisplayedColor() const {
    Engine::Color shown = _color;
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

std::shared_ptr<ConsoleText> ConsoleTextExtensions::AddText(IConsoleContainerWidget& container,
                                                            std::string text) {
    auto label = AddNewWidget<ConsoleText>(container);
    label->SetText(std::move(text));
    return label;
}

std::shared_ptr<ConsoleText>
ConsoleTextExtensions::AddLabelProperty(IConsoleContainerWidget& container, std::string title,
                                        std::string text) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddText(*row, std::move(text));
}

}  // namespace Halden::DevConsole
