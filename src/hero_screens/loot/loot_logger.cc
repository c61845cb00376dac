/*
 * Gathers what the arena, boss and enemy drop controllers announce into a list of equipment ids
 * and a map of resource amounts, and turns both into the parameters of one loot screen. Listen
 * makes the subscriptions, which feed the containers through small callbacks; ShowLootLog reads
 * them. The containers are emptied in the screen's closing callback, so they still hold the log
 * while it is on show.
 */
#include "hero_screens/loot/loot_logger.h"

#include <memory>
#include <utility>

#include "extensions/core/string_extensions.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "platform/engine/ref.h"
#include "platform/runtime/saturating_math.h"
#include "production/arena_drop_controller.h"
#include "production/enemy_drop_controllers.h"
#include "resources/equipment_item.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/view/palette.h"

namespace Game {

void LootLogger::Start() {
    _started = true;
    Listen();
}

void LootLogger::OnEnable() {
    // The first frame's Start listens first; a logger switched back on listens again.
    if (_started) {
        Listen();
    }
}

// Ends the subscriptions only. What was logged so far stays, so a logger switched off and on adds
// to the same log.
void LootLogger::OnDisable() {
    _chestDropped.Reset();
    _bossDropped.Reset();
    _enemyEquipmentDropped.Reset();
}

void LootLogger::Listen() {
    // A controller with no instance at this moment is passed over; it is looked for again only
    // when the logger is next enabled.
    if (const auto arena = ArenaDropController::Instance()) {
        _chestDropped = arena->OnChestContentDropped.Subscribe(
            [this](const std::vector<std::string>& equipment, const DroppedResources& resources) {
                _equipment.insert(_equipment.end(), equipment.begin(), equipment.end());
                AddResources(resources);
            });
    }
    if (const auto bosses = BossEnemyDropController::Instance()) {
        _bossDropped = bosses->OnResourcesDropped.Subscribe(
            [this](const DroppedResources& resources) { AddResources(resources); });
    }
    if (const auto enemies = ResourceEnemyDropController::Instance()) {
        _enemyEquipmentDropped = enemies->OnEquipmentDropped.Subscribe(
            [this](const std::string& id) { _equipment.push_back(id); });
    }
}

void LootLogger::AddResources(const std::map<ResourceType, int>& resources) {
    for (const auto& [type, amount] : resources) {
        // A type not seen before starts at 0, so 5 and then 3 of it make 8.
        int& logged = _resources[type];
        logged = Runtime::SafePlus(logged, amount);
    }
}

void LootLogger::ShowLootLog(std::function<void()> closed) {
    if (_resources.empty() && _equipment.empty()) {
        if (closed) {
            closed();
        }
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    LootScreenParameters loot;
    for (const std::string& id : _equipment) {
        if (const auto* descriptor = settings.GetEquipmentDescriptor(id)) {
            // The log holds bare ids, so the card shows the descriptor's MinRarity and level 1. An
            // id without a descriptor is left out.
            loot.EquipmentItems.push_back(
                std::make_shared<EquipmentItem>(id, descriptor->MinRarity(), 1));
        }
    }
    loot.Resources.assign(_resources.begin(), _resources.end());
    loot.Title = Tarn::Extensions::StringExtensions::ColorizeRich(
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(TitleKey),
        Palette::LootYellow);
    loot.ShowBonusLootButton = true;
    ShowLootScreen(std::move(loot),
                   [self = Engine::Ref<LootLogger>::From(this), closed = std::move(closed)] {
                       // The logger may be gone by the time the screen closes. The clearing is
                       // then skipped, but `closed` still runs, so the caller is not left waiting.
                       if (self) {
                           self->_resources.clear();
                           self->_equipment.clear();
                       }
                       if (closed) {
                           closed();
                       }
                   });
}

}  // namespace Game
