#pragma once

// What an enemy's trigger zone hears of the hero: the hero's health behind a collider of the
// Player layer, none for anything else.

#include "platform/engine/ref.h"
#include "player/character_health.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game {

[[nodiscard]] Engine::Ref<CharacterHealth> HeroHealthBehind(Engine::Collider& other);

}  // namespace Game
