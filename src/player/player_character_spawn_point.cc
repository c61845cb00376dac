/*
 * Finds the level's spawn point, saves its place when the hero enters its zone, and registers the
 * components that mark hero positions.
 */
#include "player/player_character_spawn_point.h"

#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "save/current_save.h"
#include "save/location_area.h"

namespace Game {

PlayerCharacterSpawnPoint* PlayerCharacterSpawnPoint::Find() {
    return Engine::FindAnyObjectByType<PlayerCharacterSpawnPoint>().Get();
}

void PlayerCharacterSpawnPoint::OnBeginInteraction(PlayerCharacter& hero) {
    (void)hero;
    // Without a current save area the visit leaves no trace.
    if (auto save = CurrentSaveArea<LocationArea>()) {
        save->SetCurrentPosition(Transform().Position());
        save->ResetPlayerSpawnpointForCurrentLocation();
    }
}

// PlayerCharacterRespawnPoint is missing here because it has no fields to convert; it is still
// registered below with the others.
RUNTIME_RECORD_CONVERSIONS(PlayerCharacterSpawnPoint)
RUNTIME_RECORD_CONVERSIONS(PlayerCharacterNamedSpawnPoint)
RUNTIME_RECORD_CONVERSIONS(PlayerPositionTracker)

void RegisterPlayerCharacterSpawnPointComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerCharacterSpawnPoint>();
    ComponentTypes::Register<PlayerCharacterNamedSpawnPoint>();
    ComponentTypes::Register<PlayerCharacterRespawnPoint>();
    ComponentTypes::Register<PlayerPositionTracker>();
}

}  // namespace Game
