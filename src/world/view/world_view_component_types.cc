#include "world/view/world_view_component_types.h"

#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "world/view/camera_bound.h"
#include "world/view/custom_vfx.h"
#include "world/view/fog_of_war.h"
#include "world/view/gameplay_camera.h"
#include "world/view/grass.h"
#include "world/view/haptic_sequence_player.h"
#include "world/view/paused_game_screen.h"
#include "world/view/value_label.h"
#include "world/view/vfx_player.h"
#include "world/view/world_object_helpers.h"

namespace Game {

void RegisterWorldViewComponentTypes() {
    Engine::ComponentTypes::Register<GameplayCamera>();
    Engine::ComponentTypes::Register<CameraBound>();
    Engine::ComponentTypes::Register<FogOfWar>();
    Engine::ComponentTypes::Register<Grass>();
    Engine::ComponentTypes::Register<GrassAgent>();
    Engine::ComponentTypes::Register<CustomVfx>();
    Engine::ComponentTypes::Register<UiCustomVfx>();
    Engine::ComponentTypes::Register<Engine::ParticleSystem>();
    Engine::ComponentTypes::Register<CustomVfxFactory>();
    Engine::ComponentTypes::Register<VfxPlayer>();
    Engine::ComponentTypes::Register<VfxTrigger>();
    Engine::ComponentTypes::Register<ObjectLevitation>();
    Engine::ComponentTypes::Register<ObjectAligner>();
    Engine::ComponentTypes::Register<RandomObjectSelector>();
    Engine::ComponentTypes::Register<UseHomeHandler>();
    Engine::ComponentTypes::Register<PausedGameScreen>();
    Engine::ComponentTypes::Register<HapticSequencePlayer>();
    Engine::ComponentTypes::Register<ValueLabel>();
}

}  // namespace Game
