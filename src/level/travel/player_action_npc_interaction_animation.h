#pragma once

// A zone next to a character of the island: when the hero walks in, the character plays its
// greeting and the hero a matching action, at most once per `_delay` seconds of game time; when
// the hero walks out, the character plays its farewell, every time.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/player_character_types.h"
#include "world/player_triggers.h"

namespace Game {

class PlayerActionNPCInteractionAnimation : public PlayerTrigger {
public:
    void SetPlayerAction(CharacterAction action) { _playerAction = action; }

    void SetNpcAnimator(Engine::Ref<Engine::Animator> animator) {
        _npcAnimator = std::move(animator);
    }

    void SetNpcTriggers(std::string onEntry, std::string onExit) {
        _npcTrigger = std::move(onEntry);
        _npcTriggerOnExit = std::move(onExit);
    }

    void SetDelay(float seconds) { _delay = seconds; }

    template <class Self = PlayerActionNPCInteractionAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_playerAction", &Self::_playerAction),
            Field("_npcAnimator", &Self::_npcAnimator), Field("_npcTrigger", &Self::_npcTrigger),
            Field("_npcTriggerOnExit", &Self::_npcTriggerOnExit), Field("_delay", &Self::_delay)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    CharacterAction _playerAction = CharacterAction::Arrival;
    Engine::Ref<Engine::Animator> _npcAnimator;
    std::string _npcTrigger;
    std::string _npcTriggerOnExit;
    float _delay = 0;
    double _nextTimeAnimate = 0;
    bool _isEntered = false;
};

RUNTIME_TYPE_NAME(PlayerActionNPCInteractionAnimation, "Game.PlayerActionNPCInteractionAnimation")

// The conversions of PlayerActionNPCInteractionAnimation's fields compile once, in
// player_action_npc_interaction_animation.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerActionNPCInteractionAnimation);

}  // namespace Game
