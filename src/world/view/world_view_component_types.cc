/*
 * Registers the view layer's component types by calling the registration functions one after
 * another in a fixed order.
 */
#include "world/view/world_view_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"

namespace Game {

void RegisterWorldViewComponentTypes() {
    RegisterGameplayCameraComponentTypes();
    RegisterCameraBoundComponentTypes();
    RegisterFogOfWarComponentTypes();
    RegisterGrassComponentTypes();
    RegisterCustomVfxComponentTypes();
    // An engine type, registered directly; its place between the two custom effect calls is part
    // of the order.
    Engine::ComponentTypes::Register<Engine::ParticleSystem>();
    RegisterCustomVfxFactoryComponentType();
    RegisterVfxPlayerComponentTypes();
    RegisterWorldObjectHelpersComponentTypes();
    RegisterPausedGameScreenComponentTypes();
    RegisterHapticSequencePlayerComponentTypes();
    RegisterValueLabelComponentTypes();
}

}  // namespace Game
