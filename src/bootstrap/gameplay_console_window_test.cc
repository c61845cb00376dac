#include "bootstrap/gameplay_console_window.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/debug_ui_progress_controllers.h"
#include "buildings/upgrade_controller.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_widget.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Button;
using Console::Testing::Control;
using Console::Testing::TypeOver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two swords and a cap; the story "Done", "Live", "Next" with "Done" completed; the settler's
// two quests.
constexpr const char* kGameplaySettings = R"({
    "_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "sword", "_type": "Weapon"}, {"_id": "cap", "_type": "Helmet"},
        {"_id": "axe", "_type": "Weapon"}]},
    "_missionSettings": {"_missions": [{"_levelName": "Level",
                                        "_missions": ["Done", "Live", "Next"]}]},
    "_questSettings": {"_questSequences": [
        {"_id": "settler", "_quests": ["Quest_Wood", "Quest_Stone"]}]},
    "_arenaSettings": {"_defaultWeapon": "axe"},
    "_backpackSettings": {"_backpacks": [{"_id": "sack"}, {"_id": "basket"}]}})";

class GameplayConsoleWindowTest : public MissionsTest {
protected:
    GameplayConsoleWindowTest() {
        InstallSettings(kGameplaySettings);
        SaveArea<MissionsArea>(save)->SetMissionCompleted("Done");
    }

    // The island's story under its manager, "Live" running.
    Engine::Ref<MissionsManager> StartStory() {
        for (const char* id : {"Done", "Live", "Next"}) {
            RegisterTemplate("Level", id, 3);
        }
        AddIsland("Level", {"Done", "Live", "Next"});
        auto manager = AddManager();
        manager->LoadMissionsForCurrentLevel(true);
        return manager;
    }

    int closes = 0;

    std::vector<std::string> Inventory() const {
        std::vector<std::string> items;
        for (const auto& item : SaveArea<EquipmentArea>(save)->GetInventory()) {
            items.push_back(item->Id() + " " + Runtime::EnumName(item->Rarity()) + " "
                            + std::to_string(item->StoredLevel()));
        }
        return items;
    }
};

// "Unlock All" adds one item of the shown rarity and level per equipment id, even an owned one,
// reported as found with the console's placement; "Unlock All Of Type" only the kind's ids;
// "Remove Unequiped" keeps exactly the equipped items.
TEST_F(GameplayConsoleWindowTest, TheInventoryCheatsGrantAndRemoveItemsOnTheSave) {
    auto& equipment = *SaveArea<EquipmentArea>(save);
    equipment.CollectItem(std::make_shared<EquipmentItem>("sword", ItemRarity::Common, 1), "chest",
                          true);
    GameplayConsoleWindow window([this] { ++closes; });
    Control<Console::EnumDropdown<ItemRarity>>(window).SetValue(ItemRarity::Epic);
    TypeOver(Control<Console::IntInputField>(window, 4), "5");
    saveServices->calls.clear();

    Button(window, "Unlock All").Press();
    EXPECT_THAT(Inventory(),
                ElementsAre("sword Common 1", "sword Epic 5", "cap Epic 5", "axe Epic 5"));
    EXPECT_THAT(saveServices->calls,
                ElementsAre(HasSubstr("TrackEquipmentItem sword 0 1 devconsole"),
                            HasSubstr("TrackEquipmentItem cap 0 1 devconsole"),
                            HasSubstr("TrackEquipmentItem axe 0 1 devconsole")));
    Control<Console::EnumDropdown<EquipmentItemType>>(window).SetValue(EquipmentItemType::Weapon);
    Button(window, "Unlock All Of Type").Press();
    EXPECT_EQ(Inventory().size(), 6u);
    EXPECT_EQ(Inventory()[4], "sword Epic 5");
    EXPECT_EQ(Inventory()[5], "axe Epic 5");

    equipment.EquipItem(equipment.GetInventory()[2]);
    saveServices->calls.clear();
    Button(window, "Remove Unequiped").Press();
    EXPECT_THAT(Inventory(), ElementsAre("cap Epic 5"));
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentItemType::Helmet), equipment.GetInventory()[0]);
    EXPECT_EQ(saveServices->calls.size(), 5u);
    EXPECT_THAT(saveServices->calls.front(), HasSubstr("TrackEquipmentItemLoss sword"));
    EXPECT_THAT(saveServices->calls.front(), HasSubstr(" devconsole"));

    // Each rarity of one id once; without level caps in the settings every level is 1.
    GameplayConsoleWindow::AddAllRaritiesOf("axe");
    std::vector<std::string> expected{"cap Epic 5"};
    for (const auto& member : Runtime::EnumMembers<ItemRarity>()) {
        expected.push_back("axe " + Runtime::EnumName(member.value) + " 1");
    }
    EXPECT_EQ(Inventory(), expected);
}

// Empty lists of equipment, backpacks and outfits are logged as errors when the window is built;
// their buttons then have nothing to act on.
TEST_F(GameplayConsoleWindowTest, EmptyListsAreLoggedAsErrors) {
    Restart();  // the next run, under settings without equipment, backpacks or outfits
    Runtime::ConsoleCapture capture;
    GameplayConsoleWindow window([this] { ++closes; });
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries()) {
        if (entry.type == Runtime::LogType::Error) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_THAT(errors,
                ElementsAre("[Dev Console]: Inventory is empty! Equipment cheats may not work, try "
                            "to re-launch the game.",
                            "[Dev Console]: Backpacks is empty! Backpack cheats may not work, try "
                            "to re-launch the game.",
                            "[Dev Console]: Outfits is empty! Outfit cheats may not work, try to "
                            "re-launch the game."));
    Button(window, "Unlock").Press();
    EXPECT_TRUE(Inventory().empty());
}

// "Mark Seen" marks the chosen backpack seen; "Unlock All" collects every one of them.
TEST_F(GameplayConsoleWindowTest, TheBackpackCheatsMarkAndCollectOnTheSave) {
    auto& backpacks = *SaveArea<PetsAndBackpacksArea>(save);
    GameplayConsoleWindow window([this] { ++closes; });
    Button(window, "Mark Seen").Press();
    EXPECT_TRUE(backpacks.IsBackpackSeen("sack"));
    EXPECT_FALSE(backpacks.IsBackpackOwned("sack"));
    Button(window, "Unlock All", 1).Press();
    EXPECT_TRUE(backpacks.IsBackpackOwned("sack"));
    EXPECT_TRUE(backpacks.IsBackpackOwned("basket"));
}

// Below level 1 the button unlocks and the field is greyed; the view follows at the next
// refresh, not at the click; "Set level" with 0 stores level index 0.
TEST_F(GameplayConsoleWindowTest, TheUpgradeButtonUnlocksAndThenSetsTheLevel) {
    auto upgrades = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
    upgrades->Initialize();
    GameplayConsoleWindow window([this] { ++closes; });
    const UpgradeType type = Control<Console::EnumDropdown<UpgradeType>>(window).Value();
    Console::ConsoleButton& button = Button(window, "Unlock", 3);
    auto& field = Control<Console::IntInputField>(window, 5);
    EXPECT_FALSE(field.Interactable());
    EXPECT_EQ(field.Text(), "0");

    button.Press();
    EXPECT_EQ(upgrades->DBG_GetUpgradeLevel(type), 1);
    EXPECT_EQ(button.Text(), "Unlock");
    window.UpdateUpgradesView();
    EXPECT_EQ(button.Text(), "Set level");
    EXPECT_TRUE(field.Interactable());
    EXPECT_EQ(field.Text(), "1");

    auto& purchases = *SaveArea<PurchasesArea>(save);
    TypeOver(field, "4");
    button.Press();
    EXPECT_EQ(purchases.GetUpgradeLevelContainer("", type).LevelIndex(), 3);
    TypeOver(field, "0");
    button.Press();
    EXPECT_EQ(purchases.GetUpgradeLevelContainer("", type).LevelIndex(), 0);
    EXPECT_EQ(field.Text(), "0");
}

// "Complete All" marks the missions the manager lists as incomplete at the click; the quests'
// "Complete All" completes every sequence and its quests and resets the current quest.
TEST_F(GameplayConsoleWindowTest, CompleteAllMarksTheStoryAndTheQuestsCompleted) {
    const Engine::Ref<MissionsManager> manager = StartStory();
    ASSERT_THAT(manager->IncompleteMissions(), ElementsAre("Live", "Next"));
    GameplayConsoleWindow window([this] { ++closes; });

    Button(window, "Complete All").Press();
    const auto& missions = *SaveArea<MissionsArea>(save);
    EXPECT_TRUE(missions.IsMissionCompleted("Live"));
    EXPECT_TRUE(missions.IsMissionCompleted("Next"));

    auto& quests = *SaveArea<QuestsArea>(save);
    Button(window, "Complete All", 1).Press();
    EXPECT_TRUE(quests.IsSequenceCompleted("settler"));
    EXPECT_TRUE(quests.IsQuestCompleted("Quest_Wood"));
    EXPECT_TRUE(quests.IsQuestCompleted("Quest_Stone"));
    EXPECT_FALSE(quests.HasCurrentQuest());
}

// The mine's tools and the pipes move through the player's storage with the cheat panel's
// placement.
TEST_F(GameplayConsoleWindowTest, ToolsAndPipesMoveWithTheCheatPanelsPlacement) {
    GameplayConsoleWindow window([this] { ++closes; });
    auto& storage = *SaveArea<ResourceStorageArea>(save);
    std::vector<std::string> moves;
    const Runtime::ScopedSubscription subscription =
        storage.GetStorage("PlayerStorage")
            .ResourceUpdated.Subscribe(
                [&](ResourceType type, int count, int previous, const std::string& placement) {
                    moves.push_back(Runtime::EnumName(type) + " " + std::to_string(previous)
                                    + " -> " + std::to_string(count) + " " + placement);
                });
    Button(window, "Add").Press();
    Button(window, "Add", 1).Press();
    Button(window, "Remove", 1).Press();
    Button(window, "Add", 1).Press();
    EXPECT_EQ(storage.GetResource("PlayerStorage", ResourceType::MineMiniGameToolDrill), 10);
    EXPECT_EQ(storage.GetResource("PlayerStorage", ResourceType::PipeOre), 10);
    EXPECT_THAT(moves, ElementsAre("MineMiniGameToolDrill 0 -> 10 cheat_panel",
                                   "PipeOre 0 -> 10 cheat_panel", "PipeOre 10 -> 0 cheat_panel",
                                   "PipeOre 0 -> 10 cheat_panel"));
}

// "Unlock All Content": a Common level-1 item per id, the story completed, the default weapon
// equipped; the console stays as it is.
TEST_F(GameplayConsoleWindowTest, UnlockAllContentGrantsTheItemsTheStoryAndTheDefaultWeapon) {
    StartStory();
    GameplayConsoleWindow window([this] { ++closes; });
    Button(window, "Unlock All Content").Press();
    EXPECT_THAT(Inventory(), ElementsAre("sword Common 1", "cap Common 1", "axe Common 1"));
    const auto& equipment = *SaveArea<EquipmentArea>(save);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentItemType::Weapon), equipment.GetInventory()[2]);
    EXPECT_TRUE(SaveArea<MissionsArea>(save)->IsMissionCompleted("Next"));
}

// "Apply" writes the XP of the typed level: the island's from the level below it (level 1: the
// curve's start), the hero's at its level; a hostile level saturates.
TEST_F(GameplayConsoleWindowTest, TheLevelRowsWriteTheXPOfTheTypedLevel) {
    const GameSettings& settings = GameSettings::Get();
    auto& experience = *SaveArea<ExperienceArea>(save);
    GameplayConsoleWindow window([this] { ++closes; });
    auto& common = Control<Console::IntInputField>(window, 0);
    auto& player = Control<Console::IntInputField>(window, 1);

    struct Case {
        const char* typed;
        int level;
    };

    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"-2147483648", INT32_MIN}}) {
        SCOPED_TRACE(c.typed);
        TypeOver(common, c.typed);
        Button(window, "Apply", 1).Press();
        EXPECT_EQ(experience.XP(),
                  settings.GetXPForIslandLevel(c.level == INT32_MIN ? c.level : c.level - 1));
        TypeOver(player, c.typed);
        Button(window, "Apply", 2).Press();
        EXPECT_EQ(experience.PlayerXP(), settings.GetXPForPlayerLevel(c.level));
    }
}

// The camera's switches land in their preferences; "Load" without a game manager only closes
// the console.
TEST_F(GameplayConsoleWindowTest, TheCameraSwitchesLandInTheirPreferencesAndLoadCloses) {
    GameplayConsoleWindow window([this] { ++closes; });
    Control<Console::ConsoleToggle>(window, 3).OnPointerClick();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("block_camera_focus_debug"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("block_camera_focus_on_level_start_debug"), 0);
    Control<Console::ConsoleToggle>(window, 4).OnPointerClick();
    EXPECT_TRUE(GameplayCamera::BlockCameraFocusOnLevelStartDebug());
    Control<Console::ConsoleToggle>(window, 3).OnPointerClick();
    EXPECT_FALSE(GameplayCamera::BlockCameraFocusDebug());
    Button(window, "Load").Press();
    EXPECT_EQ(closes, 1);
}

// "Apply All and Restart" writes the tuning into the settings' shared descriptor, where it holds
// for the process, and closes the console.
TEST_F(GameplayConsoleWindowTest, ApplyAllWritesTheTuningIntoTheSharedDescriptor) {
    GameplayConsoleWindow window([this] { ++closes; });
    auto& rollTime = Control<Console::FloatInputField>(window, 3);
    TypeOver(rollTime, "0.75");
    ASSERT_EQ(rollTime.Text(), "0.75");
    Control<Console::ConsoleToggle>(window, 2).OnPointerClick();  // "Allow walking"
    Button(window, "Apply All and Restart").Press();
    const PlayerCharacterDescriptor& descriptor =
        GameSettings::Get().EditPlayerCharacterDescriptor();
    EXPECT_FLOAT_EQ(descriptor.RollTime(), 0.75f);
    EXPECT_TRUE(descriptor.AllowWalking());
    EXPECT_FLOAT_EQ(GameSettings::Get().GetPlayerCharacterDescriptor().RollTime(), 0.75f);
    EXPECT_EQ(closes, 1);
}

// "Territory" on an island without cell or bridge receivers only restarts: the console closes.
TEST_F(GameplayConsoleWindowTest, TerritoryWithoutCellsOrBridgesOnlyRestarts) {
    AddIsland("Level", {"Done"});
    GameplayConsoleWindow window([this] { ++closes; });
    saveServices->calls.clear();
    Button(window, "Territory").Press();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(saveServices->calls.empty());
}

// The leaderboard's switch relabels its button.
TEST_F(GameplayConsoleWindowTest, TheForcedScoreSwitchRelabelsTheButton) {
    GameplayConsoleWindow window([this] { ++closes; });
    Console::ConsoleButton& button = Button(window, "Set scores");
    Control<Console::ConsoleToggle>(window, 5).OnPointerClick();
    EXPECT_EQ(button.Text(), "Set scores (forced)");
    Control<Console::ConsoleToggle>(window, 5).OnPointerClick();
    EXPECT_EQ(button.Text(), "Set scores");
}

// The tournament table's "Show" closes the console so that the table takes taps; without a
// running island it opens nothing.
TEST_F(GameplayConsoleWindowTest, TheTournamentTablesShowClosesTheConsole) {
    GameplayConsoleWindow window([this] { ++closes; });
    Button(window, "Show").Press();
    EXPECT_EQ(closes, 1);
}

TEST_F(GameplayConsoleWindowTest, WithoutALevelTheWindowTakesNoInput) {
    GameplayConsoleWindow window([this] { ++closes; });
    window.OnConsoleOpening();
    EXPECT_FALSE(window.Interactable());
    EXPECT_FALSE(Button(window, "Unlock All").InteractableInHierarchy());
}

// The debug panel's inventory controller lists the equipment ids; its buttons add the chosen
// item once per rarity, or a Common level-1 item of each id. The progress controller's "unlock
// all", with the inventory controller set, grants the items and equips the default weapon.
TEST_F(GameplayConsoleWindowTest, TheDebugPanelsControllersGoThroughTheUnlockSteps) {
    Engine::UI::RegisterComponentTypes();
    RegisterDebugUiProgressControllers();
    const auto panel = Engine::SceneFile::Parse("Panel.json", R"({"objects": [
            {"id": 1, "name": "Panel", "components": [
                {"id": 2, "type": "Engine.UI.Dropdown"}, {"id": 3, "type": "Engine.UI.Button"},
                {"id": 4, "type": "Game.UIInventoryController", "fields": {
                    "_inventorySelector": 2, "_getItemButton": 3}},
                {"id": 5, "type": "Engine.UI.Button"},
                {"id": 6, "type": "Game.UIGameProgressController", "fields": {
                    "_unlockAllButton": 5, "_inventoryController": 4}}]}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)
                           .front();
    auto dropdown = panel->GetComponent<Engine::UI::Dropdown>();
    std::vector<std::string> options;
    for (const auto& option : *dropdown->Options()) {
        options.push_back(option->text);
    }
    EXPECT_THAT(options, ElementsAre("sword", "cap", "axe"));
    dropdown->SetValue(1);
    panel->GetComponentsInChildren<Engine::UI::Button>()[0]->OnClick.Raise();
    const auto rarities = Runtime::EnumMembers<ItemRarity>();
    const auto& items = SaveArea<EquipmentArea>(save)->GetInventory();
    ASSERT_EQ(items.size(), rarities.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Id(), "cap");
        EXPECT_EQ(items[i]->Rarity(), rarities[i].value);
        EXPECT_GE(items[i]->StoredLevel(), 1);
        EXPECT_LE(items[i]->StoredLevel(),
                  std::max(GameSettings::Get().GetItemLevelCap(rarities[i].value), 1));
    }

    panel->GetComponentsInChildren<Engine::UI::Button>()[1]->OnClick.Raise();
    const std::vector<std::string> inventory = Inventory();
    ASSERT_GE(inventory.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(inventory.end() - 3, inventory.end()),
                ElementsAre("sword Common 1", "cap Common 1", "axe Common 1"));
    const auto& equipment = *SaveArea<EquipmentArea>(save);
    EXPECT_EQ(equipment.GetEquippedItem(EquipmentItemType::Weapon)->Id(), "axe");
}

}  // namespace
}  // namespace Game::Testing
