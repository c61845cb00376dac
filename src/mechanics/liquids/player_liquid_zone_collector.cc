/*
 * Keeps the hero's liquid storages in step with the tool's capacity. A new storage takes the
 * current capacity as its limit when it is made, and a subscription made in Awake passes later
 * changes on to the existing ones. The storage handling itself stays in the base class, which each
 * override calls.
 */
#include "mechanics/liquids/player_liquid_zone_collector.h"

#include <cmath>
#include <limits>

#include "mechanics/liquids/liquid_zone_flow.h"
#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/character_tool.h"
#include "player/player_character.h"
#include "production/production_services.h"
#include "production/resource_storage.h"
#include "save/player_storage.h"
#include "world/gameplay_data.h"
#include "world/value_containers.h"

namespace Game {

namespace {

// The tool's capacity as a storage limit: truncated, and saturated for hostile values.
int CapacityLimit(float capacity) {
    // Written as a negated test so that NaN also ends up as 0, along with zero and negative
    // values.
    if (!(capacity > 0)) {
        return 0;
    }
    // As a float the largest int rounds up to 2147483648, so anything below this test fits the
    // cast: 12.9 becomes 12, and 3e9 is capped.
    if (capacity >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(capacity);
}

float CurrentCapacity() {
    GameplayData* data = GameplayData::Instance().Get();
    // Without gameplay data the capacity is 0, so a storage made then starts with a limit of 0.
    return data ? data->VacuumCleanerToolCapacity().Value() : 0;
}

}  // namespace

void PlayerLiquidZoneCollector::Awake() {
    LiquidZoneCollectorWithStorage::Awake();
    if (GameplayData* data = GameplayData::Instance().Get()) {
        _capacityChanged = data->VacuumCleanerToolCapacity().SubscribeOnChanged(
            [this](float capacity) { OnCapacityChanged(capacity); });
    }
}

void PlayerLiquidZoneCollector::Update() {
    // The base update runs first, so the hero gets the speed factor as it stands after this
    // frame's step.
    LiquidZoneCollectorWithStorage::Update();
    if (_playerCharacter) {
        _playerCharacter->SetLiquidSpeedMultiplier(SpeedMultiplier());
    }
}

void PlayerLiquidZoneCollector::OnDestroy() {
    LiquidZoneCollectorWithStorage::OnDestroy();
    // Drops the subscription, whose callback holds a bare `this`.
    _capacityChanged = {};
}

void PlayerLiquidZoneCollector::OnBeginInteraction(LiquidZone& zone) {
    (void)GetStorage(zone.GetResourceType());
    LiquidZoneCollectorWithStorage::OnBeginInteraction(zone);
}

Engine::Ref<ResourceStorage> PlayerLiquidZoneCollector::GetStorage(ResourceType resourceType) {
    if (Engine::Ref<ResourceStorage> storage = FindStorage(resourceType)) {
        return storage;
    }
    return CreateStorage(resourceType);
}

std::string PlayerLiquidZoneCollector::GetStorageKey(ResourceType resourceType) {
    return PlayerStorage::GetLiquidStoreKey(resourceType, true);
}

Engine::Ref<ResourceStorage> PlayerLiquidZoneCollector::CreateStorage(ResourceType resourceType) {
    // Looked up before the base call, since afterwards the storage would be found either way. Only
    // a new one gets its limit here.
    const bool existed = static_cast<bool>(FindStorage(resourceType));
    Engine::Ref<ResourceStorage> storage =
        LiquidZoneCollectorWithStorage::CreateStorage(resourceType);
    if (!existed && storage) {
        storage->SetResourceLimit(CapacityLimit(CurrentCapacity()));
    }
    return storage;
}

void PlayerLiquidZoneCollector::TryAddToStorage(ResourceType resourceType, int amount) {
    LiquidZoneCollectorWithStorage::TryAddToStorage(resourceType, amount);
    // Feedback plays once per call, whatever the amount.
    ProductionServices::Current().PlayResourceFeedback(resourceType);
}

void PlayerLiquidZoneCollector::OnCapacityChanged(float capacity) {
    for (const Engine::Ref<ResourceStorage>& storage : Storages()) {
        if (storage) {
            storage->SetResourceLimit(CapacityLimit(capacity));
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerLiquidZoneCollector)

void RegisterPlayerLiquidZoneCollectorComponentTypes() {
    Engine::ComponentTypes::Register<PlayerLiquidZoneCollector>();
}

}  // namespace Game
