/*
 * Tests the path from a reported control change to the handlers of enabled actions, along with
 * path matching and the lookup of actions in JSON assets. Most cases report changes through
 * InputSystem, let handlers append to the fixture's log, and compare the log as a whole, so the
 * order of calls and any extra call count too. Assets come from inline JSON or from files written
 * to temporary folders.
 */
#include "platform/engine/input/input_system.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_action_asset.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine::Input {
namespace {

// Reduces an action's bindings to their paths, in binding order, so that a test can compare them
// with a plain list.
std::vector<std::string> Paths(const InputAction& action) {
    std::vector<std::string> paths;
    for (const InputBinding& binding : action.Bindings()) {
        paths.push_back(binding.path);
    }
    return paths;
}

class InputSystemTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // An action that writes its name to the log each time it is performed.
    std::shared_ptr<InputAction> Recorded(const std::string& name,
                                          std::vector<std::string> bindings) {
        auto action = std::make_shared<InputAction>(name, std::move(bindings));
        // The handler captures the fixture, so an action made here must not be performed after the
        // test object is gone; the tests hold these actions in locals, which die first.
        action->Performed.Add([this](InputAction& performed) { log.push_back(performed.Name()); });
        return action;
    }

    std::vector<std::string> log;
};

// Cancel is enabled before Back although it was created after it, so the expected log tells
// enabling order from creation order. The action named Disabled shares the escape key but is not
// enabled, and must stay out of the log.
TEST_F(InputSystemTest, APressPerformsTheEnabledActionsBoundToTheControlInTheOrderTheyWereEnabled) {
    auto back = Recorded("Back", {std::string(Keyboard::kEscape), "<Gamepad>/buttonEast"});
    auto cancel = Recorded("Cancel", {std::string(Keyboard::kEscape)});
    auto tap = Recorded("Tap", {"<Touchscreen>/primaryTouch/tap"});
    auto disabled = Recorded("Disabled", {std::string(Keyboard::kEscape)});
    cancel->Enable();
    back->Enable();
    tap->Enable();
    back->Enable();  // enabled already: keeps its place

    InputSystem::Press(Keyboard::kEscape);
    InputSystem::Press(Keyboard::kEscape);  // held: no second press
    EXPECT_EQ(log, (std::vector<std::string>{"Cancel", "Back"}));

    log.clear();
    // Escape is released first, then Back is reached through its second binding; Cancel has no
    // gamepad binding and so does not appear again.
    InputSystem::Release(Keyboard::kEscape);
    InputSystem::Press("<Gamepad>/buttonEast");
    InputSystem::Press("<Touchscreen>/primaryTouch/tap");
    EXPECT_EQ(log, (std::vector<std::string>{"Back", "Tap"}));

    log.clear();
    back->Disable();
    // Without this release the next press would be ignored as a repeat of a held control, and the
    // empty log would say nothing about Disable.
    InputSystem::Release("<Gamepad>/buttonEast");
    InputSystem::Press("<Gamepad>/buttonEast");
    EXPECT_TRUE(log.empty());
}

// Enabling gives third, first, second; taking out the middle one must leave the order of the other
// two alone.
TEST_F(InputSystemTest, EnabledActionsAreListedInOrderUntilDisabledOrDestroyed) {
    auto first = std::make_shared<InputAction>("First", std::vector<std::string>{});
    auto second = std::make_shared<InputAction>("Second", std::vector<std::string>{});
    auto third = std::make_shared<InputAction>("Third", std::vector<std::string>{});
    third->Enable();
    first->Enable();
    second->Enable();
    first->Disable();
    EXPECT_EQ(InputSystem::ListEnabledActions(),
              (std::vector<std::shared_ptr<InputAction>>{third, second}));
    // This drops the last owner, as the lists returned above were temporaries. The system stores
    // bare pointers, so a destroyed action has to leave the list, or the next listing would call
    // shared_from_this on a dead object.
    third.reset();
    EXPECT_EQ(InputSystem::ListEnabledActions(),
              (std::vector<std::shared_ptr<InputAction>>{second}));
}

TEST_F(InputSystemTest, AControlWentDownInTheFrameAfterItsPress) {
    StepFrame();
    // The held state changes at once, while the went-down mark belongs to the next frame: pressed
    // in frame n, the control reports it in n + 1 and no longer in n + 2, though it is still held.
    InputSystem::Press(Keyboard::kEscape);
    EXPECT_FALSE(InputSystem::WasPressedThisFrame(Keyboard::kEscape));
    EXPECT_TRUE(InputSystem::IsPressed(Keyboard::kEscape));
    StepFrame();
    EXPECT_TRUE(InputSystem::WasPressedThisFrame(Keyboard::kEscape));
    StepFrame();
    EXPECT_FALSE(InputSystem::WasPressedThisFrame(Keyboard::kEscape));
    EXPECT_TRUE(InputSystem::IsPressed(Keyboard::kEscape));
    InputSystem::Release(Keyboard::kEscape);
    EXPECT_FALSE(InputSystem::IsPressed(Keyboard::kEscape));
}

TEST_F(InputSystemTest, AFailingHandlerIsLoggedAndTheOtherActionsArePerformed) {
    auto failing =
        std::make_shared<InputAction>("Failing", std::vector<std::string>{"<Gamepad>/start"});
    // The failing action is enabled first, so its exception is thrown before the other action has
    // had its turn.
    failing->Performed.Add([](InputAction&) { throw std::runtime_error("broken"); });
    auto other = Recorded("Other", {"<Gamepad>/start"});
    failing->Enable();
    other->Enable();
    // The capture has to exist before the press for the logged exception to land in it.
    Runtime::ConsoleCapture console;
    InputSystem::Press("<Gamepad>/start");
    EXPECT_EQ(log, std::vector<std::string>{"Other"});
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
}

TEST_F(InputSystemTest, ControlsOfUnknownDevicesAreRefused) {
    // The cases are an unknown device, a path with no device, a known device with no control after
    // the slash, and an empty path. Each is tried on the check itself, on a press and on the
    // constructor of an action.
    for (const std::string control : {"<Joystick>/trigger", "escape", "<Keyboard>/", ""}) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(InputSystem::IsControlPath(control));
        EXPECT_THROW(InputSystem::Press(control), Runtime::ArgumentException);
        EXPECT_THROW(InputAction("Action", {control}), Runtime::ArgumentException);
    }
}

// The assets are written as files under Resources and then asked for by their path below that
// folder, without the extension.
TEST_F(InputSystemTest, AnAssetIsReadFromDataAndABadBindingNamesTheActionAndTheFile) {
    ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources/Input");
    std::ofstream(folders.Data() / "Resources/Input/Actions.json")
        << R"({"maps": [{"name": "UI", "actions": [
               {"name": "Back", "bindings": ["<Keyboard>/escape", "<Gamepad>/buttonEast"]},
               {"name": "Tap", "bindings": ["<Touchscreen>/primaryTouch/tap"]}]}]})";
    std::ofstream(folders.Data() / "Resources/Input/Broken.json")
        << R"({"maps": [{"name": "UI", "actions": [{"name": "Back", "bindings": ["<Joystick>/x"]}]}]})";

    const auto back = InputActionReference("Input/Actions", "UI/Back").Action();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Paths(*back),
              (std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/buttonEast"}));
    // Loading must not enable an action; that is left to whoever uses it.
    EXPECT_FALSE(back->Enabled());
    EXPECT_EQ(InputActionReference("Input/Actions", "UI/Tap").Action()->Name(), "Tap");
    EXPECT_EQ(InputActionReference("Input/Actions", "UI/Missing").Action(), nullptr);
    // A reference needs the "<map>/<action>" form. A bare name gives null here, although
    // FindAction of the asset itself accepts one.
    EXPECT_EQ(InputActionReference("Input/Actions", "Back").Action(), nullptr);

    // The capture starts after the lookups that are expected to work, so the single entry can be
    // put down to the broken asset.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(InputActionReference("Input/Broken", "UI/Back").Action(), nullptr);
    ASSERT_EQ(console.Entries().size(), 1u);
    // The message must name both the asset and the action with its bad path, so that whoever edits
    // the data can find the spot.
    EXPECT_NE(console.Entries()[0].message.find("Input/Broken"), std::string::npos);
    EXPECT_NE(console.Entries()[0].message.find("Input action 'Back': '<Joystick>/x'"),
              std::string::npos);
}

// Matching keeps no state, so this test does without the fixture.
TEST(InputBindingTest, PathsMatchByDeviceControlWildcardAndUsageIgnoringCase) {
    struct Case {
        std::string_view path;
        std::string_view control;
        bool matches;
    };

    // The rows come in pairs or groups that differ in one respect. For instance "touch*" takes in
    // "touch3" but not "primaryTouch", where the word is not at the start, and a path that ends
    // one segment before the control does not match it.
    for (const Case& test : std::vector<Case>{
             {"<Gamepad>/buttonSouth", "<Gamepad>/buttonSouth", true},
             {"<Gamepad>/buttonSouth", "<Gamepad>/buttonEast", false},
             {"<gamepad>/BUTTONSOUTH", "<Gamepad>/buttonSouth", true},
             {"<Touchscreen>/touch*/Press", "<Touchscreen>/touch3/press", true},
             {"<Touchscreen>/touch*/press", "<Touchscreen>/touch3/position", false},
             {"<Touchscreen>/touch*/press", "<Touchscreen>/primaryTouch/press", false},
             {"<Touchscreen>/primaryTouch", "<Touchscreen>/primaryTouch/press", false},
             {"*/{Submit}", "<Keyboard>/enter", true},
             {"*/{Submit}", "<Gamepad>/buttonSouth", true},
             {"*/{Cancel}", "<Gamepad>/buttonEast", true},
             {"*/{Cancel}", "<Gamepad>/buttonSouth", false},
             {"*/leftButton", "<Mouse>/leftButton", true},
             {"<Mouse>/leftButton", "<Pen>/leftButton", false},
         }) {
        // Labels a failure with its row, since the expectation is the same line for each case.
        SCOPED_TRACE(std::string(test.path) + " ~ " + std::string(test.control));
        EXPECT_EQ(BindingPathMatches(test.path, test.control), test.matches);
    }
}

TEST_F(InputSystemTest, ButtonsValuesAndPassThroughActionsRaiseTheirPhases) {
    // Fire is bound through its id and the others through their names, so both ways of naming an
    // action are covered. Move has a composite with two of its parts as well as a stick, which
    // lets the two sources compete.
    const auto asset = InputActionAsset::FromJson(R"({"name": "Test", "maps": [{"name": "M",
        "actions": [
          {"name": "Fire", "type": "Button", "id": "fire-id"},
          {"name": "Move", "type": "Value", "expectedControlType": "Vector2"},
          {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"}],
        "bindings": [
          {"path": "<Gamepad>/buttonSouth", "action": "fire-id"},
          {"name": "Keys", "path": "2DVector", "action": "Move", "isComposite": true},
          {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true},
          {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true},
          {"path": "<Gamepad>/leftStick", "action": "Move"},
          {"path": "<Mouse>/position", "action": "Point"}]}]})");
    for (const auto& action : asset->Actions()) {
        for (auto* notification : {&action->Started, &action->Performed, &action->Canceled}) {
            // The phase text is found by comparing addresses, because the loop runs over pointers
            // to the three events.
            const char* phase = notification == &action->Started     ? " started"
                                : notification == &action->Performed ? " performed"
                                                                     : " canceled";
            // The phase pointer is captured by value: the handler runs long after this loop
            // variable is gone, while the string literal it points to lives on.
            notification->Add([this, phase](InputAction& each) {
                const Vector2 value = each.ReadVector2();
                // Four characters are kept by cutting, not rounding: a diagonal component of
                // 0.707107 becomes "0.70".
                log.push_back(each.Name() + phase + " (" + std::to_string(value.x).substr(0, 4)
                              + ", " + std::to_string(value.y).substr(0, 4) + ")");
            });
        }
    }
    asset->Enable();
    InputSystem::Press("<Gamepad>/buttonSouth");
    InputSystem::Release("<Gamepad>/buttonSouth");
    InputSystem::Press("<Keyboard>/w");
    InputSystem::Press("<Keyboard>/d");                       // a diagonal is normalised
    // The stick's length of 0.2 is below the keys' 1, so Move keeps its value and no handler runs.
    InputSystem::SetValue("<Gamepad>/leftStick", {0.2f, 0});  // weaker than the keys
    // With w up, d alone gives (1, 0). Once d is up too, the stick is the strongest source left
    // and Move goes on at (0.2, 0) instead of being canceled.
    InputSystem::Release("<Keyboard>/w");
    InputSystem::Release("<Keyboard>/d");
    // Now no source of Move is active, which is what cancels it.
    InputSystem::SetValue("<Gamepad>/leftStick", {});
    InputSystem::SetValue("<Mouse>/position", {3, 4});
    InputSystem::SetValue("<Mouse>/position", {3, 4});  // no change
    // Fire gives three entries, Move six and Point one. Point has no started entry because a
    // pass-through action goes straight to performed, and the repeated position adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Fire started (1.00, 0.00)", "Fire performed (1.00, 0.00)",
                       "Fire canceled (0.00, 0.00)", "Move started (0.00, 1.00)",
                       "Move performed (0.00, 1.00)", "Move performed (0.70, 0.70)",
                       "Move performed (1.00, 0.00)", "Move performed (0.20, 0.00)",
                       "Move canceled (0.00, 0.00)", "Point performed (3.00, 4.00)"}));
}

// Both actions are bound to a stick that is already pushed when they are enabled; the one with
// initialStateCheck must react at once.
TEST_F(InputSystemTest, AnInitialCheckReportsAHeldValueAtEnableAndDisableCancels) {
    InputActionDefinition definition;
    definition.name = "Stick";
    definition.type = InputActionType::Value;
    definition.initialStateCheck = true;
    definition.bindings = {"<Gamepad>/leftStick"};
    auto stick = std::make_shared<InputAction>(definition, std::vector<InputBinding>{});
    auto plain = Recorded("Plain", {"<Gamepad>/leftStick"});
    stick->Performed.Add([this](InputAction&) { log.push_back("stick performed"); });
    stick->Canceled.Add([this](InputAction&) { log.push_back("stick canceled"); });
    // The value is set before either action is enabled, so no notification of this change can
    // reach them and a reaction must come from Enable itself.
    InputSystem::SetValue("<Gamepad>/leftStick", {0, -1});
    stick->Enable();
    plain->Enable();  // a button without the check waits for the next change
    EXPECT_EQ(log, std::vector<std::string>{"stick performed"});
    // The stick is still pushed, so the cancel comes from disabling the action and not from a
    // change of the control.
    stick->Disable();
    EXPECT_EQ(log, (std::vector<std::string>{"stick performed", "stick canceled"}));
    EXPECT_EQ(stick->Phase(), InputActionPhase::Disabled);
}

TEST_F(InputSystemTest, AnAssetFindsMapsActionsAndSchemesByNameOrId) {
    // Two maps hold an action named Jump, so the lookups can show which one is found. The first
    // has ids for the map and the action, the second has none.
    const auto asset = InputActionAsset::FromJson(R"({"name": "Test",
        "maps": [{"name": "Player", "id": "p-id", "actions": [{"name": "Jump", "id": "j-id"}]},
                 {"name": "UI", "actions": [{"name": "Jump"}, {"name": "Back"}]}],
        "controlSchemes": [{"name": "Touch", "bindingGroup": "Touch",
                            "devices": [{"devicePath": "<Touchscreen>", "isOptional": false}]},
                           {"name": "Gamepad", "bindingGroup": "Gamepad",
                            "devices": [{"devicePath": "<Gamepad>", "isOptional": false},
                                        {"devicePath": "<VirtualMouse>", "isOptional": true}]}]})");
    // A bare name takes the first match in map order, which is the Jump of Player; the id and the
    // map's id with the action's name must lead to the same object.
    const auto jump = asset->FindAction("Jump");
    EXPECT_EQ(asset->FindAction("j-id"), jump);
    EXPECT_EQ(asset->FindAction("p-id/Jump"), jump);
    EXPECT_EQ(asset->FindAction("UI/Jump"), asset->FindActionMap("UI")->Actions()[0]);
    EXPECT_EQ(asset->FindAction("Missing"), nullptr);
    // The cast discards the returned pointer, as the exception is all that matters here.
    EXPECT_THROW(static_cast<void>(asset->FindAction("UI/Missing", true)),
                 Runtime::ArgumentException);
    EXPECT_TRUE(asset->Contains(*jump));
    // An equal name is not enough: an action made outside the asset is not part of it.
    EXPECT_FALSE(asset->Contains(InputAction("Jump", {})));
    EXPECT_EQ(asset->Actions().size(), 3u);
    // Indexes follow the order of the schemes in the data, counted from 0.
    EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 1u);
    EXPECT_EQ(asset->FindControlSchemeIndex("Mouse"), std::nullopt);
    EXPECT_EQ(asset->ControlSchemes()[1].devices[1],
              (InputDeviceRequirement{"<VirtualMouse>", true}));

    const InputActionMap& ui = *asset->FindActionMap("UI");
    // Back is enabled alone, which also means that the asset's Enable below meets an action that
    // is enabled already.
    ui.Actions()[1]->Enable();
    EXPECT_FALSE(ui.Enabled());  // only one of its actions
    asset->Enable();
    EXPECT_TRUE(ui.Enabled());
    asset->Disable();
    // The list spans the process, so an empty one shows that the actions of both maps were
    // disabled.
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());
}

}  // namespace
}  // namespace Engine::Input
