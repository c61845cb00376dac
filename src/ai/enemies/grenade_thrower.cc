#include "ai/enemies/grenade_thrower.h"

#include "ai/enemies/hero_zone.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/projectiles.h"

namespace Game {

void GrenadeThrower::OnTriggerEnter(Engine::Collider& other) {
    Engine::Ref<CharacterHealth> hero = HeroHealthBehind(other);
    if (!hero) {
        return;
    }
    _target = std::move(hero);
    if (!_throwing.IsRunning()) {
        _throwing = StartRoutine(ThrowRoutine());
    }
}

void GrenadeThrower::OnTriggerExit(Engine::Collider& other) {
    if (_target && HeroHealthBehind(other) == _target) {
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
