#pragma once

// The island's hero as the runner finds it (the script's player, the front end's watchers): the
// hero and the collector that carries into the player's storage.

#include "platform/engine/ref.h"

namespace Game {

class PlayerCharacter;
class ResourceCollector;

// The level's hero; none before the level created it.
Engine::Ref<PlayerCharacter> ScriptedHero();

// The collector of the level's hero, which carries into the player's storage; none without a
// hero.
Engine::Ref<ResourceCollector> ScriptedHeroCollector();

}  // namespace Game
