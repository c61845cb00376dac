/*
 * Compiles the hero zones' shared base once, turns the hero's entries and exits into one boolean
 * event, and registers the hero target and the concrete zones.
 */
#include "world/player_triggers.h"

#include "platform/engine/component_types.h"
#include "world/world_component_types.h"

namespace Game {

template class BehaviourTrigger<PlayerCharacterTarget>;

void PlayerTrigger::OnBeginInteraction(PlayerCharacterTarget&) {
    Triggered.Raise(true);
}

void PlayerTrigger::OnEndInteraction(PlayerCharacterTarget&) {
    Triggered.Raise(false);
}

void RegisterPlayerTriggersComponentTypes() {
    using Engine::ComponentTypes;
    // PlayerBoatTarget is not listed: its Speed and Stop are pure virtual, so it cannot be
    // instantiated.
    ComponentTypes::Register<PlayerCharacterTarget>();
    ComponentTypes::Register<PlayerTrigger>();
    ComponentTypes::Register<PlayerActionTrigger>();
    ComponentTypes::Register<PlayerBoatActionTrigger>();
}

}  // namespace Game
