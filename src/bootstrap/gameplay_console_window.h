#pragma once

// The console window "Gameplay": cheats that unlock content and move progress on the live save,
// each through the save's own areas or the feature's controller, so that a grant is stored,
// counted and reported like an ordinary one. Items granted or removed here carry the placement
// "devconsole", resources "cheat_panel".
//
// Rows, in order: "God Mode" and "Enemy God Mode"; "Ability Attack" (the development ability,
// which the ability button takes at once); "Pet" (the hero's at the opening; "Apply" gives it
// that pet); the hero's tuning of the settings' shared descriptor ("Pet Speed", "Player Speed"
// for the location's kind (arena, other battle zone or not), the four roll values, "Allow
// walking"), shown at each opening and applied, for the process, by "Apply All and Restart";
// "Common Level" and "Player Level" (the island's and the hero's level at the opening; "Apply"
// writes the XP of the typed level, the hero's through its level-up); "Unlock island"
// ("Territory", "With Zones" or "All", then "Load"'s reload and close); "Mission" and "Quest"
// (the current one forced complete, or all of them marked completed). Then the sections "Level"
// (a debug level; "Load" stores it as the current location when it is another, then reloads the
// level and closes the console), "Camera" (the camera's two focus switches, kept in the
// preferences), "Leaderboard" (a score and sub-score submitted, forced while "Allow score
// decreasing" is on, the button then reading "Set scores (forced)"), "Inventory" (one item, one per
// equipment id, or one per id of a kind, at the rarity and level shown; every unequipped item
// removed), "Backpacks" (one or all marked seen or collected), "Outfit" (one or all bought for the
// characters that wear them), "Upgrades" (a global upgrade unlocked or set to a level; all
// unlocked), "Mine Mini Game" (the three tools) and "Construction Settings" (pipes and conveyors)
// added to or taken from the player's storage, "Building skins" (one or all bought, none put on).
// Last "Unlock All Content", which neither restarts the level nor closes the console, and "Apply
// All and Restart" (the pet, the tuning, the island level, the chosen level, then "Load"'s reload
// and close). The lists are filled once, when the window is built; an empty list of equipment,
// backpacks or outfits is logged as an error. The window takes input only while a level with its
// hero is loaded, checked at each opening of the console, which also refreshes its rows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_contracts.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/ref.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "settings/character_pet_type.h"
#include "settings/upgrade_type.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleToggle;
class FloatInputField;
class FloatSlider;
class IntInputField;
}  // namespace Halden::DevConsole

namespace Game {

class CharacterPetController;
class IslandReceiver;

class GameplayConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                    public Halden::DevConsole::IConsoleOpeningHandler {
public:
    static constexpr const char* Placement = "devconsole";
    static constexpr const char* ResourcesPlacement = "cheat_panel";

    // `closeAction` closes the console.
    explicit GameplayConsoleWindow(std::function<void()> closeAction);

    void OnConsoleOpening() override;

    // The settings' equipment ids in their order, all or those of one kind.
    [[nodiscard]] static std::vector<std::string> GetInventoryItemIds();
    [[nodiscard]] static std::vector<std::string> GetInventoryItemIds(EquipmentItemType type);

    // A new inventory entry of the id, collected into the current save as a found item.
    static void AddInventoryItem(const std::string& id, ItemRarity rarity, int level);
    static void UnlockAllInventoryItems(ItemRarity rarity, int level);
    static void UnlockAllInventoryItemsOfType(ItemRarity rarity, int level, EquipmentItemType type);
    // A resource receiver's storage gets its whole price; other receivers have none.
    static void UnlockReceiver(IslandReceiver* receiver);
    // The item once in every rarity, each at a level drawn from 1 to the rarity's level cap.
    static void AddAllRaritiesOf(const std::string& id);

    // The backpacks in collection order; the wardrobe's outfit items, each once, characters in
    // settings order and each in its sets' order.
    [[nodiscard]] static std::vector<std::string> GetBackpackIds();
    [[nodiscard]] static std::vector<std::string> GetOutfitItemsIds();

    // Every inventory item but the equipped ones leaves the save.
    static void RemoveAllUnequipedInventoryItems();

    // Every mission the missions manager still lists as incomplete is marked completed in the
    // save, in its order.
    static void CompleteAllMissions();
    // Every quest sequence of the settings and each of its quests are completed; the current
    // quest is reset.
    static void CompleteAllQuests();

    // Every global upgrade type unlocked; those already unlocked keep their level.
    static void UnlockAllUpgrades();

    // Every receiver of the island's missions set filled with its price, then every active
    // enemy set of the loaded scenes completed.
    static void UnlockWholeIsland();

    // The island's receivers of cells and bridges filled (one whose product names both, twice),
    // with `withZones` every active enemy set unlocked, then RestartLevel.
    void UnlockTerritory(bool withZones);

    // The skins of the buildings' view settings, buildings and their skins in order.
    [[nodiscard]] static std::vector<std::string> GetBuildingSkinIds();
    // Every one of them bought, none put on.
    static void UnlockAllBuildingSkins();

    // A Common level-1 item per equipment id, every upgrade, the whole island, the story, every
    // building skin, and the default weapon equipped.
    static void UnlockAllContent();

    // The upgrade row: the selected type's level in the field, "Unlock" (the field greyed) below
    // level 1, else "Set level".
    void UpdateUpgradesView();

    // The chosen debug level becomes the current location when it is another one.
    void ApplyLevel();
    // Unloads the open screens' scenes, reloads the level and closes the console.
    void RestartLevel();

    // The chosen pet for the hero of the last opening.
    void ApplyPet();
    // The pet, the tuning into the descriptor, the island level, the chosen level, then
    // RestartLevel.
    void ApplyAllAndRestart();

private:
    void AddHeroRows();
    void AddLevelRows();
    void AddLevelSection();
    void AddCameraSection();
    void AddMissionSections();
    void AddInventorySection();
    void AddLeaderboardSection();
    // Opens the result screen with a money reward, plain or after a gift.
    void AddResultScreenSection();
    void AddMineEditorSection();
    void AddBuildingSkinsSection();
    void AddBackpacksSection();
    void AddOutfitSection();
    void AddUpgradesSection();
    // A section of a resource dropdown holding `types`, a count (10), "Add" and "Remove".
    void AddResourcesSection(const std::string& title, const std::vector<ResourceType>& types);
    void OnUpgradeButtonClick();

    std::function<void()> _closeAction;
    std::shared_ptr<Halden::DevConsole::StringDropdown> _level;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<CharacterPetType>> _petType;
    // The hero's pet rider of the last opening inside a level.
    Engine::Ref<CharacterPetController> _characterPetController;
    std::shared_ptr<Halden::DevConsole::FloatSlider> _petSpeed;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _playerSpeed;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _rollSwipeTime;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _rollSwipeSize;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _rollTime;
    std::shared_ptr<Halden::DevConsole::FloatInputField> _rollSpeed;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _walkToggle;
    std::shared_ptr<Halden::DevConsole::IntInputField> _commonLevel;
    std::shared_ptr<Halden::DevConsole::IntInputField> _playerLevel;
    std::shared_ptr<Halden::DevConsole::StringDropdown> _items;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<ItemRarity>> _rarity;
    std::shared_ptr<Halden::DevConsole::IntInputField> _itemLevel;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<EquipmentItemType>> _itemType;
    std::shared_ptr<Halden::DevConsole::EnumDropdown<UpgradeType>> _upgrades;
    std::shared_ptr<Halden::DevConsole::IntInputField> _upgradeLevel;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _upgradeButton;
};

}  // namespace Game
