#pragma once

// The island's hero as the scripted steps of the headless run use it: the collector that
// carries what they hand it into the receivers, and the walks that take it into zones.

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Game {

class PlayerCharacter;
class ResourceCollector;

// The level's hero; none before the level created it.
Engine::Ref<PlayerCharacter> ScriptedHero();

// The collector of the level's hero, which carries into the player's storage; none without a
// hero.
Engine::Ref<ResourceCollector> ScriptedHeroCollector();

// Makes the hero able to walk: the run computes no gameplay values, so a hero without health
// gets some (it would count as dead), and a hero in its arrival pose rises first. False when it
// did not stand up within the step's frames.
[[nodiscard]] bool ScriptedHeroReady(PlayerCharacter& hero);

// Walks the hero in a straight line to `target`; false when it did not arrive within the step's
// frames.
[[nodiscard]] bool WalkScriptedHero(PlayerCharacter& hero, const Engine::Vector3& target);

}  // namespace Game
