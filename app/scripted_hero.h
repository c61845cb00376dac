#pragma once

// The island's hero as the scripted steps of the headless run use it: the collector that
// carries what they hand it into the receivers, and the walks that take it into zones.

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"

namespace Game {

class PlayerCharacter;
class ResourceCollector;

// The level's hero; none before the level created it.
Engine::Ref<PlayerCharacter> ScriptedHero();

// The level's hero, carrying into the player's storage when its template has no bag of its own;
// none without a hero.
Engine::Ref<ResourceCollector> ScriptedHeroCollector();

// The island's hero template has no pick-up zone yet: the run gives the collector one, on the
// layer of the resource triggers, for as long as the returned object lives.
Engine::Ref<Engine::SceneObject> AddScriptedPickUpZone(ResourceCollector& hero);

// The factory of the island's pickups, which the level does not place yet; made once.
void MakeScriptedPickupFactory();

// Makes the hero able to walk: the run computes no gameplay values, so a hero without health
// gets some (it would count as dead), and a hero in its arrival pose rises first. False when it
// did not stand up within the step's frames.
[[nodiscard]] bool ScriptedHeroReady(PlayerCharacter& hero);

// Walks the hero in a straight line to `target`; false when it did not arrive within the step's
// frames.
[[nodiscard]] bool WalkScriptedHero(PlayerCharacter& hero, const Engine::Vector3& target);

}  // namespace Game
