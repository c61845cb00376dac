/*
 * Turns settings rows into weighted drop actions and runs one of them per drop. Build fills a main
 * table and a shell table, and Drop draws from the main one, where a Shell entry leads to a second
 * draw. Resource and event piles both end in DropPile, while equipment is drawn straight from its
 * descriptors. An empty result means that nothing dropped.
 */
#include "production/resource_drop_controller.h"

#include <algorithm>
#include <utility>

#include "production/drop_services.h"
#include "production/resource_pickups.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/random_by_weight.h"
#include "settings/random_inclusive.h"
#include "settings/zone_settings.h"

namespace Game {

void WeightedDropTable::Add(Action action, float weight) {
    _entries.push_back({std::move(action), weight});
}

DroppedPickups WeightedDropTable::Drop(const Engine::Vector3& position) const {
    // The shared draw would hand out an entry of an empty or weightless table.
    if (std::none_of(_entries.begin(), _entries.end(),
                     [](const Entry& entry) { return entry.weight > 0; })) {
        return {};
    }
    EngineRandomSource random;
    const Entry& entry = Helpers::RandomElementByWeight(
        _entries, random, [](const Entry& candidate) { return candidate.weight; });
    // The action may itself return nothing, as when a Shell entry draws from a shell table without
    // weights.
    return entry.action(position);
}

namespace {

DroppedPickups DropPile(ResourceType type, const Engine::Vector3& position, int amount,
                        const std::string& placement) {
    DroppedPickups pickups;
    // The pickups are copied one by one because the set holds IResource references and the result
    // holds IBaseResource ones.
    for (const Engine::Ref<IResource>& pickup : ResourcePickups::Current().CreateSet(
             type, position, amount, ResourceBehaviourType::DontDestroy, placement)) {
        pickups.push_back(pickup);
    }
    return pickups;
}

}  // namespace

int DrawSpawnAmount(const GameSettings::ResourceSpawnAmount& row) {
    return RandomInclusive(row.MinValue(), row.MaxValue());
}

DroppedPickups DropResourcePile(ResourceType type, const Engine::Vector3& position,
                                const std::vector<GameSettings::ResourceSpawnAmount>& amounts,
                                const std::string& placement) {
    // The first matching row wins: with Wood 2 to 4 followed by Wood 8 to 9, the amount is drawn
    // from 2 to 4.
    auto row = std::find_if(amounts.begin(), amounts.end(),
                            [type](const auto& amount) { return amount.ResourceType() == type; });
    return DropPile(type, position, row == amounts.end() ? 1 : DrawSpawnAmount(*row), placement);
}

// Appends to both tables without clearing them, so it is meant to run once per object. Types and
// chances are copied now, but `amounts` is called at each drop and must stay callable as long as
// the tables are used.
void ResourceDropTables::Build(const std::vector<GameSettings::ResourceSpawnChance>& chances,
                               AmountsSource amounts) {
    for (const GameSettings::ResourceSpawnChance& shell : GameSettings::Get().ShellSpawnChances()) {
        _shellChances.Add(
            [type = shell.Type(), amounts](const Engine::Vector3& position) {
                return DropResourcePile(type, position, amounts(), kShellPlacement);
            },
            shell.Chance());
    }
    for (const GameSettings::ResourceSpawnChance& chance : chances) {
        // A Shell row stands for "some shell". If it is drawn 1 time in 4 and a shell type has
        // half of the shell table, that type drops 1 time in 8.
        if (chance.Type() == ResourceType::Shell) {
            // The action keeps `this`, so the object must stay at the same address after Build; a
            // copied or moved one would still draw from the old shell table.
            _chances.Add(
                [this](const Engine::Vector3& position) { return _shellChances.Drop(position); },
                chance.Chance());
        } else {
            _chances.Add(
                [type = chance.Type(), amounts](const Engine::Vector3& position) {
                    return DropResourcePile(type, position, amounts(), kPlacement);
                },
                chance.Chance());
        }
    }
}

DroppedPickups ResourceDropTables::Drop(const Engine::Vector3& position,
                                        const std::string& placement) const {
    DroppedPickups pickups = _chances.Drop(position);
    for (const Engine::Ref<IBaseResource>& pickup : pickups) {
        if (pickup) {
            // The caller's placement is known only now, as the actions were built with fixed ones.
            ResourcePickups::Current().SetPlacement(*pickup, placement);
        }
    }
    return pickups;
}

DroppedPickups DropWeightedEquipment(const Engine::Vector3& position, const std::string& placement,
                                     Runtime::Event<const std::string&>& dropped) {
    std::vector<const GameSettings::InventoryItemEconomyDescriptor*> droppable;
    for (const auto& descriptor : GameSettings::Get().EquipmentDescriptors()) {
        // Leaving out zero chances here means the empty check below also covers a list without any
        // weight, so the draw always has something to choose.
        if (descriptor.DropChance() > 0) {
            droppable.push_back(&descriptor);
        }
    }
    if (droppable.empty()) {
        return {};
    }
    EngineRandomSource random;
    const auto* chosen = Helpers::RandomElementByWeight(
        droppable, random, [](const auto* descriptor) { return descriptor->DropChance(); });
    // Listeners hear the id even if no pickup can be created afterwards.
    dropped.Raise(chosen->Id());
    Engine::Ref<IBaseResource> pickup = ResourcePickups::Current().CreateEquipment(
        chosen->Id(), position, placement, ResourceBehaviourType::Default);
    // A null pickup becomes an empty list, so callers get no null entry from here.
    return pickup ? DroppedPickups{pickup} : DroppedPickups{};
}

DroppedPickups DropEnemyEventContents(const Engine::Vector3& position, AIEnemyClass enemyClass,
                                      const std::string& placement) {
    std::vector<ResourceType> resources =
        DropServices::Current().GetEnemyEventResources(enemyClass);
    if (resources.empty()) {
        return {};
    }
    // The entries give the amount and the first one gives the type: Wood, Wood, Stone makes a pile
    // of 3 Wood.
    return DropPile(resources.front(), position, static_cast<int>(resources.size()), placement);
}

}  // namespace Game
