/*
 * Turns key presses and finger taps into opening and closing the console. The hot key is polled:
 * its trigger makes a watcher object whose Update compares the key's state with that of the frame
 * before. The tap is driven by events: an input action on the last finger's slot calls back, and
 * the other slots are checked then. Both paths end in ToggleConsole, and both stay idle when the
 * control or action they need could not be set up.
 */
#include "devconsole/console_triggers.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

namespace {

using Engine::Input::InputDevices;
using Engine::Input::InputSystem;

// One row of the key table. A null control marks a key that has a name for messages but cannot be
// watched, so KeyboardControlOf must test the control as well as the row.
struct NamedKey {
    std::int32_t code;
    const char* control;
    const char* name;
};

// The keys the lookup knows beyond the letters and the main row's digits.
constexpr std::array<NamedKey, 37> kNamedKeys{{
    {8, "backspace", "Backspace"},
    {9, "tab", "Tab"},
    {13, "enter", "Return"},
    {27, "escape", "Escape"},
    {32, "space", "Space"},
    {45, "minus", "Minus"},
    {61, "equals", "Equals"},
    {92, "backslash", "Backslash"},
    {127, "delete", "Delete"},
    {266, "numpadPeriod", "KeypadPeriod"},
    {267, "numpadDivide", "KeypadDivide"},
    {268, "numpadMultiply", "KeypadMultiply"},
    {269, "numpadMinus", "KeypadMinus"},
    {270, "numpadPlus", "KeypadPlus"},
    {271, "numpadEnter", "KeypadEnter"},
    {277, "insert", "Insert"},
    {278, "home", "Home"},
    {279, "end", "End"},
    {280, "pageUp", "PageUp"},
    {281, "pageDown", "PageDown"},
    {282, "f1", "F1"},
    {283, "f2", "F2"},
    {284, "f3", "F3"},
    {285, "f4", "F4"},
    {286, "f5", "F5"},
    {287, "f6", "F6"},
    {288, "f7", "F7"},
    {289, "f8", "F8"},
    {290, "f9", "F9"},
    {291, "f10", "F10"},
    {292, "f11", "F11"},
    {293, "f12", "F12"},
    // Named for the warning only: the lookup has no control for them.
    {273, nullptr, "UpArrow"},
    {274, nullptr, "DownArrow"},
    {275, nullptr, "RightArrow"},
    {276, nullptr, "LeftArrow"},
    {294, nullptr, "F13"},
}};

// The keypad digits run on from this code, so 256 to 265 are handled by arithmetic and have no
// rows in the table.
constexpr std::int32_t kKeypad0 = 256;

const NamedKey* FindNamed(std::int32_t keyCode) {
    const auto* key =
        std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                     [keyCode](const NamedKey& each) { return each.code == keyCode; });
    return key == kNamedKeys.end() ? nullptr : key;
}

bool EitherHeld(const char* left, const char* right) {
    return InputSystem::IsPressed(left) || InputSystem::IsPressed(right);
}

}  // namespace

void ToggleConsole(IDevConsole& console) {
    if (console.IsOpen()) {
        console.Close();
    } else {
        console.Open();
    }
}

std::optional<std::string> KeyboardControlOf(std::int32_t keyCode) {
    const std::string device = "<Keyboard>/";
    // Letters and digits serve as their own control names, so code 100 gives "<Keyboard>/d".
    // Upper-case codes such as 68 are not matched here and have no row in the table either.
    if ((keyCode >= 'a' && keyCode <= 'z') || (keyCode >= '0' && keyCode <= '9')) {
        return device + static_cast<char>(keyCode);
    }
    if (keyCode >= kKeypad0 && keyCode <= kKeypad0 + 9) {
        // Code 258 gives 258 - 256 = 2, hence "numpad2".
        return device + "numpad" + std::to_string(keyCode - kKeypad0);
    }
    if (const NamedKey* key = FindNamed(keyCode); key != nullptr && key->control != nullptr) {
        return device + key->control;
    }
    return std::nullopt;
}

std::string KeyCodeName(std::int32_t keyCode) {
    if (keyCode >= 'a' && keyCode <= 'z') {
        // Shifts the letter to upper case: 'd' is 100, and 100 - 97 + 65 = 68, which is 'D'.
        return std::string(1, static_cast<char>(keyCode - 'a' + 'A'));
    }
    if (keyCode >= '0' && keyCode <= '9') {
        return "Alpha" + std::string(1, static_cast<char>(keyCode));
    }
    if (keyCode >= kKeypad0 && keyCode <= kKeypad0 + 9) {
        return "Keypad" + std::to_string(keyCode - kKeypad0);
    }
    const NamedKey* key = FindNamed(keyCode);
    // A code without a row is printed as its number, so the warning still tells which key was
    // asked for.
    return key != nullptr ? key->name : std::to_string(keyCode);
}

void HotKeyEngineInputHandler::BindToDevConsole(IDevConsole& console, std::int32_t keyCode,
                                                KeyModifiers keyModifiers) {
    _console = &console;
    _keyModifiers = keyModifiers;
    // Forgets the previous binding's key state. A key already down at this moment therefore counts
    // as newly pressed in the next Update.
    _isPressed = false;
    _buttonControl = KeyboardControlOf(keyCode);
    if (!_buttonControl) {
        Runtime::Console::LogWarning("Failed to handle key '" + KeyCodeName(keyCode)
                                     + "'. Not implemented.");
    } else if (!InputDevices::HasKeyboard()) {
        // Without a keyboard the control is dropped and no warning is logged. Update then returns
        // at once, and a keyboard attached later is noticed only on another bind.
        _buttonControl.reset();
    }
}

bool HotKeyEngineInputHandler::ModifiersHeld() const {
    // Each clause holds when its modifier is not required or when either of its two keys is down.
    // With None all three pass without asking the input system.
    return (!HasModifier(_keyModifiers, KeyModifiers::Shift)
            || EitherHeld("<Keyboard>/leftShift", "<Keyboard>/rightShift"))
           && (!HasModifier(_keyModifiers, KeyModifiers::Ctrl)
               || EitherHeld("<Keyboard>/leftCtrl", "<Keyboard>/rightCtrl"))
           && (!HasModifier(_keyModifiers, KeyModifiers::Alt)
               || EitherHeld("<Keyboard>/leftAlt", "<Keyboard>/rightAlt"));
}

// Edge detection over frames: _isPressed remembers that the current press has been dealt with, and
// only a frame that finds the key up clears it. A key held for many frames thus toggles at most
// once.
void HotKeyEngineInputHandler::Update() {
    if (!_buttonControl) {
        return;
    }
    if (!InputSystem::IsPressed(*_buttonControl)) {
        _isPressed = false;
        return;
    }
    if (_isPressed) {
        return;
    }
    // Set before the modifiers are looked at, so a press without them is used up: adding Ctrl
    // while D is still down does not toggle.
    _isPressed = true;
    if (_console != nullptr && ModifiersHeld()) {
        ToggleConsole(*_console);
    }
}

void HotKeyTrigger::BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) {
    static_cast<void>(designer);
    // Created on the first bind and kept for later ones, so there is a single watcher and a new
    // bind replaces its console and key.
    if (!_inputHandler) {
        Engine::Ref<Engine::SceneObject> object =
            Engine::SceneObject::Create("HotKeyEngineInputHandler");
        _inputHandler = object->AddComponent<HotKeyEngineInputHandler>();
        Engine::Object::DontDestroyOnLoad(object.Get());
    }
    _inputHandler->BindToDevConsole(console, _keyCode, _keyModifiers);
}

MultipleTapTrigger::MultipleTapTrigger(int touchesCount) : _touchesCount(touchesCount) {
    if (touchesCount < 2) {
        throw Runtime::ArgumentException("Number of touches should not be less than 2.");
    }
    const std::vector<int>& screens = InputDevices::Touchscreens();
    if (screens.empty()) {
        Runtime::Console::LogWarning("Touchscreen is not supported.");
        return;
    }
    // One screen must offer all the slots by itself: two screens with 2 slots each do not make up
    // a tap of three.
    if (std::none_of(screens.begin(), screens.end(),
                     [touchesCount](int slots) { return slots >= touchesCount; })) {
        Runtime::Console::LogWarning("Touchscreen doesn't support " + std::to_string(touchesCount)
                                     + " fingers.");
        return;
    }
    // The last finger's slot taps; the action performs only while every slot below it touches.
    _inputAction = std::make_shared<Engine::Input::InputAction>(
        "MultipleTapTrigger_" + std::to_string(touchesCount),
        std::vector<std::string>{InputDevices::TouchPressControl(touchesCount - 1)});
    // The callback captures this, so the subscription is kept in a member that ends with the
    // trigger, and the class cannot be copied.
    _performed =
        _inputAction->Performed.Subscribe([this](Engine::Input::InputAction&) { OnPerformed(); });
}

// The action is shared and handed out by InputAction(), so it can outlive the trigger; disabling
// it here stops it from listening.
MultipleTapTrigger::~MultipleTapTrigger() {
    if (_inputAction != nullptr) {
        _inputAction->Disable();
    }
}

void MultipleTapTrigger::BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) {
    static_cast<void>(designer);
    _console = &console;
    if (_inputAction != nullptr) {
        // The action starts to listen only now, once _console is set for OnPerformed to use.
        _inputAction->Enable();
    }
}

void MultipleTapTrigger::OnPerformed() {
    // For three fingers this checks slots 0 and 1. Slot 2 is the one whose press performed the
    // action, so it needs no check.
    for (int slot = 0; slot + 1 < _touchesCount; ++slot) {
        if (!InputSystem::IsPressed(InputDevices::TouchPressControl(slot))) {
            return;
        }
    }
    if (_console != nullptr) {
        ToggleConsole(*_console);
    }
}

}  // namespace Halden::DevConsole
