/*
 * Checks the input set against its own document and drives it with simulated presses. One test
 * flattens all maps and actions to text and compares the result as a whole; the others cover
 * failed construction, the registration of callbacks, and enabling, disabling and disposal.
 * Presses go through the static InputSystem and not through the set, so the tests enable the set
 * first, and a button left down in one step still counts in the next.
 */
#include "game/play/game_input_actions.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

using Engine::Input::InputAction;
using Engine::Input::InputSystem;

// Puts an action on one line: name, type, expected control, the initial-check flag, then the
// bindings. The options key, for example, becomes "OptionsKey button Button | <Keyboard>/alt
// (Mouse)".
std::string Describe(const InputAction& action) {
    // Indexed by the enum's numeric value, so the texts must keep the enum's order.
    static constexpr const char* kTypes[] = {"value", "button", "pass-through"};
    std::string text = action.Name() + " " + kTypes[static_cast<int>(action.Type())];
    if (!action.ExpectedControlType().empty()) {
        text += " " + action.ExpectedControlType();
    }
    if (action.InitialStateCheck()) {
        text += " initial";
    }
    for (const auto& binding : action.Bindings()) {
        // The head of a composite starts after a bar and prints path and name, "2DVector
        // Keyboard"; its parts follow without a bar, as in "up=<Keyboard>/upArrow".
        text += binding.isPartOfComposite ? " " + binding.name + "=" : " | ";
        text += binding.isComposite ? binding.path + " " + binding.name : binding.path;
        if (!binding.groups.empty()) {
            text += " (" + binding.groups + ")";
        }
    }
    return text;
}

class GameInputActionsTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(GameInputActionsTest, TheDocumentHoldsTheFiveMapsTheirActionsBindingsAndSchemes) {
    GameInputActions input;
    std::vector<std::string> maps;
    for (const auto& map : input.Asset()->Maps()) {
        maps.push_back(map.Name() + ":");
        for (const auto& action : map.Actions()) {
            maps.push_back(Describe(*action));
        }
    }
    // The comparison covers order too: a map, action or binding moved within the document fails
    // here just as a changed one does.
    EXPECT_EQ(maps,
              (std::vector<std::string>{
                  "Player:",
                  "Joystick value Vector2 initial | 2DVector Keyboard up=<Keyboard>/upArrow "
                  "(Mouse) down=<Keyboard>/downArrow (Mouse) left=<Keyboard>/leftArrow (Mouse) "
                  "right=<Keyboard>/rightArrow (Mouse) | <Gamepad>/dpad (Gamepad) | "
                  "<Gamepad>/leftStick (Gamepad)",
                  "Controller:",
                  "Cancel button Button | <Gamepad>/buttonSouth (Gamepad)",
                  "Accept button Button | <Gamepad>/buttonEast (Gamepad)",
                  "Start button Button | <Gamepad>/start (Gamepad)",
                  "Select button Button | <Gamepad>/select (Gamepad)",
                  "Action1 button Button | <Gamepad>/buttonWest (Gamepad)",
                  "Action2 button Button | <Gamepad>/buttonNorth (Gamepad)",
                  "ShoulderLeft button Button | <Gamepad>/leftShoulder (Gamepad)",
                  "ShoulderRight button Button | <Gamepad>/rightShoulder (Gamepad)",
                  "General:",
                  "Touch value Touch initial | <Touchscreen>/primaryTouch (Touch)",
                  "AnyClick button Button | <Mouse>/leftButton (Mouse) | <Pen>/tip (Touch) | "
                  "<Touchscreen>/touch*/Press (Touch) | <Gamepad>/rightStickPress (Gamepad)",
                  "Cheats:",
                  "OptionsKey button Button | <Keyboard>/alt (Mouse)",
                  "OffersKey button Button | <Keyboard>/i (Mouse)",
                  "MissionKey button Button | <Keyboard>/x (Mouse)",
                  "QuestKey button Button | <Keyboard>/z (Mouse)",
                  "UI:",
                  "NavigateUI value Vector2 initial | <Gamepad>/rightStick (Gamepad)",
                  "Point pass-through Vector2 initial | <Mouse>/position (Mouse;Gamepad) | "
                  "<Pen>/position (Touch) | <Touchscreen>/touch*/position (Touch)",
                  "Click pass-through Button initial | <Mouse>/leftButton (Mouse;Gamepad) | "
                  "<Pen>/tip (Touch) | <Touchscreen>/touch*/press (Touch) | "
                  "<Gamepad>/rightShoulder (Gamepad) | <Gamepad>/rightTrigger (Gamepad) | "
                  "<Gamepad>/rightStickPress (Gamepad)",
                  "Submit button Button | */{Submit}",
                  "Cancel button Button | */{Cancel}",
              }));
    EXPECT_EQ(input.Asset()->AssetName(), "GameInputActions");
    EXPECT_EQ(input.Asset()->Version(), 1);
    EXPECT_EQ(input.TouchScheme().bindingGroup, "Touch");
    EXPECT_EQ(input.TouchScheme().devices,
              (std::vector<Engine::Input::InputDeviceRequirement>{{"<Touchscreen>", false}}));
    EXPECT_EQ(input.GamepadScheme().devices, (std::vector<Engine::Input::InputDeviceRequirement>{
                                                 {"<Gamepad>", false}, {"<VirtualMouse>", true}}));
    EXPECT_EQ(input.MouseScheme().devices, (std::vector<Engine::Input::InputDeviceRequirement>{
                                               {"<Mouse>", false}, {"<Keyboard>", true}}));
    // Every map and action has an id of its own.
    EXPECT_EQ(input.FindAction(input.Player().Joystick()->Id()), input.Player().Joystick());
}

TEST_F(GameInputActionsTest, AMapOrActionTheDocumentLacksFailsTheHandle) {
    const auto asset = Engine::Input::InputActionAsset::FromJson(
        R"({"maps": [{"name": "Player", "actions": [{"name": "Jump"}]}]})");
    // The small document has a Player map whose only action is Jump, so this handle fails on its
    // missing action and the next one on its missing map.
    EXPECT_THROW(PlayerActions{*asset}, Runtime::ArgumentException);
    EXPECT_THROW(UIActions{*asset}, Runtime::ArgumentException);
}

// Logs two of the eight actions and ignores the rest. The log is held by reference and must
// outlive the recorder; the test relies on that when it lets a recorder go and keeps its log.
class RecordingController final : public IControllerActions {
public:
    explicit RecordingController(std::vector<std::string>& log) : _log(log) {}

    void OnCancel(InputAction& context) override { Write("Cancel", context); }

    void OnAccept(InputAction& context) override { Write("Accept", context); }

    void OnStart(InputAction&) override {}

    void OnSelect(InputAction&) override {}

    void OnAction1(InputAction&) override {}

    void OnAction2(InputAction&) override {}

    void OnShoulderLeft(InputAction&) override {}

    void OnShoulderRight(InputAction&) override {}

private:
    void Write(const char* name, InputAction& context) {
        // In the order of the phase enum, whose numeric value is the index: 3 gives "performed".
        static constexpr const char* kPhases[] = {"disabled", "waiting", "started", "performed",
                                                  "canceled"};
        _log.push_back(std::string(name) + " " + kPhases[static_cast<int>(context.Phase())]);
    }

    std::vector<std::string>& _log;
};

TEST_F(GameInputActionsTest, CallbacksAreAddedOnceRemovedAndReplacedAndTheSouthButtonCancels) {
    GameInputActions input;
    input.Enable();
    std::vector<std::string> log;
    auto first = std::make_shared<RecordingController>(log);
    ControllerActions& controller = input.Controller();
    controller.AddCallbacks(first);
    controller.AddCallbacks(first);  // once only
    controller.AddCallbacks(nullptr);
    // South is pressed and released and so gives three entries, while East is only pressed and has
    // no "canceled" yet. A second registration of the same recorder would double each entry.
    InputSystem::Press("<Gamepad>/buttonSouth");
    InputSystem::Release("<Gamepad>/buttonSouth");
    InputSystem::Press("<Gamepad>/buttonEast");
    EXPECT_EQ(log,
              (std::vector<std::string>{"Cancel started", "Cancel performed", "Cancel canceled",
                                        "Accept started", "Accept performed"}));

    log.clear();
    // East is still down, so its release below would log "Accept canceled" if the recorder were
    // still registered. That gives the empty log its meaning.
    controller.RemoveCallbacks(first);
    InputSystem::Release("<Gamepad>/buttonEast");
    EXPECT_TRUE(log.empty());

    std::vector<std::string> secondLog;
    auto second = std::make_shared<RecordingController>(secondLog);
    // The first recorder is put back so that SetCallbacks has a registration to replace.
    controller.AddCallbacks(first);
    controller.SetCallbacks(second);  // the first is forgotten
    InputSystem::Press("<Gamepad>/buttonEast");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(secondLog, (std::vector<std::string>{"Accept started", "Accept performed"}));

    // A registrant that is gone drops out at its next notification; none leaves the map bare.
    second.reset();
    // East is again still down, so this release raises the notification at which the expired
    // registration is dropped.
    InputSystem::Release("<Gamepad>/buttonEast");
    controller.SetCallbacks(nullptr);
    // Registered only to be cleared by the next call; the press that follows must reach nobody.
    controller.AddCallbacks(first);
    controller.SetCallbacks(nullptr);
    InputSystem::Press("<Gamepad>/buttonSouth");
    EXPECT_TRUE(log.empty());
}

TEST_F(GameInputActionsTest, MapsEnableAndDisableAsAWholeAndDisposeLetsTheAssetGo) {
    GameInputActions input;
    // Construction alone enables nothing.
    EXPECT_FALSE(input.Player().Enabled());
    input.Enable();
    EXPECT_TRUE(input.Cheats().Enabled());
    input.Player().Disable();
    EXPECT_FALSE(input.Player().Enabled());
    EXPECT_FALSE(input.Player().Joystick()->Enabled());
    input.Player().Enable();
    // The up arrow is the "up" part of Joystick's keyboard composite, so the action reads (0, 1).
    InputSystem::Press("<Keyboard>/upArrow");
    EXPECT_EQ(input.Player().Joystick()->ReadVector2(), Engine::Vector2(0, 1));

    // A copy of the shared pointer, taken before Dispose, so that the action can still be
    // questioned afterwards.
    const auto joystick = input.Player().Joystick();
    input.Dispose();
    EXPECT_FALSE(joystick->Enabled());
    EXPECT_FALSE(input.Contains(*joystick));
    // Asks the whole input system and not just this set, so an action left enabled in any of the
    // maps would show up.
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());
}

}  // namespace
}  // namespace Game
