#include "bootstrap/game_events_console_window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "save/game_events_data.h"

namespace Game {
namespace {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

constexpr const char* kTwoEvents = R"({"_gameEventsSettings": {"_isEventsEnabled": true,
    "_events": [{"_id": "fair", "_isContentNotRequired": true},
                {"_id": "cup", "_isContentNotRequired": true}]}})";

class GameEventsConsoleWindowTest : public Testing::BuildingsTest {
protected:
    void Build(const char* settings = kTwoEvents) {
        Start(settings);
        window = std::make_unique<GameEventsConsoleWindow>();
    }

    ~GameEventsConsoleWindowTest() override {
        if (controller) {
            controller->Dispose();
            controller.reset();
            StepFrame(0);
        }
    }

    void AddController() {
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
    }

    Console::ConsoleToggle& Debug() {
        return Console::Testing::Control<Console::ConsoleToggle>(*window);
    }

    Console::StringDropdown& Events() {
        return Console::Testing::Control<Console::StringDropdown>(*window);
    }

    Console::IntInputField& Field(int index) {
        return Console::Testing::Control<Console::IntInputField>(*window, index);
    }

    // What the window shows: the switch, the chosen event's index, the start and the length.
    std::string Shown() {
        return std::string(Debug().Value() ? "on " : "off ")
               + std::to_string(Events().SelectedItemIndex()) + " " + Field(1).Text() + " "
               + Field(2).Text();
    }

    void Press(const std::string& text) { Console::Testing::Button(*window, text).Press(); }

    std::unique_ptr<GameEventsConsoleWindow> window;
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// Without a live-events controller the window shows the defaults and its switch and buttons
// change nothing but each logs the console's warning.
TEST_F(GameEventsConsoleWindowTest, WithoutAControllerTheDefaultsShowAndNothingChanges) {
    Build();
    window->OnConsoleOpening();
    EXPECT_EQ(Shown(), "off 0 30 600");
    Runtime::ConsoleCapture capture;
    Debug().OnPointerClick();
    Press("Modify Event");
    Press("Add");
    Press("Remove All Events Data");
    std::vector<std::string> warnings;
    for (const auto& entry : capture.Entries()) {
        warnings.push_back(entry.message);
    }
    EXPECT_THAT(warnings, ElementsAre("[Dev Console]: GameEventsController is not available",
                                      "[Dev Console]: GameEventsController is not available",
                                      "[Dev Console]: GameEventsController is not available",
                                      "[Dev Console]: GameEventsController is not available"));
    window->OnConsoleOpening();
    EXPECT_EQ(Shown(), "off 0 30 600");
}

// "Modify Event" takes no press while "Debug" is off; with it on, the chosen event, start and
// length go into the record, rescheduled from now, and the next opening shows them.
TEST_F(GameEventsConsoleWindowTest, ModifyEventWritesTheOverrideThatTheNextOpeningShows) {
    Build();
    AddController();
    window->OnConsoleOpening();
    Press("Modify Event");
    EXPECT_EQ(controller->GetDebugData(), nullptr);

    Debug().OnPointerClick();
    const std::shared_ptr<GameEventDebugData> data = controller->GetDebugData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsDebugEventEnabled);
    Events().SetSelectedItemIndex(1);
    Console::Testing::TypeOver(Field(1), "10");
    Console::Testing::TypeOver(Field(2), "120");
    Press("Modify Event");
    EXPECT_EQ(data->ModifiedEventId, std::optional<std::string>("cup"));
    EXPECT_EQ(data->StartEventOffset, 10);
    EXPECT_EQ(data->EventDuration, 120);
    EXPECT_NE(data->EventDateTime, Runtime::DateTime());

    window->OnConsoleOpening();
    EXPECT_EQ(Shown(), "on 1 10 120");
}

// A record naming an event the settings no longer hold selects none, and "Modify Event" then
// leaves the record as it is; a switch without a record makes an empty one.
TEST_F(GameEventsConsoleWindowTest, AnOverrideOfAnUnknownEventSelectsNoneAndModifiesNothing) {
    Build();
    AddController();
    window->OnConsoleOpening();
    Debug().OnPointerClick();
    std::shared_ptr<GameEventDebugData> data = controller->GetDebugData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ModifiedEventId, std::nullopt);
    EXPECT_EQ(data->StartEventOffset, 0);
    data->ModifiedEventId = "gone";
    data->StartEventOffset = 5;
    window->OnConsoleOpening();
    EXPECT_EQ(Shown(), "on -1 5 0");
    Press("Modify Event");
    EXPECT_EQ(data->ModifiedEventId, std::optional<std::string>("gone"));
    EXPECT_EQ(data->EventDateTime, Runtime::DateTime());
}

// Settings without events leave the list empty and "Modify Event" without a choice.
TEST_F(GameEventsConsoleWindowTest, WithoutEventsNothingIsChosenOrModified) {
    Build(R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": []}})");
    AddController();
    window->OnConsoleOpening();
    EXPECT_EQ(Shown(), "off -1 30 600");
    Debug().OnPointerClick();
    Press("Modify Event");
    EXPECT_EQ(controller->GetDebugData()->ModifiedEventId, std::nullopt);
}

}  // namespace
}  // namespace Game
