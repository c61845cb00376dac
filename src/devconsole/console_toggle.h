#pragma once

// The developer console's on/off switch and the generic value-changed helper that goes with it.
// The knob stands right of centre while on, left while off; the colours are the on or off
// colours, their red, green and blue darkened (bar 0.6, knob 0.5) while the switch takes no
// input. Only a click by the player raises ValueChanged; a failing handler is logged.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

class ConsoleToggle final : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    static constexpr float KnobShiftX = 20;
    static constexpr float KnobShiftY = -2;

    ConsoleToggle() : ConsoleWidget("ConsoleToggle") { SetPreferredHeight(ControlHeight); }

    bool Value() const { return _value; }

    // Shows a different value without raising ValueChanged.
    ConsoleToggle& SetValue(bool value) {
        _value = value;
        return *this;
    }

    bool Interactable() const override { return _interactable; }

    void SetInteractable(bool interactable) override { _interactable = interactable; }

    // The switch's own flag, the shown state and the canvas groups above it together.
    bool InteractableInHierarhy() const;

    // A click by the player: flips the value and raises ValueChanged when input reaches it.
    void OnPointerClick();

    Runtime::Event<ConsoleToggle&>& ValueChanged() { return _valueChanged; }

    Engine::Vector2 KnobPosition() const;
    Engine::Color BarColor() const;
    Engine::Color KnobColor() const;

private:
    bool _value = false;
    bool _interactable = true;
    Engine::Color _enabledBarColor = Engine::Color(0.30f, 0.69f, 0.31f, 1);
    Engine::Color _enabledKnobColor = Engine::Color(1, 1, 1, 1);
    Engine::Color _disabledBarColor = Engine::Color(0.45f, 0.45f, 0.45f, 1);
    Engine::Color _disabledKnobColor = Engine::Color(0.85f, 0.85f, 0.85f, 1);
    Runtime::Event<ConsoleToggle&> _valueChanged;
};

class ConsoleToggleExtensions {
public:
    ConsoleToggleExtensions() = delete;

    static std::shared_ptr<ConsoleToggle> AddToggle(IConsoleContainerWidget& container);
    // A property row titled `title`, a flexible space, then the switch, which is handed back.
    static std::shared_ptr<ConsoleToggle> AddToggleProperty(IConsoleContainerWidget& container,
                                                            std::string title);
};

class ValueChangedApiExtensions {
public:
    ValueChangedApiExtensions() = delete;

    template <class W>
    static std::shared_ptr<W> AddValueChangedHandler(std::shared_ptr<W> widget,
                                                     std::function<void(W&)> handler) {
        widget->ValueChanged().Add(std::move(handler));
        return widget;
    }
};

}  // namespace Halden::DevConsole
