/*
 * Drives the window through its own controls and checks what reaches a recording haptic service.
 * The fixture puts a player with that service in the scene and stops the game's time. Each test
 * then sets or reads the rows, presses the button, steps frames of 0.1 seconds and compares the
 * recorded pulses.
 */
#include "bootstrap/haptic_sequence_console_window.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "extensions/sound/sound_services_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {
namespace {

namespace Console = Halden::DevConsole;
using Loomwork::HapticFeedbackType;

class HapticSequenceConsoleWindowTest : public ::testing::Test,
                                        protected Engine::Testing::SceneTest {
protected:
    // The window is a member, so it is built before this body creates the player; that works
    // because the player is looked up only at the press.
    HapticSequenceConsoleWindowTest() {
        Engine::SceneObject::Create("Haptics")
            ->AddComponent<HapticSequencePlayer>()
            ->SetHapticService(_haptics);
        // The open console holds the game's time.
        Engine::Time::SetTimeScale(0);
    }

    // The time scale is global, so it is put back for the tests that follow.
    ~HapticSequenceConsoleWindowTest() override { Engine::Time::SetTimeScale(1); }

    // The row's widget after its title.
    template <class W>
    W& Row(int index) {
        // Both casts are to references, so a wrong index or widget type throws instead of yielding
        // null.
        auto& row = dynamic_cast<Console::ConsolePropertyLayout&>(*_window.Widgets().at(index));
        return dynamic_cast<W&>(*row.Widgets().front());
    }

    void Play() { dynamic_cast<Console::ConsoleButton&>(*_window.Widgets().back()).Press(); }

    std::shared_ptr<Loomwork::Testing::RecordingHapticService> _haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
    HapticSequenceConsoleWindow _window;
};

TEST_F(HapticSequenceConsoleWindowTest, PlaysTheShownFeedbackOnRealTime) {
    EXPECT_EQ(_window.FeedbackType()->Value(), HapticFeedbackType::LightImpact);
    EXPECT_EQ(Row<Console::FloatInputField>(1).Text(), "0.1");
    EXPECT_EQ(Row<Console::FloatInputField>(2).Text(), "1");
    Play();
    // 1.5 seconds pass, more than the 1 second asked for, so the ten expected pulses also show
    // that the sequence stops.
    StepFrames(15, 0.1f);
    EXPECT_EQ(_haptics->feedbacks,
              std::vector<HapticFeedbackType>(10, HapticFeedbackType::LightImpact));
}

TEST_F(HapticSequenceConsoleWindowTest, EachPressPlaysTheValuesShownThen) {
    Engine::UI::Dropdown& type = *_window.FeedbackType()->Control();
    type.Show();
    type.PickOption(_window.FeedbackType()->Items()->IndexOf(HapticFeedbackType::Success));
    Engine::UI::InputField& time = *Row<Console::FloatInputField>(2).InputField();
    time.TypeOverAll('0');
    time.EndEdit();
    Play();  // no time: nothing
    StepFrames(3, 0.1f);
    EXPECT_TRUE(_haptics->feedbacks.empty());
    // Typed after the "0" left in the field, these make the time 0.25.
    for (const char c : {'.', '2', '5'}) {
        time.Type(c);
    }
    time.EndEdit();
    Play();
    StepFrames(5, 0.1f);
    // 0.25 seconds at a period of 0.1 leave room for pulses at 0, 0.1 and 0.2.
    EXPECT_EQ(_haptics->feedbacks, std::vector<HapticFeedbackType>(3, HapticFeedbackType::Success));
}

}  // namespace
}  // namespace Game
