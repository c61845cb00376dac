/*
 * Looks the hero up through the current Location on each call and caches nothing, so both
 * functions return an empty ref while there is no location or no player character. The collector
 * is a component on the hero's object.
 */
#include "app/scripted_hero.h"

#include "platform/engine/scene_object.h"
#include "player/player_character.h"
#include "production/resource_collector.h"
#include "world/location.h"

namespace Game {

Engine::Ref<PlayerCharacter> ScriptedHero() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter()
               ? location->PlayerCharacter().As<PlayerCharacter>()
               : Engine::Ref<PlayerCharacter>();
}

Engine::Ref<ResourceCollector> ScriptedHeroCollector() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->PlayerCharacter()
               ? location->PlayerCharacter()->SceneObject()->GetComponent<ResourceCollector>()
               : nullptr;
}

}  // namespace Game
