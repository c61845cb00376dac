#pragma once

// The developer console's switches and the generic widget helpers that go with them: a toggle
// with its title, handlers of value changes and a per-widget input switch.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

class ConsoleToggle final : public ConsoleWidget {
public:
    explicit ConsoleToggle(std::string title) : _title(std::move(title)) {}

    const std::string& Title() const { return _title; }

    bool Value() const { return _value; }

    // Shows a different value without raising ValueChanged.
    ConsoleToggle& SetValue(bool value) {
        _value = value;
        return *this;
    }

    bool Interactable() const { return _interactable; }

    void SetInteractable(bool interactable) { _interactable = interactable; }

    // A flip by the player: raises ValueChanged when the toggle is shown and takes input.
    void Flip();

    Runtime::Event<ConsoleToggle&>& ValueChanged() { return _valueChanged; }

private:
    std::string _title;
    bool _value = false;
    bool _interactable = true;
    Runtime::Event<ConsoleToggle&> _valueChanged;
};

class ConsoleToggleExtensions {
public:
    ConsoleToggleExtensions() = delete;

    static std::shared_ptr<ConsoleToggle> AddToggleProperty(ConsoleContainer& container,
                                                            std::string title) {
        return container.AddWidget(std::make_shared<ConsoleToggle>(std::move(title)));
    }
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

class InteractableWidgetExtensions {
public:
    InteractableWidgetExtensions() = delete;

    template <class W>
    static std::shared_ptr<W> SetInteractable(std::shared_ptr<W> widget, bool value) {
        widget->SetInteractable(value);
        return widget;
    }
};

}  // namespace Halden::DevConsole
