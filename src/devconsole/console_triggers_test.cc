/*
 * Tests the triggers through simulated devices and a real console. Each test builds a console with
 * its trigger, presses controls or sends pointer events, and then looks at whether the console is
 * open and what was logged. Keyboard tests must step a frame after a change, because the hot key's
 * watcher reads the keys in Update, whereas touches and pointer events take effect at once. The
 * overlay button's tests also look at the state it stores, in one case across a restart.
 */
#include "devconsole/console_triggers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_state_data.h"
#include "devconsole/console_test_support.h"
#include "devconsole/overlay_button_trigger.h"
#include "devconsole/toolbar_toggle_button.h"
#include "devconsole/ui_movable_object.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {
namespace {

using Engine::Input::InputDevices;
using Engine::Input::InputSystem;

class ConsoleTriggersTest : public Testing::ConsoleTest {
protected:
    // The keyboard has to be there before a console is built, since binding a hot key without one
    // drops its control.
    ConsoleTriggersTest() { InputDevices::AttachKeyboard(); }

    std::shared_ptr<Testing::BuiltConsole>
    Build(std::vector<std::shared_ptr<IDevConsoleTrigger>> triggers) {
        auto console = std::make_shared<Testing::BuiltConsole>();
        console->Build(std::move(triggers));
        return console;
    }

    // Each change gets a frame of its own. Pressing and releasing within one frame would go unseen
    // by the watcher, and the last frame lets it notice the release, so that the next tap counts
    // as a new press.
    static void Tap(const std::string& control) {
        InputSystem::Press(control);
        StepFrame();
        InputSystem::Release(control);
        StepFrame();
    }
};

TEST_F(ConsoleTriggersTest, TheHotKeyTogglesOnTheKeysDownEdgeWithItsModifiersHeld) {
    auto trigger = std::make_shared<HotKeyTrigger>(HotKeyTrigger::KeyCodeD, KeyModifiers::Ctrl);
    auto console = Build({trigger});
    ASSERT_TRUE(trigger->InputHandler()->HasControl());
    InputSystem::Press("<Keyboard>/leftCtrl");
    InputSystem::Press("<Keyboard>/d");
    StepFrames(3);  // held: one toggle
    EXPECT_TRUE(console->IsOpen());
    InputSystem::Release("<Keyboard>/d");
    // This frame sees D up and clears the watcher's pressed state; without it the tap below would
    // be taken as the same press.
    StepFrame();
    Tap("<Keyboard>/d");  // again with Ctrl still held
    EXPECT_FALSE(console->IsOpen());
    InputSystem::Release("<Keyboard>/leftCtrl");

    // D first, Ctrl after: the modifiers count only as the key goes down.
    InputSystem::Press("<Keyboard>/d");
    // The watcher uses up this press while Ctrl is still up, so the frames with Ctrl down find it
    // already handled.
    StepFrame();
    InputSystem::Press("<Keyboard>/rightCtrl");
    StepFrames(2);
    EXPECT_FALSE(console->IsOpen());
    InputSystem::Release("<Keyboard>/d");
    InputSystem::Release("<Keyboard>/rightCtrl");
    StepFrame();

    // A modifier not asked for does not stop it.
    InputSystem::Press("<Keyboard>/leftShift");
    InputSystem::Press("<Keyboard>/rightCtrl");
    Tap("<Keyboard>/d");
    EXPECT_TRUE(console->IsOpen());
    // Without Ctrl nothing happens.
    InputSystem::Release("<Keyboard>/rightCtrl");
    Tap("<Keyboard>/d");
    EXPECT_TRUE(console->IsOpen());
}

TEST_F(ConsoleTriggersTest, TheKeyLookupKnowsItsKeysAndWarnsOfOthersOnce) {
    // Covers each branch of the lookup: a letter, a digit, a keypad digit worked out from its
    // code, and rows of the table.
    for (const auto& [code, control] :
         std::vector<std::pair<int, std::string>>{{'d', "<Keyboard>/d"},
                                                  {'7', "<Keyboard>/7"},
                                                  {13, "<Keyboard>/enter"},
                                                  {258, "<Keyboard>/numpad2"},
                                                  {266, "<Keyboard>/numpadPeriod"},
                                                  {293, "<Keyboard>/f12"}}) {
        EXPECT_EQ(KeyboardControlOf(code), control) << code;
    }
    // Code 294 has a name in the table but no control, so the warning can say F13 and yet nothing
    // is watched.
    auto trigger = std::make_shared<HotKeyTrigger>(294, KeyModifiers::None);
    auto console = Build({trigger});
    // Checked before the second build, because each bind looks the key up again and would log the
    // warning again.
    EXPECT_EQ(_capture.Messages(),
              std::vector<std::string>{"Failed to handle key 'F13'. Not implemented."});
    EXPECT_FALSE(trigger->InputHandler()->HasControl());
    // Binding again reuses the one watcher.
    const Engine::Ref<HotKeyEngineInputHandler> handler = trigger->InputHandler();
    Build({trigger});
    EXPECT_EQ(trigger->InputHandler(), handler);
}

TEST_F(ConsoleTriggersTest, AManyFingerTapChecksTheDevicesWhenItIsMade) {
    // The inner handler checks the message and throws the error on, so that EXPECT_THROW can still
    // check its type.
    EXPECT_THROW(
        {
            try {
                MultipleTapTrigger trigger(1);
            } catch (const Runtime::ArgumentException& error) {
                EXPECT_EQ(error.Message(), "Number of touches should not be less than 2.");
                throw;
            }
        },
        Runtime::ArgumentException);
    ThreeFingersTapTrigger noScreen;
    EXPECT_EQ(noScreen.InputAction(), nullptr);
    // Two slots are one short of three, which leads to the second warning. The trigger made
    // earlier is unaffected, as devices are checked only in the constructor.
    InputDevices::AttachTouchscreen(2);
    ThreeFingersTapTrigger smallScreen;
    EXPECT_EQ(smallScreen.InputAction(), nullptr);
    EXPECT_EQ(_capture.Messages(), (std::vector<std::string>{"Touchscreen is not supported.",
                                                             "Touchscreen doesn't support 3 "
                                                             "fingers."}));
}

TEST_F(ConsoleTriggersTest, ThreeFingersToggleOnATenSlotScreen) {
    InputDevices::AttachTouchscreen(10);
    auto trigger = std::make_shared<ThreeFingersTapTrigger>();
    ASSERT_NE(trigger->InputAction(), nullptr);
    EXPECT_EQ(trigger->InputAction()->Name(), "MultipleTapTrigger_3");
    auto console = Build({trigger});
    const std::string first = InputDevices::TouchPressControl(0);
    const std::string second = InputDevices::TouchPressControl(1);
    const std::string third = InputDevices::TouchPressControl(2);
    // The third slot does perform the action, but OnPerformed finds slot 0 up and returns.
    InputSystem::Press(third);  // one finger in the third slot alone is no gesture
    InputSystem::Release(third);
    EXPECT_FALSE(console->IsOpen());
    InputSystem::Press(first);
    InputSystem::Press(second);
    // The order matters: the action listens to the third slot only, so the other two must already
    // be down. No frame is stepped, as the action calls back on the press itself.
    InputSystem::Press(third);
    EXPECT_TRUE(console->IsOpen());
    // The first two fingers stay down, so lifting and pressing the third is enough for another
    // toggle.
    InputSystem::Release(third);
    InputSystem::Press(third);
    EXPECT_FALSE(console->IsOpen());
    EXPECT_TRUE(_capture.Entries().empty());
}

class OverlayButtonTest : public ConsoleTriggersTest {
protected:
    std::shared_ptr<OverlayButtonTrigger> _trigger = std::make_shared<OverlayButtonTrigger>();

    OverlayButtonTriggerView& View() { return *_trigger->View(); }

    // Sends the whole sequence of a real click, since the button reacts to the pointer going down
    // as well as to the click.
    void Click() {
        Engine::SceneObject& object = *View().SceneObject();
        Engine::UI::PointerEvents::SendPointerDown(object, {});
        Engine::UI::PointerEvents::SendPointerUp(object, {});
        Engine::UI::PointerEvents::SendPointerClick(object, {});
    }
};

TEST_F(OverlayButtonTest, TheButtonOpensAClosedConsoleOnlyAndNotAfterADrag) {
    auto console = Build({_trigger});
    Click();
    EXPECT_TRUE(console->IsOpen());
    Click();
    EXPECT_TRUE(console->IsOpen());  // it never closes
    console->Close();
    Engine::SceneObject& object = *View().SceneObject();
    Engine::UI::PointerEvents::SendPointerDown(object, {});
    // The button grows by a tenth while it is held and must be back at 1 after the release.
    EXPECT_FLOAT_EQ(View().Transform().LocalScale().x, 1.1f);
    Engine::UI::PointerEvents::SendBeginDrag(object, {{}, {500, 500}, {}});
    Engine::UI::PointerEvents::SendDrag(object, {{}, {400, 450}, {}});
    Engine::UI::PointerEvents::SendEndDrag(object, {{}, {400, 450}, {}});
    Engine::UI::PointerEvents::SendPointerUp(object, {});
    // The click is sent even though a drag came before it, which shows that the button itself must
    // ignore it.
    Engine::UI::PointerEvents::SendPointerClick(object, {});
    EXPECT_FLOAT_EQ(View().Transform().LocalScale().x, 1);
    EXPECT_FALSE(console->IsOpen());
    EXPECT_TRUE(ConsoleStateData::GetVector2(OverlayButtonTriggerView::PositionKey).has_value());
}

TEST_F(OverlayButtonTest, ItsDefaultPlaceAndItsSwitchAreKeptAcrossRuns) {
    _trigger->SetDefaultPosition({-100, 220}, {1, 0});
    auto console = Build({_trigger});
    // The centre 100 left of the right edge and 220 above the bottom; anchors at the centre.
    const Engine::Vector2 half{Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f};
    // On a screen of 1920 by 1080 half is (960, 540), so the expected position is (860, -320) from
    // the centre.
    EXPECT_EQ(View().Position(), (Engine::Vector2{half.x - 100, 220 - half.y}));
    ASSERT_NE(View().ToolbarToggle(), nullptr);
    EXPECT_EQ(View().ToolbarToggle()->TopText(), "Button");
    EXPECT_TRUE(View().ToolbarToggle()->Value());
    console->Open();
    View().ToolbarToggle()->Press();
    EXPECT_FALSE(View().Visible());
    // The fallback passed is true, so a false result can only come from the stored value.
    EXPECT_FALSE(ConsoleStateData::GetBool(OverlayButtonTriggerView::OverlayVisibleKey, true));

    Engine::PlayerPrefs::Save();  // as the application's quit does
    Restart();                    // the next run: the stored switch beats the default
    InputDevices::AttachKeyboard();
    // The new run needs a trigger of its own, which has to read the stored switch instead of
    // taking over the old trigger's state.
    _trigger = std::make_shared<OverlayButtonTrigger>();
    Build({_trigger});
    // No default position is set in this run, and the button stays hidden by the stored switch
    // alone.
    EXPECT_FALSE(View().Visible());
    EXPECT_FALSE(View().ToolbarToggle()->Value());
}

}  // namespace
}  // namespace Halden::DevConsole
