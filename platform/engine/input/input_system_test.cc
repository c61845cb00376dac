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

class InputSystemTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // An action that writes its name to the log each time it is performed.
    std::shared_ptr<InputAction> Recorded(const std::string& name,
                                          std::vector<std::string> bindings) {
        auto action = std::make_shared<InputAction>(name, std::move(bindings));
        action->Performed.Add([this](InputAction& performed) { log.push_back(performed.Name()); });
        return action;
    }

    std::vector<std::string> log;
};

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
    InputSystem::Release(Keyboard::kEscape);
    InputSystem::Press("<Gamepad>/buttonEast");
    InputSystem::Press("<Touchscreen>/primaryTouch/tap");
    EXPECT_EQ(log, (std::vector<std::string>{"Back", "Tap"}));

    log.clear();
    back->Disable();
    InputSystem::Release("<Gamepad>/buttonEast");
    InputSystem::Press("<Gamepad>/buttonEast");
    EXPECT_TRUE(log.empty());
}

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
    third.reset();
    EXPECT_EQ(InputSystem::ListEnabledActions(),
              (std::vector<std::shared_ptr<InputAction>>{second}));
}

TEST_F(InputSystemTest, AControlWentDownInTheFrameAfterItsPress) {
    StepFrame();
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
    failing->Performed.Add([](InputAction&) { throw std::runtime_error("broken"); });
    auto other = Recorded("Other", {"<Gamepad>/start"});
    failing->Enable();
    other->Enable();
    Runtime::ConsoleCapture console;
    InputSystem::Press("<Gamepad>/start");
    EXPECT_EQ(log, std::vector<std::string>{"Other"});
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
}

TEST_F(InputSystemTest, ControlsOfUnknownDevicesAreRefused) {
    for (const std::string control : {"<Mouse>/leftButton", "escape", "<Keyboard>/", ""}) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(InputSystem::IsControlPath(control));
        EXPECT_THROW(InputSystem::Press(control), Runtime::ArgumentException);
        EXPECT_THROW(InputAction("Action", {control}), Runtime::ArgumentException);
    }
}

TEST_F(InputSystemTest, AnAssetIsReadFromDataAndABadBindingNamesTheActionAndTheFile) {
    ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources/Input");
    std::ofstream(folders.Data() / "Resources/Input/Actions.json")
        << R"({"maps": [{"name": "UI", "actions": [
               {"name": "Back", "bindings": ["<Keyboard>/escape", "<Gamepad>/buttonEast"]},
               {"name": "Tap", "bindings": ["<Touchscreen>/primaryTouch/tap"]}]}]})";
    std::ofstream(folders.Data() / "Resources/Input/Broken.json")
        << R"({"maps": [{"name": "UI", "actions": [{"name": "Back", "bindings": ["<Mouse>/x"]}]}]})";

    const auto back = InputActionReference("Input/Actions", "UI/Back").Action();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Bindings(),
              (std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/buttonEast"}));
    EXPECT_FALSE(back->Enabled());
    EXPECT_EQ(InputActionReference("Input/Actions", "UI/Tap").Action()->Name(), "Tap");
    EXPECT_EQ(InputActionReference("Input/Actions", "UI/Missing").Action(), nullptr);
    EXPECT_EQ(InputActionReference("Input/Actions", "Back").Action(), nullptr);

    Runtime::ConsoleCapture console;
    EXPECT_EQ(InputActionReference("Input/Broken", "UI/Back").Action(), nullptr);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_NE(console.Entries()[0].message.find("Input/Broken"), std::string::npos);
    EXPECT_NE(console.Entries()[0].message.find("Input action 'Back': '<Mouse>/x'"),
              std::string::npos);
}

}  // namespace
}  // namespace Engine::Input
