/*
 * Drives the window through its controls: each test builds it with a client source that yields
 * null, finds controls by type, text and position, presses them, and reads back the visible rows,
 * the stored preferences and the captured log. The fields and the dropdown take their stored
 * values when the window is built, so two tests never open the console. What depends on the
 * running race is checked after OnConsoleOpening, with a RegattaManager in the scene.
 */
#include "bootstrap/regatta_console_window.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/services/i_quillbay_services_client.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "regatta/regatta_manager.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Button;
using Console::Testing::Control;
using Console::Testing::TypeOver;
using Regatta::RegattaManager;
using ::testing::ElementsAre;

// The capture lives as long as the fixture, and gtest builds a new fixture for each test, so a
// test can look for a message logged at any point of its own body without meeting those of another
// test.
class RegattaConsoleWindowTest : public MissionsTest {
protected:
    RegattaConsoleWindowTest() { InstallSettings("{}"); }

    static std::unique_ptr<RegattaConsoleWindow> MakeWindow() {
        return std::make_unique<RegattaConsoleWindow>(
            [] { return std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>(); });
    }

    // The titles of the window's shown rows: a property row's title, or a row's leading text.
    static std::vector<std::string> ShownRows(const RegattaConsoleWindow& window) {
        std::vector<std::string> rows;
        for (const auto& widget : window.Widgets()) {
            // Hidden widgets are dropped before their kind is looked at, so the result holds the
            // visible rows in window order.
            if (!widget->Visible()) {
                continue;
            }
            // A widget that is neither a property row, a plain row nor a lone button adds no
            // entry, so the expected lists need not mention it.
            if (const auto* property =
                    dynamic_cast<const Console::ConsolePropertyLayout*>(widget.get())) {
                rows.push_back(property->Title()->View()->Text());
            } else if (const auto* row =
                           dynamic_cast<const Console::ConsoleHorizontalLayout*>(widget.get())) {
                // A plain row must hold at least one widget, as front() on an empty list is
                // undefined. When the first widget is not a text, the row has no title to give and
                // is listed as "(provider)".
                const auto* text =
                    dynamic_cast<const Console::ConsoleText*>(row->Widgets().front().get());
                rows.push_back(text != nullptr ? text->Text() : "(provider)");
            } else if (const auto* button =
                           dynamic_cast<const Console::ConsoleButton*>(widget.get())) {
                rows.push_back(button->Text());
            }
        }
        return rows;
    }

    std::vector<std::string> Logged() const {
        std::vector<std::string> messages;
        for (const auto& entry : capture.Entries()) {
            messages.push_back(entry.message);
        }
        return messages;
    }

    Runtime::ConsoleCapture capture;
};

// An ended edit stores the text, an empty one included, and "Clear" deletes the key and empties
// the field; the simulation switch writes its key at once.
TEST_F(RegattaConsoleWindowTest, TheOverridesAndTheSwitchAreKeptInThePreferences) {
    // Stored before the window is built, because the field is expected to show it without an
    // opening.
    Engine::PlayerPrefs::SetString(RegattaConsoleWindow::StoreIdKey, "store_dev");
    const auto window = MakeWindow();
    // String fields are counted in row order: 0 is the leaderboard name, 1 the missions profile
    // id, 2 the store id. The "Clear" buttons count the same way, so "Clear" 2 belongs to the
    // store row.
    auto& leaderboard = Control<Console::StringInputField>(*window, 0);
    auto& store = Control<Console::StringInputField>(*window, 2);
    EXPECT_EQ(store.Value(), "store_dev");
    TypeOver(leaderboard, "lb_dev");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(RegattaConsoleWindow::LeaderboardNameKey), "lb_dev");
    leaderboard.InputField()->Clear();
    leaderboard.InputField()->EndEdit();
    // HasKey and the fallback "x" tell a stored empty text from a missing key, which would read
    // back as "x".
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(RegattaConsoleWindow::LeaderboardNameKey));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(RegattaConsoleWindow::LeaderboardNameKey, "x"), "");
    Button(*window, "Clear", 2).Press();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RegattaConsoleWindow::StoreIdKey));
    EXPECT_EQ(store.Value(), "");

    Control<Console::ConsoleToggle>(*window).OnPointerClick();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RegattaConsoleWindow::SimulateKey), 1);
    Control<Console::ConsoleToggle>(*window).OnPointerClick();
    // The fallback 7 proves that switching off writes 0: had the key been deleted instead, this
    // would read 7.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RegattaConsoleWindow::SimulateKey, 7), 0);
}

// "Local Provider" hides the services' rows and shows the local race's, the store row staying;
// the choice is stored and the next opening shows the local race running. On it place 0 is no
// place. Without an active mission its three buttons are off; without a clan a test score is
// refused.
TEST_F(RegattaConsoleWindowTest, TheLocalProviderShowsItsOwnRows) {
    // The manager has to exist before the opening, which takes the running provider from the race.
    const Engine::Ref<RegattaManager> regatta =
        Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
    const auto window = MakeWindow();
    window->OnConsoleOpening();
    EXPECT_THAT(ShownRows(*window),
                ElementsAre("(provider)", "Leaderboard Name: ", "Missions Profile ID: ",
                            "Store ID: ", "Force update regatta (from server)",
                            "Season ID: ", "Submit test score", "Complete active mission",
                            "Expire active mission", "! Delete active mission !",
                            "Rewind quests to the past", ">> Open Regatta <<"));
    for (const char* text :
         {"Complete active mission", "Expire active mission", "! Delete active mission !"}) {
        EXPECT_FALSE(Button(*window, text).Interactable()) << text;
    }
    // Pressed while the services' rows are shown, as the submit row is hidden after the switch
    // below. The refusal is looked up in the log at the end.
    Button(*window, "Submit").Press();

    Control<Console::StringDropdown>(*window).SetSelectedItemIndex(1);
    Button(*window, "Set Provider / Clear Cache").Press();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RegattaManager::ProviderPreference), 1);
    EXPECT_TRUE(regatta->IsLocalDataProviderActive());
    // The rows change at the press, without another opening: of the 12 above, five go
    // (leaderboard, profile, force update, submit, rewind) and three come (disconnections, limit
    // reset, score change), which leaves 10.
    EXPECT_THAT(ShownRows(*window), ElementsAre("(provider)", "Store ID: ", "Season ID: ",
                                                "Simulate Disconnections and Interseason",
                                                "Complete active mission", "Expire active mission",
                                                "! Delete active mission !", "Reset missions limit",
                                                "Change scores at place ", ">> Open Regatta <<"));
    // Nothing was typed into the place field, so the change of 10 is asked for place 0 and
    // refused.
    Button(*window, "Add").Press();
    // A superset match ignores order and lets other messages through, so unrelated logging does
    // not break the test.
    EXPECT_THAT(Logged(), ::testing::IsSupersetOf({"Score submit failed: NO CLAN!",
                                                   "Regatta provider switched to Local Provider",
                                                   "Changing scores at place 0 by 10: False"}));

    // A second window shares nothing with the first but the preferences and the running race, so
    // its dropdown value must come from those.
    const auto next = MakeWindow();
    next->OnConsoleOpening();
    EXPECT_EQ(Control<Console::StringDropdown>(*next).Value(), "Local Provider");
}

// A stored provider other than 0 or 1 reads as the local race, as the race reads it.
TEST_F(RegattaConsoleWindowTest, AnOddStoredProviderReadsAsTheLocalRace) {
    Engine::PlayerPrefs::SetInt(RegattaManager::ProviderPreference, 7);
    const auto window = MakeWindow();
    EXPECT_EQ(Control<Console::StringDropdown>(*window).SelectedItemIndex(), 1);
}

}  // namespace
}  // namespace Game::Testing
