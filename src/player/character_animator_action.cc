/*
 * Hands the configured character action to the bound animator each time it runs; with no animator
 * bound, running it does nothing.
 */
#include "player/character_animator_action.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

void CharacterAnimatorAction::Execute() {
    if (_characterAnimator) {
        _characterAnimator->DoCharacterAction(_callTrigger);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterAnimatorAction)

void RegisterCharacterAnimatorActionComponentTypes() {
    Engine::ComponentTypes::Register<CharacterAnimatorAction>();
}

}  // namespace Game
