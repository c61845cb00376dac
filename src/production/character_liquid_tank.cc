/*
 * Turns changes in the player's liquid storages into the fill shown on the tank mesh. Awake
 * subscribes to the storage of each liquid type, and an update then leads through OnStorageChanged
 * and FillWeight to the blend shape. The subscriptions are scoped, so clearing them in OnDestroy
 * ends the callbacks.
 */
#include "production/character_liquid_tank.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/liquid_resources.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

float CharacterLiquidTank::FillWeight(int total, int limit) {
    if (limit <= 0) {
        return 0;
    }
    // The casts come before the division to keep the fraction: 30 of 120 gives 0.25 and so 25,
    // where integer division would give 0.
    return static_cast<float>(total) / static_cast<float>(limit) * 100;
}

void CharacterLiquidTank::Awake() {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    for (ResourceType liquid : LiquidResources::LiquidTypes()) {
        _storagesChanged.push_back(
            save->GetStorage(PlayerStorage::GetLiquidStoreKey(liquid))
                .ResourceUpdated.Subscribe(this, &CharacterLiquidTank::OnStorageChanged));
    }
}

void CharacterLiquidTank::OnDestroy() {
    _storagesChanged.clear();
}

// The event only tells which liquid changed; total and limit are read afresh from the current
// save.
void CharacterLiquidTank::OnStorageChanged(ResourceType type, int, int, const std::string&) {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!_liquidLevel || !save) {
        return;
    }
    const std::string storage = PlayerStorage::GetStorageByResourceType(type);
    _liquidLevel->SetBlendShapeWeight(
        0, FillWeight(save->GetResourcesTotal(storage), save->GetResourcesLimit(storage)));
}

RUNTIME_RECORD_CONVERSIONS(CharacterLiquidTank)

void RegisterCharacterLiquidTankComponentTypes() {
    Engine::ComponentTypes::Register<CharacterLiquidTank>();
}

}  // namespace Game
