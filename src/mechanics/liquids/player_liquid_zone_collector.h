#pragma once

// The hero's vacuum tool: its liquid storages ("Player<Type>LiquidCollectorStorage") are made on
// the first zone or pickup of a type, or all at once by PreloadStorages, and hold as much as the
// tool's capacity (the gameplay data's vacuum tool value); each unit drained plays the collect
// feedback of its type. The hero's movement takes the collector's speed factor.

#include <string>
#include <tuple>

#include "mechanics/liquids/liquid_zone_collector.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PlayerCharacter;

class PlayerLiquidZoneCollector : public LiquidZoneCollectorWithStorage {
public:
    // The storage of a liquid type, made on first use; the resource collector routes liquid
    // pickups here.
    Engine::Ref<ResourceStorage> GetResourceTargetStorage(ResourceType resourceType) {
        return GetStorage(resourceType);
    }

    template <class Self = PlayerLiquidZoneCollector>
    static constexpr auto Fields() {
        return std::tuple_cat(
            LiquidZoneCollector::Fields<Self>(),
            std::tuple{Runtime::Field("_playerCharacter", &Self::_playerCharacter)});
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<ResourceStorage> GetStorage(ResourceType resourceType) override;
    std::string GetStorageKey(ResourceType resourceType) override;
    Engine::Ref<ResourceStorage> CreateStorage(ResourceType resourceType) override;
    void TryAddToStorage(ResourceType resourceType, int amount) override;
    void OnBeginInteraction(LiquidZone& zone) override;

private:
    void OnCapacityChanged(float capacity);

    Engine::Ref<PlayerCharacter> _playerCharacter;
    Runtime::ScopedSubscription _capacityChanged;
};

RUNTIME_TYPE_NAME(PlayerLiquidZoneCollector, "Game.PlayerLiquidZoneCollector");

// The conversions of PlayerLiquidZoneCollector's fields compile once, in
// player_liquid_zone_collector.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerLiquidZoneCollector);

}  // namespace Game
