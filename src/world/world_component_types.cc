#include "world/world_component_types.h"

#include "platform/engine/component_types.h"
#include "world/helpers.h"
#include "world/joystick.h"
#include "world/location.h"

namespace Game {

void RegisterWorldComponentTypes() {
    Engine::ComponentTypes::Register<Location>();
    Engine::ComponentTypes::Register<Joystick>();
    StrokeMaterial::RegisterBuiltIns();
}

}  // namespace Game
