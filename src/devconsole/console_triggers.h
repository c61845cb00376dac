#pragma once

// The ways to open the console from input, each an IDevConsoleTrigger bound by the console's
// Init. Toggling means closing an open console and opening a closed one.
//
// HotKeyTrigger: a key (the engine's key code: a letter is its lower-case character code, a digit
// its character code) with modifiers. The key's down edge toggles when every required modifier
// (left or right key) is held at that moment; modifiers not required are ignored. Its watcher is
// one object "HotKeyEngineInputHandler" that survives scene changes. A key the keyboard lookup
// does not know logs "Failed to handle key '{0}'. Not implemented." and never fires.
//
// MultipleTapTrigger: a tap of as many fingers as it was made for (at least 2). What the devices
// can do is checked when the trigger is made, whether or not a console is ever bound: without a
// touchscreen, or with too few touch slots, it logs a warning and never fires.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devconsole/console_contracts.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::Input {
class InputAction;
}

namespace Halden::DevConsole {

enum class KeyModifiers : std::int32_t {
    None = 0,
    Shift = 1,
    Ctrl = 2,
    Alt = 4,
};

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasModifier(KeyModifiers set, KeyModifiers modifier) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(modifier)) != 0;
}

// Close when open, else open.
void ToggleConsole(IDevConsole& console);

// The keyboard control of a key code ("<Keyboard>/d"), or none for a key the lookup lacks.
std::optional<std::string> KeyboardControlOf(std::int32_t keyCode);
// The key's name as the warning prints it.
std::string KeyCodeName(std::int32_t keyCode);

class HotKeyEngineInputHandler final : public Engine::Behaviour {
public:
    void BindToDevConsole(IDevConsole& console, std::int32_t keyCode, KeyModifiers keyModifiers);

    // Whether the key's control was found (and a keyboard is there).
    bool HasControl() const { return _buttonControl.has_value(); }

protected:
    void Update() override;

private:
    bool ModifiersHeld() const;

    IDevConsole* _console = nullptr;
    KeyModifiers _keyModifiers = KeyModifiers::None;
    std::optional<std::string> _buttonControl;
    bool _isPressed = false;
};

RUNTIME_TYPE_NAME(HotKeyEngineInputHandler, "Halden.DevConsole.HotKeyEngineInputHandler")

class HotKeyTrigger final : public IDevConsoleTrigger {
public:
    static constexpr std::int32_t KeyCodeD = 100;

    HotKeyTrigger(std::int32_t keyCode, KeyModifiers keyModifiers)
        : _keyCode(keyCode)
        , _keyModifiers(keyModifiers) {}

    // Binding again reuses the trigger's watcher.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

    const Engine::Ref<HotKeyEngineInputHandler>& InputHandler() const { return _inputHandler; }

private:
    std::int32_t _keyCode;
    KeyModifiers _keyModifiers;
    Engine::Ref<HotKeyEngineInputHandler> _inputHandler;
};

class MultipleTapTrigger : public IDevConsoleTrigger {
public:
    // Fails with an argument error below 2 touches.
    explicit MultipleTapTrigger(int touchesCount);
    ~MultipleTapTrigger() override;
    MultipleTapTrigger(const MultipleTapTrigger&) = delete;
    MultipleTapTrigger& operator=(const MultipleTapTrigger&) = delete;

    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

    // Absent when the devices cannot make the gesture.
    const std::shared_ptr<Engine::Input::InputAction>& InputAction() const { return _inputAction; }

private:
    void OnPerformed();

    int _touchesCount;
    std::shared_ptr<Engine::Input::InputAction> _inputAction;
    Runtime::ScopedSubscription _performed;
    IDevConsole* _console = nullptr;
};

class ThreeFingersTapTrigger final : public MultipleTapTrigger {
public:
    ThreeFingersTapTrigger() : MultipleTapTrigger(3) {}
};

}  // namespace Halden::DevConsole
