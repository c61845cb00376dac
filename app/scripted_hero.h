#pragma once

// The island's hero as the scripted steps of the headless run use it: the collector that
// carries what they hand it into the receivers.

#include "platform/engine/ref.h"

namespace Game {

class ResourceCollector;

// The level's hero, carrying into the player's storage when its template has no bag of its own;
// none without a hero.
Engine::Ref<ResourceCollector> ScriptedHeroCollector();

}  // namespace Game
