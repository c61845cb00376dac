/*
 * Chooses which storage list the hero offers to the zones, and registers the component.
 */
#include "mechanics/liquids/player_liquid_storages.h"

#include "mechanics/liquids/liquids_component_types.h"
#include "mechanics/liquids/player_liquid_zone_collector.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/resource_storage.h"

namespace Game {

const std::vector<Engine::Ref<ResourceStorage>>& PlayerLiquidStorages::ResourceStorages() const {
    // A set collector wins even while it has made no storage yet; the own list counts only without
    // one.
    return _collector ? _collector->Storages() : _storages;
}

RUNTIME_RECORD_CONVERSIONS(PlayerLiquidStorages)

void RegisterPlayerLiquidStoragesComponentTypes() {
    Engine::ComponentTypes::Register<PlayerLiquidStorages>();
}

}  // namespace Game
