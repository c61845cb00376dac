#include "world/world_component_types.h"

#include "platform/engine/component_types.h"
#include "world/helpers.h"
#include "world/joystick.h"
#include "world/location.h"
#include "world/player_triggers.h"

namespace Game {

void RegisterWorldComponentTypes() {
    Engine::ComponentTypes::Register<Location>();
    Engine::ComponentTypes::Register<Joystick>();
    Engine::ComponentTypes::Register<PlayerCharacterTarget>();
    Engine::ComponentTypes::Register<PlayerActionTrigger>();
    Engine::ComponentTypes::Register<PlayerBoatActionTrigger>();
    StrokeMaterial::RegisterBuiltIns();
}

}  // namespace Game
