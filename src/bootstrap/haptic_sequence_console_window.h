#pragma once

// The console window "Haptic Player": repeats a kind of haptic feedback through the game's haptic
// sequence player, one pulse every "Feedback Period" seconds for "Feedback Time" seconds of real
// time, so that it plays while the open console holds the game's time. The values are read when
// "Play" is pressed; each press starts a sequence of its own.

#include <memory>

#include "devconsole/console_dropdowns.h"
#include "devconsole/custom_console_window.h"
#include "extensions/sound/haptic_feedback_type.h"

namespace Halden::DevConsole {
class FloatInputField;
}

namespace Game {

class HapticSequenceConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow {
public:
    HapticSequenceConsoleWindow();

    const std::shared_ptr<Halden::DevConsole::EnumDropdown<Loomwork::HapticFeedbackType>>&
    FeedbackType() const {
        return _type;
    }

private:
    void Play() const;

    std::shared_ptr<Halden::DevConsole::EnumDropdown<Loomwork::HapticFeedbackType>> _type;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _period;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _time;
};

}  // namespace Game
