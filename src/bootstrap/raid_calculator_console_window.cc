/*
 * Wires three number fields and a button to the raid simulation and carries its outcome into the
 * save. A press seeds the calculator from the save, runs it and writes the result back, all in one
 * synchronous pass. XP and arena level index replace the saved values, while resources and items
 * are added to what the save holds.
 */
#include "bootstrap/raid_calculator_console_window.h"

#include <memory>
#include <string>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "resources/equipment_item.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"

namespace Game {

namespace Console = Halden::DevConsole;

// The three fields are kept as members because Recalculate reads them at each press; the row and
// the button need no handle.
RaidCalculatorConsoleWindow::RaidCalculatorConsoleWindow() {
    SetCaption("Raid Calculator");
    _iterations = Console::IntInputFieldExtensions::AddIntProperty(*this, "Iterations");
    _commonGlyphsCount =
        Console::IntInputFieldExtensions::AddIntProperty(*this, "Common Glyphs Count");
    _specialGlyphsCount =
        Console::IntInputFieldExtensions::AddIntProperty(*this, "Special Glyphs Count");
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*row, "Recalculate", [this] { Recalculate(); });
}

void RaidCalculatorConsoleWindow::Recalculate() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        Console::ConsoleUtils::WarnNotAvailable("GameSaveData");
        return;
    }
    // Clearing drops the last press's sums, which would otherwise be granted again: two presses of
    // 6 orb shards each would add 6 and then 12. It precedes the setters so that it cannot undo
    // them.
    _raidCalculator.Clear();
    _raidCalculator.SetArenaEnemyLevelIndex(SaveArea<CavesArea>(save)->ArenaLevelIndex());
    _raidCalculator.SetPlayerXP(SaveArea<ExperienceArea>(save)->PlayerXP());
    _raidCalculator.Recalculate(_iterations->Value(), _commonGlyphsCount->Value(),
                                _specialGlyphsCount->Value());
    SaveArea<ExperienceArea>(save)->SetPlayerXP(_raidCalculator.PlayerXP());
    SaveArea<CavesArea>(save)->SetArenaLevelIndex(_raidCalculator.ArenaEnemyLevelIndex());
    for (const auto& [type, count] : _raidCalculator.Resources()) {
        (void)SaveArea<ResourceStorageArea>(save)->AddResource(
            std::string(PlayerStorage::kPlayerStorageId), type, count, Placement, false);
    }
    const GameSettings& settings = GameSettings::Get();
    // A repeated id makes a separate item each time; an id without a descriptor is skipped, as its
    // lowest rarity is unknown.
    for (const std::string& id : _raidCalculator.Inventory()) {
        const GameSettings::InventoryItemEconomyDescriptor* descriptor =
            settings.GetEquipmentDescriptor(id);
        if (descriptor != nullptr) {
            SaveArea<EquipmentArea>(save)->CollectItem(
                std::make_shared<EquipmentItem>(id, descriptor->MinRarity(), 1), Placement, false);
        }
    }
}

}  // namespace Game
