#pragma once

// The list action that plays one character action on a character's animator, so that designers'
// action lists (an attack's, a bought site's) can move a character.

#include <tuple>
#include <utility>

#include "game/play/base_action.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "settings/player_character_types.h"

namespace Game {

// Asks a character's animator to play one character action; nothing without an animator.
class CharacterAnimatorAction final : public BaseAction {
public:
    void Execute() override;

    void SetCharacterAnimator(Engine::Ref<CharacterAnimator> animator,
                              CharacterAction callTrigger) {
        _characterAnimator = std::move(animator);
        _callTrigger = callTrigger;
    }

    template <class Self = CharacterAnimatorAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_callTrigger", &Self::_callTrigger)};
    }

private:
    Engine::Ref<CharacterAnimator> _characterAnimator;
    CharacterAction _callTrigger = CharacterAction::Empty;
};

RUNTIME_TYPE_NAME(CharacterAnimatorAction, "CharacterAnimatorAction")

// The conversions of CharacterAnimatorAction's fields compile once, in
// character_animator_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterAnimatorAction);

}  // namespace Game
