/*
 * Turns a collider into the hero's health by checking its object's layer, then looking for a
 * PlayerCharacter on that same object; either miss gives an unset reference.
 */
#include "ai/enemies/hero_zone.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"
#include "player/player_character.h"
#include "world/object_layer.h"

namespace Game {

Engine::Ref<CharacterHealth> HeroHealthBehind(Engine::Collider& other) {
    if (other.SceneObject()->Layer() != ObjectLayer::Player()) {
        return {};
    }
    const Engine::Ref<PlayerCharacter> hero = other.SceneObject()->GetComponent<PlayerCharacter>();
    return hero ? hero->Health() : Engine::Ref<CharacterHealth>();
}

}  // namespace Game
