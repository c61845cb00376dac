#include "player/player_component_types.h"

#include "extensions/components/vfx.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/trail_renderer.h"
#include "player/aim_shapes.h"
#include "player/attack_feedbacks.h"
#include "player/base_fishing_target.h"
#include "player/character_animator.h"
#include "player/character_audio_emitter.h"
#include "player/character_emoji_trigger.h"
#include "player/character_health.h"
#include "player/character_health_trigger.h"
#include "player/character_inventory_item.h"
#include "player/character_motor.h"
#include "player/character_tool.h"
#include "player/character_weapon.h"
#include "player/damage_zones.h"
#include "player/emoji.h"
#include "player/fish_set.h"
#include "player/grenades.h"
#include "player/health_bar.h"
#include "player/player_boost_controller.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_character_spawn_point.h"
#include "player/player_fisher.h"
#include "player/player_hook_target.h"
#include "player/player_listener_controller.h"
#include "player/projectile_modules.h"
#include "player/projectiles.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "world/helpers.h"

namespace Game {

void RegisterPlayerComponentTypes() {
    using Engine::ComponentTypes;
    // The characters' templates hold the engine's animator.
    ComponentTypes::Register<Engine::Animator>();
    ComponentTypes::Register<DamageSource>();
    ComponentTypes::Register<CharacterHealth>();
    ComponentTypes::Register<CharacterHealthRestore>();
    ComponentTypes::Register<CharacterHealthTrigger>();
    ComponentTypes::Register<CharacterHealthTriggerTarget>();
    ComponentTypes::Register<HealthBar>();
    ComponentTypes::Register<HealthBarFactory>();
    ComponentTypes::Register<CharacterAnimator>();
    ComponentTypes::Register<CharacterAnimatorSpeedAdjuster>();
    ComponentTypes::Register<PlayerCharacter>();
    ComponentTypes::Register<PlayerCharacterFactory>();
    ComponentTypes::Register<PlayerCharacterSpawnPoint>();
    ComponentTypes::Register<PlayerCharacterNamedSpawnPoint>();
    ComponentTypes::Register<PlayerCharacterRespawnPoint>();
    ComponentTypes::Register<PlayerPositionTracker>();
    ComponentTypes::Register<PlayerHookTarget>();
    ComponentTypes::Register<BaseFishingTarget>();
    ComponentTypes::Register<PlayerFisher>();
    ComponentTypes::Register<PlayerBoostController>();
    ComponentTypes::Register<PlayerActiveBoostController>();
    ComponentTypes::Register<PlayerListenerController>();
    ComponentTypes::Register<CharacterAudioEmitter>();
    ComponentTypes::Register<EmptyCharacterAudioEmitter>();
    ComponentTypes::Register<Emoji>();
    ComponentTypes::Register<EmojiFactory>();
    ComponentTypes::Register<CharacterEmojiTrigger>();
    ComponentTypes::Register<CharacterMotor>();
    ComponentTypes::Register<FishSet>();
    ComponentTypes::Register<BossAttackFeedback>();
    ComponentTypes::Register<CthulhuAttackFeedback>();
    ComponentTypes::Register<StoneGolemAttackFeedback>();
    ComponentTypes::Register<Engine::TrailRenderer>();
    ComponentTypes::Register<Engine::LineRenderer>();
    ComponentTypes::Register<Engine::SpriteRenderer>();
    ComponentTypes::Register<CharacterTool>();
    ComponentTypes::Register<CharacterToolController>();
    ComponentTypes::Register<CharacterInventoryItem>();
    ComponentTypes::Register<CharacterWeapon>();
    ComponentTypes::Register<CharacterWeaponView>();
    ComponentTypes::Register<CharacterWeaponViewFactory>();
    ComponentTypes::Register<PlayerCharacterAttack>();
    ComponentTypes::Register<PlayerAttackTrigger>();
    ComponentTypes::Register<TriggerBound>();
    ComponentTypes::Register<SimpleCharacterHealthTrigger>();
    ComponentTypes::Register<DamageZone>();
    ComponentTypes::Register<HitDamageZone>();
    ComponentTypes::Register<BaseAimLine>();
    ComponentTypes::Register<BaseAimMultyLine>();
    ComponentTypes::Register<EnemyAimCircle>();
    ComponentTypes::Register<EnemyAimLine>();
    ComponentTypes::Register<EnemyAttackLine>();
    ComponentTypes::Register<ProjectilesFactory>();
    ComponentTypes::Register<Projectile>();
    ComponentTypes::Register<MultyTargetProjectile>();
    ComponentTypes::Register<ParticleProjectile>();
    ComponentTypes::Register<VfxProjectile>();
    ComponentTypes::Register<RaycastProjectile>();
    ComponentTypes::Register<ProjectileScaleMobule>();
    ComponentTypes::Register<TaurenProjectileRandomScaler>();
    ComponentTypes::Register<LocalRotation>();
    ComponentTypes::Register<FanProjectileSet>();
    ComponentTypes::Register<DamageZoneProjectile>();
    ComponentTypes::Register<HookProjectile>();
    ComponentTypes::Register<Grenade>();
    ComponentTypes::Register<ProjectileGrenade>();
    ComponentTypes::Register<DropProjectile>();
    ComponentTypes::Register<StaticGrenadeSet>();
    ComponentTypes::Register<BallisticGrenadeView>();
    ComponentTypes::Register<JumpGrenadeView>();
    ComponentTypes::Register<MeteoriteGrenadeView>();
    ComponentTypes::Register<Loomwork::UI::RoundedRectFillImage>();
    ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    // The built-in materials of boosted tools and outlines.
    if (!Engine::Resources::IsRegistered(CharacterTool::GoldMaterialPath)) {
        Engine::Resources::Register(CharacterTool::GoldMaterialPath, [] {
            return Engine::Material::Create(CharacterTool::GoldMaterialPath).Shared();
        });
    }
    StrokeMaterial::RegisterBuiltIns();
}

}  // namespace Game
