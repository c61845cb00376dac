/*
 * Pays out arena chests and boss loot as timed routines, and holds two development-only
 * simulations of the drop odds. A chest position goes into a queue that one routine drains, so
 * each chest reads the stored glyphs only after the chest before it has removed its own. Within a
 * chest the order is spheres, runes, shards, then the one-time tutorial weapon with its ascension
 * price, then the removal of the glyphs and the event. Boss loot skips the queue: amounts are
 * drawn when the call is made, and each call starts a routine of its own. Both kinds of routine
 * tally what they lay down and hand the totals to their event at the end.
 */
#include "production/arena_drop_controller.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/random.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/drop_services.h"
#include "production/production_component_types.h"
#include "production/resource_drop_controller.h"
#include "production/resource_pickups.h"
#include "production/resource_storage.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"
#include "settings/arena_settings.h"
#include "settings/boost.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/player_character_settings.h"
#include "settings/random_by_weight.h"
#include "settings/rarity_boost.h"
#include "settings/resource_extensions.h"
#include "settings/zone_settings.h"

namespace Game {

namespace {

// The reads and the removals in ChestRoutine share this key, so glyphs are spent from the same
// storage they were counted in.
const std::string kArenaStorage(ResourceStorage::ArenaStorageName);

// The tutorial's sort key of a common weapon: 9999 with an ability attack, else the value of
// its first common attack boost; none without either.
std::optional<float> TutorialWeaponKey(const EquipmentItem& item) {
    const GameSettings& settings = GameSettings::Get();
    const WeaponDescriptor* weapon =
        settings.GetPlayerCharacterSettings().GetWeaponDescriptor(item.Id());
    // Checked before the boosts, so an ability weapon gets 9999 whatever its attack value. An id
    // without a weapon descriptor falls through to the boost lookup.
    if (weapon != nullptr && weapon->AbilityAttackType() != AbilityAttackType::None) {
        return 9999.0f;
    }
    const auto* descriptor = settings.GetEquipmentDescriptor(item.Id());
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    // The first matching boost decides; later common attack boosts of the same item are not added.
    for (const GameSettings::RarityBoost& boost : descriptor->RarityBoosts()) {
        if (boost.Rarity() == ItemRarity::Common
            && boost.Boost().Stat() == StatType::AttackPowerBonus) {
            return boost.Boost().GetValue(ItemRarity::Common, 1, false);
        }
    }
    return std::nullopt;
}

}  // namespace

void ArenaDropController::DropChestContents(const Engine::Vector3& position) {
    // Queued before the check, because a routine already running tests the queue again after each
    // chest and so picks this one up without a second start.
    _chests.push_back(position);
    if (!_payingOut.IsRunning()) {
        _payingOut = StartRoutine(PayOutChests());
    }
}

Engine::Routine ArenaDropController::PayOutChests() {
    while (!_chests.empty()) {
        // Copied out before the pop, which destroys the queue's element.
        const Engine::Vector3 position = _chests.front();
        _chests.pop_front();
        co_yield ChestRoutine(position);
    }
}

Engine::Routine ArenaDropController::ChestRoutine(Engine::Vector3 position) {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    const std::shared_ptr<EquipmentArea> equipmentSave = CurrentSaveArea<EquipmentArea>();
    // Without a current save the chest ends here: nothing drops and the event is not raised.
    if (!save) {
        co_return;
    }
    const GameSettings& settings = GameSettings::Get();
    const int common = save->GetResource(kArenaStorage, ResourceType::GlyphCommon);
    const int special = save->GetResource(kArenaStorage, ResourceType::GlyphSpecial);
    const GameSettings::ArenaReward reward = settings.GetArenaReward(common, special);
    std::vector<std::string> equipment;
    DroppedResources resources;

    for (ResourceType sphere : reward.Spheres()) {
        // Spheres that are not ascension spheres are laid out and tallied as OrbUncommon, so two
        // such spheres in a reward are reported as OrbUncommon 2.
        const ResourceType type =
            ResourceExtensions::IsAscensionSphere(sphere) ? sphere : ResourceType::OrbUncommon;
        (void)ResourcePickups::Current().CreateDrop(type, position, 1,
                                                    ResourceBehaviourType::DontDestroy, Placement);
        resources[type] += 1;
        co_yield Engine::WaitForSeconds{DropInterval};
    }
    for (const auto& [rune, count] : ResourceExtensions::GetRandomRunesSet(reward.RuneCount())) {
        // A rune with a count of zero gets no pickup, no entry in the tally and no pause.
        if (count == 0) {
            continue;
        }
        (void)ResourcePickups::Current().CreateDrop(rune, position, count,
                                                    ResourceBehaviourType::DontDestroy, Placement);
        resources[rune] += count;
        co_yield Engine::WaitForSeconds{DropInterval};
    }
    // Tallies the amount, then returns the drop for the caller to yield on. The captured
    // references stay valid across suspensions because the position and the tally live in the
    // routine's frame.
    auto distributed = [&](ResourceType type, int amount) {
        resources[type] += amount;
        return ResourcePickups::Current().CreateDistributedSet(
            type, position, amount, ResourceBehaviourType::DontDestroy, Placement, DropInterval, 5);
    };
    if (reward.DustCount() >= 1) {
        co_yield distributed(ResourceType::OrbsShards, reward.DustCount());
    }
    // Runs until the flag in the equipment save is set, which happens only after everything below
    // has been laid out. A routine stopped earlier leaves the flag unset, so a later chest does
    // this part again.
    if (!equipmentSave->IsAscensionTutorialPrepared()) {
        const std::string& id = settings.DefaultArenaWeapon();
        (void)ResourcePickups::Current().CreateEquipment(id, position, Placement,
                                                         ResourceBehaviourType::Default);
        co_yield nullptr;
        equipment.push_back(id);
        // The price belongs to the best common weapon in the inventory, which may differ from the
        // default weapon just dropped. A temporary item with the default id stands in when there
        // is none.
        std::shared_ptr<EquipmentItem> weapon = TryToGetWeaponForAscensionTutorial();
        if (!weapon) {
            weapon = std::make_shared<EquipmentItem>(id);
        }
        if (const std::vector<ResourcePrice>* price = settings.GetAscensionPrice(*weapon)) {
            for (const ResourcePrice& part : *price) {
                co_yield distributed(part.Type(), part.Amount());
            }
        }
        equipmentSave->SetIsAscensionTutorialPrepared(true);
    }
    // Removes the amounts read at the start, not the whole stock: with 3 read and 2 more gathered
    // during the payout, 3 go and 2 stay for the next chest.
    save->RemoveResource(kArenaStorage, ResourceType::GlyphCommon, common, Placement);
    save->RemoveResource(kArenaStorage, ResourceType::GlyphSpecial, special, Placement);
    OnChestContentDropped.Raise(equipment, resources);
}

std::shared_ptr<EquipmentItem> ArenaDropController::TryToGetWeaponForAscensionTutorial() {
    const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return nullptr;
    }
    std::vector<std::pair<std::shared_ptr<EquipmentItem>, std::optional<float>>> candidates;
    for (const auto& item : save->GetInventory()) {
        if (item && !item->IsLegacy() && item->Rarity() == ItemRarity::Common
            && GameSettings::Get().GetEquipmentType(item->Id()) == EquipmentItemType::Weapon) {
            candidates.emplace_back(item, TutorialWeaponKey(*item));
        }
    }
    // Highest key first, items without a key last, and ties in inventory order because the sort is
    // stable. Keys none, 12, 9999 become 9999, 12, none.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.second.has_value() && (!b.second.has_value() || *a.second > *b.second);
    });
    return candidates.empty() ? nullptr : candidates.front().first;
}

void ArenaDropController::DropEquipmentSet() {
    if (!GameSettings::Get().IsDevelopmentBuild()) {
        return;
    }
    std::vector<const GameSettings::InventoryItemEconomyDescriptor*> droppable;
    for (const auto& descriptor : GameSettings::Get().EquipmentDescriptors()) {
        if (descriptor.DropChance() > 0) {
            droppable.push_back(&descriptor);
        }
    }
    // The weighted draw needs at least one candidate, since its result is dereferenced without a
    // check.
    if (droppable.empty()) {
        Runtime::Console::LogWarning("No equipment has a drop chance; drop.csv was not written.");
        return;
    }
    EngineRandomSource random;
    // Keyed by chance, so different items with an equal drop chance share one count.
    std::map<float, int> perChance;
    std::string lines;
    for (int draw = 0; draw < kSimulationDraws; ++draw) {
        const auto* chosen = Helpers::RandomElementByWeight(
            droppable, random, [](const auto* descriptor) { return descriptor->DropChance(); });
        ++perChance[chosen->DropChance()];
        lines +=
            Runtime::Format("{0}, {1}, {2}\n", chosen->Id(), chosen->Tier(), chosen->DropChance());
    }
    Engine::ReplaceFileText((std::filesystem::current_path() / kSimulationFile).string(), lines);
    std::string summary;
    for (const auto& [chance, count] : perChance) {
        summary += Runtime::Format("{0} {1}\n", chance, count);
    }
    Runtime::Console::Log(summary);
}

void ArenaDropController::DropArenaSet() {
    if (!GameSettings::Get().IsDevelopmentBuild()) {
        return;
    }
    std::map<ResourceType, int> perType;
    for (int draw = 0; draw < kSimulationDraws; ++draw) {
        const GameSettings::ArenaReward reward = GameSettings::Get().GetArenaReward(0, 1);
        for (ResourceType sphere : reward.Spheres()) {
            // Counts the sphere types as the settings return them, before the OrbUncommon
            // substitution that ChestRoutine makes. Totals follow the number of spheres per
            // reward, not the number of draws.
            ++perType[sphere];
        }
    }
    std::string summary;
    for (const auto& [type, count] : perType) {
        summary += Runtime::Format("{0} {1}\n", Runtime::EnumName(type), count);
    }
    Runtime::Console::Log(summary);
}

void BossEnemyDropController::DropContents(
    const Engine::Vector3& position, const std::vector<GameSettings::ResourceSpawnAmount>& amounts,
    const std::string& placement) {
    std::vector<ResourceSet> sets;
    for (const GameSettings::ResourceSpawnAmount& row : amounts) {
        // Rows of the same type stay separate sets and drop one by one; only the tally in
        // DropRoutine merges them, so 3 and 4 are reported as 7.
        sets.push_back(ResourceSet::Create(row.ResourceType(), DrawSpawnAmount(row)));
    }
    DropContents(position, std::move(sets), placement);
}

void BossEnemyDropController::DropContents(const Engine::Vector3& position,
                                           std::vector<ResourceSet> sets,
                                           const std::string& placement) {
    StartRoutine(DropRoutine(position, std::move(sets), placement));
}

// Takes its arguments by value because the routine outlives the call that started it; references
// to the caller's objects could dangle after the first pause.
Engine::Routine BossEnemyDropController::DropRoutine(Engine::Vector3 position,
                                                     std::vector<ResourceSet> sets,
                                                     std::string placement) {
    DroppedResources dropped;
    for (const ResourceSet& set : sets) {
        dropped[set.Type()] += set.Count();
        // Up to half a unit towards the positive axes, at the boss's height.
        const Engine::Vector2 offset =
            (Engine::Vector2{1, 1} + Engine::Random::InsideUnitCircle()) * 0.25f;
        (void)ResourcePickups::Current().CreateSet(
            set.Type(), position + Engine::Vector3{offset.x, 0, offset.y}, set.Count(),
            ResourceBehaviourType::DontDestroy, placement);
        DropServices::Current().PlayChestOpenedFeedback();
        // The pause also follows the last set, so the event comes one interval after the final
        // drop. With no sets it is raised without a pause and with an empty tally.
        co_yield Engine::WaitForSeconds{ArenaDropController::DropInterval};
    }
    OnResourcesDropped.Raise(dropped);
}

void RegisterArenaDropControllerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ArenaDropController>();
    ComponentTypes::Register<BossEnemyDropController>();
}

}  // namespace Game
