#include "player/player_character_spawn_point.h"

#include "platform/engine/find_objects.h"
#include "platform/engine/transform.h"
#include "save/current_save.h"
#include "save/location_area.h"

namespace Game {

PlayerCharacterSpawnPoint* PlayerCharacterSpawnPoint::Find() {
    return Engine::FindAnyObjectByType<PlayerCharacterSpawnPoint>().Get();
}

void PlayerCharacterSpawnPoint::OnBeginInteraction(PlayerCharacter& hero) {
    (void)hero;
    if (auto save = CurrentSaveArea<LocationArea>()) {
        save->SetCurrentPosition(Transform().Position());
        save->ResetPlayerSpawnpointForCurrentLocation();
    }
}

}  // namespace Game
