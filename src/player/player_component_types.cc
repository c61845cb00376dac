/*
 * Gathers the registration of the component types used by the hero's and the fighters' templates
 * into one fixed sequence. Most steps call a function that belongs to the components it registers,
 * while the types taken from the engine and the widget libraries are registered here directly. The
 * sequence ends with the outline materials, which are no component types. Nothing is returned or
 * kept here: the effect lies in ComponentTypes and StrokeMaterial.
 */
#include "player/player_component_types.h"

#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/trail_renderer.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "world/helpers.h"

namespace Game {

void RegisterPlayerComponentTypes() {
    using Engine::ComponentTypes;
    // The characters' templates hold the engine's animator.
    ComponentTypes::Register<Engine::Animator>();
    RegisterDamageSourceComponentTypes();
    RegisterCharacterHealthComponentTypes();
    RegisterCharacterHealthTriggerComponentTypes();
    RegisterHealthBarComponentTypes();
    RegisterCharacterAnimatorComponentTypes();
    RegisterCharacterAnimatorActionComponentTypes();
    RegisterPlayerCharacterComponentTypes();
    RegisterPlayerCharacterSpawnPointComponentTypes();
    RegisterPlayerHookTargetComponentTypes();
    RegisterBaseFishingTargetComponentTypes();
    RegisterPlayerFisherComponentTypes();
    RegisterPlayerBoostControllerComponentTypes();
    RegisterPlayerListenerControllerComponentTypes();
    RegisterCharacterAudioEmitterComponentTypes();
    RegisterEmojiComponentTypes();
    RegisterCharacterEmojiTriggerComponentTypes();
    RegisterCharacterMotorComponentTypes();
    RegisterFishSetComponentTypes();
    RegisterAttackFeedbacksComponentTypes();
    // The renderers have no registering function among those the header declares, so the template
    // is called on them here, at the place the sequence gives them.
    ComponentTypes::Register<Engine::TrailRenderer>();
    ComponentTypes::Register<Engine::LineRenderer>();
    ComponentTypes::Register<Engine::SpriteRenderer>();
    RegisterCharacterToolComponentTypes();
    RegisterCharacterInventoryItemComponentTypes();
    RegisterCharacterWeaponComponentTypes();
    RegisterPlayerCharacterAttackComponentTypes();
    RegisterDamageZonesComponentTypes();
    RegisterAimShapesComponentTypes();
    RegisterProjectilesComponentTypes();
    // The modules go before the sets, although the header declares the two the other way round;
    // the order of these calls is the one that takes effect.
    RegisterProjectileModulesComponentTypes();
    RegisterProjectileSetsComponentTypes();
    RegisterGrenadesComponentTypes();
    ComponentTypes::Register<Loomwork::UI::RoundedRectFillImage>();
    ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    // The built-in materials of outlines.
    StrokeMaterial::RegisterBuiltIns();
}

}  // namespace Game
