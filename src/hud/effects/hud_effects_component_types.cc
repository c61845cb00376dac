/*
 * Registers the component types of the HUD's effects in one call, partly by naming each type and
 * partly through the registration functions of neighbouring modules. It keeps no state of its own.
 * It has to run before a prefab or scene that uses these components is instantiated, as the gift
 * tests do in their fixture.
 */
#include "hud/effects/hud_effects_component_types.h"

#include "hud/effects/audio_point.h"
#include "hud/effects/battle_zone_condition.h"
#include "hud/effects/flying_resources_vfx.h"
#include "hud/effects/game_event_product_preview_sound.h"
#include "hud/effects/gift_controllers.h"
#include "hud/effects/shining_rays_controller.h"
#include "hud/effects/transform_copy.h"
#include "hud/effects/world_helpers.h"
#include "hud/screen_error_notification.h"
#include "hud/time_scale_components.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/component_types.h"

namespace Game {

// A new component named by a prefab needs an entry here or in one of the called functions.
void RegisterHudEffectsComponentTypes() {
    RegisterAudioPointComponentTypes();
    RegisterTimeScaleComponentTypes();
    Engine::ComponentTypes::Register<TransformCopy>();
    Engine::ComponentTypes::Register<FlyingResourcesVfx>();
    Engine::ComponentTypes::Register<FlyingResourcesVfxFactory>();
    Engine::ComponentTypes::Register<FlyingResourceCounter>();
    Engine::ComponentTypes::Register<FlyingResourceCounterFactory>();
    Engine::ComponentTypes::Register<ResetPlayerCharacterToolTrigger>();
    Engine::ComponentTypes::Register<WorkerAutoEmployer>();
    Engine::ComponentTypes::Register<MultiStageUpdateUIAction>();
    Engine::ComponentTypes::Register<CharacterSkinChanger>();
    RegisterBattleZoneCondition();
    RegisterScreenErrorNotificationComponentTypes();
    RegisterUI3DSceneComponentTypes();
    Engine::ComponentTypes::Register<GiftBox>();
    Engine::ComponentTypes::Register<GiftBoxController>();
    Engine::ComponentTypes::Register<GiftItemController>();
    Engine::ComponentTypes::Register<UI3DGiftView>();
    // The gift view's camera part is a component in its own right, with its own render callbacks,
    // so registering UI3DGiftView does not cover it.
    Engine::ComponentTypes::Register<UI3DGiftViewCamera>();
    Engine::ComponentTypes::Register<ShiningRaysController>();
    Engine::ComponentTypes::Register<GameEventProductPreviewSound>();
}

}  // namespace Game
