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
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

// The switch's colours, as its template "Controls/ConsoleToggle" gives them.
class ConsoleToggleColors final : public Engine::Component {
public:
    Engine::Color enabledBarColor;
    Engine::Color enabledKnobColor;
    Engine::Color disabledBarColor;
    Engine::Color disabledKnobColor;

    template <class Self = ConsoleToggleColors>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("enabledBarColor", &Self::enabledBarColor),
                          Field("enabledKnobColor", &Self::enabledKnobColor),
                          Field("disabledBarColor", &Self::disabledBarColor),
                          Field("disabledKnobColor", &Self::disabledKnobColor)};
    }
};

RUNTIME_TYPE_NAME(ConsoleToggleColors, "Halden.DevConsole.ConsoleToggleColors")

class ConsoleToggle final : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    static constexpr float KnobShiftX = 20;
    static constexpr float KnobShiftY = -2;

    ConsoleToggle();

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
    Engine::Ref<ConsoleToggleColors> _colors;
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
