#include "ai/enemies/grenade_thrower.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "player/projectiles.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// The hero's health behind a collider of the Player layer; none for anything else.
Engine::Ref<CharacterHealth> HeroHealth(Engine::Collider& other) {
    if (other.SceneObject()->Layer() != ObjectLayer::Player()) {
        return {};
    }
    const Engine::Ref<PlayerCharacter> hero = other.SceneObject()->GetComponent<PlayerCharacter>();
    return hero ? hero->Health() : Engine::Ref<CharacterHealth>();
}

}  // namespace

void GrenadeThrower::OnTriggerEnter(Engine::Collider& other) {
    Engine::Ref<CharacterHealth> hero = HeroHealth(other);
    if (!hero) {
        return;
    }
    _target = std::move(hero);
    if (!_throwing.IsRunning()) {
        _throwing = StartRoutine(ThrowRoutine());
    }
}

void GrenadeThrower::OnTriggerExit(Engine::Collider& other) {
    if (_target && HeroHealth(other) == _target) {
        _target = {};
    }
}

void GrenadeThrower::OnDisable() {
    // The throws' routine ends with the behaviour.
    _target = {};
}

Engine::Routine GrenadeThrower::ThrowRoutine() {
    while (_target) {
        co_yield Engine::WaitForSeconds{_period};
        if (!_target || !_health || _health->Value() <= 0) {
            break;
        }
        // A fallen hero is not thrown at; revived where it fell, still in the zone, it is again.
        if (_target->Value() <= 0) {
            continue;
        }
        BaseProjectile::Create(_projectile, _health, _target, Transform().Position(), {}, _damage,
                               false);
        Thrown.Raise();
    }
}

RUNTIME_RECORD_CONVERSIONS(GrenadeThrower)

}  // namespace Game
