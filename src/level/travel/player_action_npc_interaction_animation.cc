/*
 * Lets an island character greet the hero on entry and say farewell on exit. A flag pairs entries
 * with exits, while the greeting's cooldown runs separately, from the last greeting played.
 */
#include "level/travel/player_action_npc_interaction_animation.h"

#include "level/travel/travel_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "world/location.h"

namespace Game {

void PlayerActionNPCInteractionAnimation::OnBeginInteraction(PlayerCharacterTarget& player) {
    if (_isEntered) {
        return;
    }
    PlayerTrigger::OnBeginInteraction(player);
    const double now = Engine::Time::TimeSinceStart();
    // With a delay of 5, a greeting at second 10 silences entries before second 15. The first
    // entry plays because the next time starts at 0.
    if (now >= _nextTimeAnimate) {
        if (_npcAnimator) {
            _npcAnimator->SetTrigger(_npcTrigger);
        }
        const auto location = Location::Instance();
        if (const auto hero = location ? location->PlayerCharacter().As<PlayerCharacter>()
                                       : Engine::Ref<PlayerCharacter>()) {
            hero->DoAction(_playerAction);
        }
        _nextTimeAnimate = now + _delay;
    }
    // Set even when the greeting was skipped, so that the exit still plays the farewell.
    _isEntered = true;
}

void PlayerActionNPCInteractionAnimation::OnEndInteraction(PlayerCharacterTarget& player) {
    if (!_isEntered) {
        return;
    }
    PlayerTrigger::OnEndInteraction(player);
    if (_npcAnimator) {
        _npcAnimator->SetTrigger(_npcTriggerOnExit);
    }
    _isEntered = false;
}

RUNTIME_RECORD_CONVERSIONS(PlayerActionNPCInteractionAnimation)

void RegisterPlayerActionNpcInteractionAnimationComponentTypes() {
    Engine::ComponentTypes::Register<PlayerActionNPCInteractionAnimation>();
}

}  // namespace Game
