/*
 * Builds the value rows with their starting values, then a button whose handler reads them at the
 * press and hands them to the haptic player.
 */
#include "bootstrap/haptic_sequence_console_window.h"

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {

namespace Console = Halden::DevConsole;

HapticSequenceConsoleWindow::HapticSequenceConsoleWindow() {
    SetCaption("Haptic Player");
    // The order of these calls is the order of the window's widgets: the test finds the rows by
    // index and the button as the last one.
    _type = Console::EnumDropdownExtensions::AddEnumDropdownProperty<Loomwork::HapticFeedbackType>(
        *this, "Feedback Type");
    _type->SetValue(Loomwork::HapticFeedbackType::LightImpact);
    _period = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Feedback Period");
    _period->SetValue(0.1f);
    _time = Console::FloatInputFieldExtensions::AddFloatProperty(*this, "Feedback Time");
    _time->SetValue(1);
    Console::ConsoleButtonExtensions::AddButton(*this, "Play")
        ->AddClickHandler([this](Console::ConsoleButton&) { Play(); });
}

void HapticSequenceConsoleWindow::Play() const {
    // The player is looked up at each press, and without an instance the press does nothing.
    if (const Engine::Ref<HapticSequencePlayer>& player = HapticSequencePlayer::Instance()) {
        player->PlayHapticSequence(_type->Value(), _period->Value(), _time->Value(), true);
    }
}

}  // namespace Game
