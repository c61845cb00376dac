#include "player/player_component_types.h"

#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "player/attack_feedbacks.h"
#include "player/character_animator.h"
#include "player/character_audio_emitter.h"
#include "player/character_emoji_trigger.h"
#include "player/character_health.h"
#include "player/character_health_trigger.h"
#include "player/character_motor.h"
#include "player/emoji.h"
#include "player/fish_set.h"
#include "player/health_bar.h"
#include "player/player_character.h"
#include "player/player_character_spawn_point.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"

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
    ComponentTypes::Register<Loomwork::UI::RoundedRectFillImage>();
    ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
}

}  // namespace Game
