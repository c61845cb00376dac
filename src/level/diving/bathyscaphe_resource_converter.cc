/*
 * Sells a collector's resources in timed steps. Beginning an interaction creates an entry with one
 * Selling per configured price, Update counts each one's wait down and calls Step, and ending the
 * interaction or disabling the converter drops the entry. Step moves the goods and the payment,
 * and its false result makes Update remove that price's Selling, which is also what Converting
 * looks at.
 */
#include "level/diving/bathyscaphe_resource_converter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

namespace {

const GameSettings::BathyscapheResourceConverterSettings& ConverterSettings() {
    return GameSettings::Get().GetUnderwaterSettings().ResourceConverterSettings();
}

// 10 to the power min(steps / 10, 9).
int ConverterStepSize(int steps) {
    // The cap of 9 keeps the result within an int. Steps 0 to 9 give 1, 10 to 19 give 10, 20 to 29
    // give 100.
    int size = 1;
    for (int power = std::min(steps / 10, 9); power > 0; --power) {
        size *= 10;
    }
    return size;
}

}  // namespace

bool BathyscapheResourceConverter::Converting(const ResourceCollector& collector,
                                              ResourceType type) const {
    const auto found = _convertingRoutines.find(&collector);
    return found != _convertingRoutines.end() && found->second.second.contains(type);
}

void BathyscapheResourceConverter::OnDisable() {
    _convertingRoutines.clear();
    ResourceCollectorTrigger::OnDisable();
}

void BathyscapheResourceConverter::OnBeginInteraction(ResourceCollector& collector) {
    auto& [ref, sellings] = _convertingRoutines[&collector];
    // The map is keyed by the plain pointer; this reference is what lets Update notice that the
    // collector is gone.
    ref = Engine::Ref<ResourceCollector>::From(&collector);
    for (const ResourceIntPair& price : ConverterSettings().Prices()) {
        (void)sellings.try_emplace(price.Type());
    }
}

void BathyscapheResourceConverter::OnEndInteraction(ResourceCollector& collector) {
    _convertingRoutines.erase(&collector);
}

void BathyscapheResourceConverter::Update() {
    const float dt = Engine::Time::DeltaTime();
    // Entries may be erased on the way, so the iterator is advanced by hand.
    for (auto it = _convertingRoutines.begin(); it != _convertingRoutines.end();) {
        auto& [collector, sellings] = it->second;
        if (!collector) {
            it = _convertingRoutines.erase(it);
            continue;
        }
        for (const ResourceIntPair& price : ConverterSettings().Prices()) {
            const auto selling = sellings.find(price.Type());
            if (selling == sellings.end()) {
                continue;
            }
            // The wait also runs down while the collector walks, so a sale can resume as soon as
            // it stands. The small tolerance absorbs the float remainder of repeated subtraction.
            selling->second.wait -= dt;
            if (selling->second.wait > 1e-6f || !collector->StandingOnPlace()) {
                continue;
            }
            // Erasing here is fine because the loop runs over the settings' prices, not over
            // `sellings`.
            if (!Step(*collector, price.Type(), price.Value(), selling->second)) {
                sellings.erase(selling);
            }
        }
        ++it;
    }
}

bool BathyscapheResourceConverter::Step(ResourceCollector& collector, ResourceType type, int value,
                                        Selling& selling) {
    const Engine::Ref<ResourceStorage>& storage = collector.GetResourceStorage();
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    // Ruling out a value of 0 or less also protects the division by `value` below.
    if (!storage || !storages || value <= 0) {
        return false;
    }
    // The price goes to the player's own storage of it: paid into the bag, it would take the
    // room of what the bag sells.
    const std::string player(ResourceStorage::PlayerStorageName);
    const ResourceType paid = ConverterSettings().PriceResource();
    const int held = storage->GetResource(type);
    // Whole units the free room can pay for: room for 3 at a value of 2 allows 1 unit, then room
    // for 1 allows none.
    const int room = storages->GetAvailablePlace(paid, player) / value;
    // With 25 held and ample room, ten steps of 1 leave 15, a step of 10 leaves 5, and the next
    // takes just those 5.
    const int units = std::min({ConverterStepSize(selling.steps), held, room});
    if (units < 1) {
        return false;
    }
    const std::string placement(Placement);
    storage->RemoveResource(type, units, placement);
    const std::int64_t price = static_cast<std::int64_t>(units) * value;
    (void)storages->AddResource(
        player, paid, static_cast<int>(std::min<std::int64_t>(price, INT32_MAX)), placement, false);
    // Keeps a very long sale from overflowing the counter; the step size stops growing at 90 steps
    // anyway.
    selling.steps = std::min(selling.steps + 1, (1 << 30) - 1);
    // Set afresh, not added to, so time spent walking never builds up into several quick steps.
    selling.wait = _interval;
    return true;
}

RUNTIME_RECORD_CONVERSIONS(BathyscapheResourceConverter)
ENGINE_COMPONENT_TYPE(BathyscapheResourceConverter)

}  // namespace Game
