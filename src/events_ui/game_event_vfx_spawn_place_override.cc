/*
 * Reports the position of its own scene object as the spawn point, read afresh on each call, so
 * moving the object moves the point.
 */
#include "events_ui/game_event_vfx_spawn_place_override.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Vector3 GameEventVfxSpawnPlaceOverride::GetSpawnPosition() const {
    return Transform().Position();
}

RUNTIME_RECORD_CONVERSIONS(GameEventVfxSpawnPlaceOverride)
ENGINE_COMPONENT_TYPE(GameEventVfxSpawnPlaceOverride)

}  // namespace Game
