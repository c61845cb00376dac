/*
 * Holds the switch's state and works out how it looks from it. A click flips the value and then
 * raises the event, while the knob's place and both colours are computed afresh on each call, so
 * nothing has to be refreshed after a change. The extension functions put the switch into a
 * container, alone or at the end of a titled row.
 */
#include "devconsole/console_toggle.h"

#include <exception>

#include "devconsole/console_layouts.h"
#include "devconsole/console_prefabs.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

namespace {

// Alpha is left as it is: at factor 0.6 a red of 0.5 becomes 0.3.
Engine::Color Darkened(Engine::Color color, float factor) {
    color.r *= factor;
    color.g *= factor;
    color.b *= factor;
    return color;
}

}  // namespace

ConsoleToggle::ConsoleToggle()
    : ConsoleWidget(ControlTemplateCopy("ConsoleToggle"))
    , _colors(ConsolePrefabPart<ConsoleToggleColors>(Node(), "")) {}

bool ConsoleToggle::InteractableInHierarhy() const {
    return _interactable && IsVisibleInHierarchy() && GetParentsAllowInteractions();
}

void ConsoleToggle::OnPointerClick() {
    if (!InteractableInHierarhy()) {
        return;
    }
    // The value flips before the event, so handlers read the new state, and a handler that throws
    // does not undo it.
    _value = !_value;
    try {
        _valueChanged.Raise(*this);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

Engine::Vector2 ConsoleToggle::KnobPosition() const {
    return Engine::Vector2(_value ? KnobShiftX : -KnobShiftX, KnobShiftY);
}

Engine::Color ConsoleToggle::BarColor() const {
    const Engine::Color color = _value ? _colors->enabledBarColor : _colors->disabledBarColor;
    // Visibility plays no part here, unlike in InteractableInHierarhy: a hidden switch keeps its
    // full colours.
    return _interactable && GetParentsAllowInteractions() ? color : Darkened(color, 0.6f);
}

Engine::Color ConsoleToggle::KnobColor() const {
    const Engine::Color color = _value ? _colors->enabledKnobColor : _colors->disabledKnobColor;
    return _interactable && GetParentsAllowInteractions() ? color : Darkened(color, 0.5f);
}

std::shared_ptr<ConsoleToggle>
ConsoleToggleExtensions::AddToggle(IConsoleContainerWidget& container) {
    return AddNewWidget<ConsoleToggle>(container);
}

std::shared_ptr<ConsoleToggle>
ConsoleToggleExtensions::AddToggleProperty(IConsoleContainerWidget& container, std::string title) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*row);
    return AddToggle(*row);
}

}  // namespace Halden::DevConsole
