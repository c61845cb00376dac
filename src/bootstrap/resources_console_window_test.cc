#include "bootstrap/resources_console_window.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "host/framework/loom_game_save_data.h"
#include "level/objects/resource.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/travel_type.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

class ResourcesConsoleWindowTest : public MissionsTest {
protected:
    Console::ConsoleButton& Button(const std::string& text, int index = 0) {
        return Console::Testing::Button(window, text, index);
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& item : *window.Resources().Items()) {
            names.push_back(item->Text());
        }
        return names;
    }

    ResourceStorageArea& Storage() const { return *SaveArea<ResourceStorageArea>(save); }

    int Held(ResourceType type) const {
        return Storage().GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
    }

    ResourcesConsoleWindow window;
};

// Each currency row's "Remove" and "Add" change its own currency of the save by the row's amount,
// with the console's placement; a removal of the smallest amount saturates.
TEST_F(ResourcesConsoleWindowTest, TheCurrencyRowsChangeTheirCurrencyByTheRowsAmount) {
    auto& currencies = *SaveArea<Loomwork::LoomGameSaveData>(save);
    std::vector<std::string> changes;
    const auto subscription = currencies.CurrencyChanged.Subscribe(
        [&](int currency, int value, int, const std::string& placement) {
            changes.push_back(std::to_string(currency) + " " + std::to_string(value) + " "
                              + placement);
        });

    const struct {
        const char* button;
        int row;
        int expected;
        Currency currency;
    } cases[] = {{"Add", 0, 100000, Currency::Money}, {"Remove", 0, 0, Currency::Money},
                 {"Add", 1, 250, Currency::Gold},     {"Add", 2, 100, Currency::Scroll},
                 {"Add", 3, 50, Currency::Ticket},    {"Remove", 3, 0, Currency::Ticket}};

    for (const auto& each : cases) {
        Button(each.button, each.row).Press();
        EXPECT_EQ(currencies.GetCurrency(static_cast<int>(each.currency)), each.expected)
            << each.button << " " << each.row;
    }
    EXPECT_THAT(changes, ElementsAre("0 100000 dev_console", "0 0 dev_console", "2 250 dev_console",
                                     "3 100 dev_console", "1 50 dev_console", "1 0 dev_console"));
    Console::Testing::TypeOver(Console::Testing::Control<Console::IntInputField>(window, 0),
                               "-2147483648");
    Button("Remove").Press();
    EXPECT_EQ(currencies.GetCurrency(0), INT_MAX);
}

// The list leaves out None and Money and is sorted by name; a refresh keeps the choice; "Show
// used only at this level" without a counter list empties it and is kept in the preferences;
// back on, the first type is chosen.
TEST_F(ResourcesConsoleWindowTest, TheResourceListIsSortedByNameAndKeepsTheChoice) {
    window.OnConsoleOpening();
    const std::vector<std::string> names = Listed();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "None"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Money"), 0);
    EXPECT_EQ(window.Resources().CaptionText(), names.front());

    auto& resources = Console::Testing::Control<Console::EnumDropdown<ResourceType>>(window);
    resources.SetValue(ResourceType::Wood);
    Button("↻").Press();
    EXPECT_EQ(resources.Value(), ResourceType::Wood);

    auto& onLevel = Console::Testing::Control<Console::ConsoleToggle>(window, 0);
    onLevel.OnPointerClick();
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(resources.HasValue());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ResourcesConsoleWindow::ShowOnLevelKey), 1);
    onLevel.OnPointerClick();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ResourcesConsoleWindow::ShowOnLevelKey), 0);
    EXPECT_EQ(resources.SelectedItemIndex(), 0);
}

// An opening on the level of the last build keeps the list; one on another level rebuilds it.
TEST_F(ResourcesConsoleWindowTest, AnOpeningOnAnotherLevelRebuildsTheList) {
    window.OnConsoleOpening();
    const auto built = window.Resources().Items();
    window.OnConsoleOpening();
    EXPECT_EQ(window.Resources().Items(), built);
    SaveArea<LocationArea>(save)->SetCurrentLocation("Hub", TravelType::ForceTravel);
    window.OnConsoleOpening();
    EXPECT_NE(window.Resources().Items(), built);
}

// "Give 1 of each resource" tops every type up to 1 but leaves None out and a held stock as it
// is; "Drop on the ground" without a hero drops nothing and warns.
TEST_F(ResourcesConsoleWindowTest, GiveOneSkipsNoneAndADropNeedsAHero) {
    const std::string player(PlayerStorage::kPlayerStorageId);
    Storage().AddResource(player, ResourceType::Stone, 5, "test");
    Button("Give 1 of each resource").Press();
    EXPECT_EQ(Held(ResourceType::Wood), 1);
    EXPECT_EQ(Held(ResourceType::Stone), 5);
    const auto& held = Storage().GetStorage(player).GetResources();
    EXPECT_EQ(held.find(ResourceType::None), held.end());

    window.OnConsoleOpening();
    Runtime::ConsoleCapture capture;
    Button("Drop on the ground").Press();
    EXPECT_TRUE(Engine::FindObjectsByType<Resource>().empty());
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Warning);
    EXPECT_EQ(capture.Entries()[0].message, "[Dev Console]: no hero to drop resources beside.");
}

}  // namespace
}  // namespace Game::Testing
