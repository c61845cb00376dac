/*
 * Deals damage to the characters inside a trigger volume, in two ways. DamageZone runs a routine
 * that hits everyone inside once per period, while HitDamageZone hits once on activation, on
 * entry, or both. Both pass through BaseDamageZone, whose Activate drives the effect, trail and
 * scaling and whose Hit delivers the damage in the attacker's name. Loops over targets work on a
 * copy, so a hit that changes who is inside cannot disturb them.
 */
#include "player/damage_zones.h"

#include <algorithm>
#include <cmath>

#include "extensions/components/vfx.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

using Tarn::Extensions::EngineClassesExtensions;

void BaseDamageZone::SetParts(Engine::Ref<Engine::SphereCollider> sphere,
                              Engine::Ref<Loomwork::Vfx> vfx,
                              Engine::Ref<Engine::TrailRenderer> trail) {
    _sphereCollider = std::move(sphere);
    _vfx = std::move(vfx);
    _trail = std::move(trail);
}

// Without an attacker every character is a valid target. With one, characters sharing its id are
// spared, so a zone owned by "Player" does not hurt a "Player".
bool BaseDamageZone::IsValid(CharacterHealth& target) {
    return !_attacker.IsSet() || target.Id() != _attacker->Id();
}

void BaseDamageZone::OnEnable() {
    BehaviourTrigger<CharacterHealth>::OnEnable();
    EngineClassesExtensions::TryKillRoutine(this, _downscaleRoutine);
    EngineClassesExtensions::TryKillRoutine(this, _upscaleRoutine);
    _downscaleRoutine = {};
    _upscaleRoutine = {};
    // A zone that grows starts at scale zero, and stays there until Activate(true) if it is not
    // activated on enable.
    if (_upscaleOnActivateSpeed > 0) {
        SceneObject()->Transform().SetLocalScale({});
    }
    if (_activateOnEnble) {
        Activate(true);
    }
}

void BaseDamageZone::Activate(bool value) {
    if (value) {
        if (_vfx) {
            _vfx->Play();
        }
        if (_trail) {
            // Clearing first keeps the trail from drawing a streak from where the zone was last
            // used.
            _trail->Clear();
            _trail->SetEnabled(true);
        }
        if (_upscaleOnActivateSpeed > 0) {
            SceneObject()->Transform().SetLocalScale({});
            EngineClassesExtensions::TryKillRoutine(this, _upscaleRoutine);
            _upscaleRoutine = StartRoutine(UpscaleRoutine());
        }
        return;
    }
    if (_vfx) {
        _vfx->Stop();
        // Shrinking applies to the effect's object alone, so it is started just when there is an
        // effect. Growing, by contrast, scales the whole zone.
        if (_downscaleOnDeactivate) {
            EngineClassesExtensions::TryKillRoutine(this, _downscaleRoutine);
            _downscaleRoutine = StartRoutine(DownscaleRoutine());
        }
    }
    if (_trail) {
        _trail->SetEnabled(false);
    }
}

// Progress rises by the speed per second, and the scale is progress raised to the power. At speed
// 2 the zone is full size after half a second, and with power 2 it has a quarter of its size
// halfway through. The loop ends once progress has passed 1, so the clamp makes the last scale
// written exactly 1.
Engine::Routine BaseDamageZone::UpscaleRoutine() {
    float t = 0;
    while (t <= 1) {
        t += Engine::Time::DeltaTime() * _upscaleOnActivateSpeed;
        SceneObject()->Transform().SetLocalScale(
            Engine::Vector3::One() * std::pow(std::clamp(t, 0.0f, 1.0f), _upscaleOnActivatePower));
        co_yield nullptr;
    }
    _upscaleRoutine = {};
}

Engine::Routine BaseDamageZone::DownscaleRoutine() {
    float t = 1;
    while (t > 0) {
        // Four per second, so the effect is gone after a quarter of a second, with the clamp
        // ending it at exactly 0.
        t -= Engine::Time::DeltaTime() * 4;
        ScaleVfx(std::clamp(t, 0.0f, 1.0f));
        co_yield nullptr;
    }
    _downscaleRoutine = {};
}

void BaseDamageZone::ScaleVfx(float scale) {
    if (_vfx) {
        _vfx->SceneObject()->Transform().SetLocalScale(Engine::Vector3::One() * scale);
    }
}

void BaseDamageZone::SetRadius(float radius) {
    if (_sphereCollider) {
        _sphereCollider->SetRadius(radius);
    }
    if (_vfx) {
        // The effect is stretched across the ground but not in height: radius 3 with a default
        // radius of 1.5 gives a scale of 2, 1, 2. A default radius of 0 or less means no scaling
        // and avoids the division.
        const float flat = _vfxDefaultRadius > 0 ? radius / _vfxDefaultRadius : 1.0f;
        _vfx->SceneObject()->Transform().SetLocalScale(
            _vfxDefaultRadius > 0 ? Engine::Vector3{flat, 1, flat} : Engine::Vector3::One());
    }
}

void BaseDamageZone::Hit(CharacterHealth& target, float damage) {
    target.TakeDamage(_attacker, DamageSourceType::Other, damage, false,
                      _debuf ? &*_debuf : nullptr);
}

void DamageZone::Activate(bool value) {
    BaseDamageZone::Activate(value);
    if (value) {
        // Activating a zone that is already active replays the effects but leaves the running
        // routine alone, so its delay and period do not start over.
        if (!_damageRoutine.IsRunning()) {
            _damageRoutine = StartRoutine(DamageRoutine());
        }
        if (_playFeedback && !_feedbackRoutine.IsRunning()) {
            _feedbackRoutine = StartRoutine(FeedbackRoutine());
        }
        return;
    }
    EngineClassesExtensions::TryKillRoutine(this, _damageRoutine);
    EngineClassesExtensions::TryKillRoutine(this, _feedbackRoutine);
    _damageRoutine = {};
    _feedbackRoutine = {};
}

void DamageZone::OnDisable() {
    BaseDamageZone::OnDisable();
    // Empty handles let the next Activate(true) start new routines.
    _damageRoutine = {};
    _feedbackRoutine = {};
}

void DamageZone::OnBeginInteraction(CharacterHealth& target) {
    (void)target;
    if (_obstacle) {
        _obstacle->SetEnabled(true);
    }
}

void DamageZone::OnEndInteraction(CharacterHealth& target) {
    (void)target;
    if (_obstacle) {
        _obstacle->SetEnabled(false);
    }
}

Engine::Routine DamageZone::DamageRoutine() {
    if (_activationDelay > 0) {
        co_yield Engine::WaitForSeconds{_activationDelay};
    }
    // Written as a negation so that a NaN period is caught too. With a period of 0 the loop below
    // would hit on every frame.
    if (!(_attackPeriod > 0)) {
        if (!_reportedPeriod) {
            _reportedPeriod = true;
            Runtime::Console::LogError("Damage zone " + SceneObject()->Name()
                                       + " has a period of 0 or less and deals nothing");
        }
        co_return;
    }
    // The first hit comes after 1 s with the damage on entry, not after one full period.
    float accumulated = _damageOnEnter ? 1.0f : 0.0f;
    // Time runs on whether or not anyone is inside, so a target that walks in later waits for the
    // next tick. Starting at 1 shortens the first wait by a second: a period of 3 first hits after
    // 2 s, and a period of 1 or less on the first pass.
    while (true) {
        if (accumulated >= _attackPeriod) {
            if (!Targets().empty()) {
                _targets = Targets();
                for (const auto& target : _targets) {
                    if (target) {
                        // Damage() is a rate per second: 10 with a period of 0.5 gives hits of 5.
                        Hit(*target, Damage() * _attackPeriod);
                    }
                }
                _targets.clear();
            }
            // Subtracting instead of resetting carries the remainder over. After a long frame the
            // overdue hits follow one per frame.
            accumulated -= _attackPeriod;
        }
        accumulated += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
}

Engine::Routine DamageZone::FeedbackRoutine() {
    float timer = 0;
    while (true) {
        if (Targets().empty()) {
            timer = 0;
        } else {
            // The timer starts at 0, so the first frame with a target inside takes it below 0 and
            // plays at once, then about every 0.2 s. An empty zone resets it, so the next entry is
            // heard at once as well.
            timer -= Engine::Time::DeltaTime();
            if (timer < 0) {
                PlayerServices::Current().PlayTrapHit();
                timer = 0.2f;
            }
        }
        co_yield nullptr;
    }
}

void HitDamageZone::Activate(bool value) {
    BaseDamageZone::Activate(value);
    // A repeated call still replays the base effects but does not hit again; damage needs a change
    // from inactive to active.
    if (value == _active) {
        return;
    }
    _active = value;
    if (value && _shouldDamageOnActive) {
        DamageAll();
    }
}

void HitDamageZone::DamageAll() {
    if (Targets().empty()) {
        return;
    }
    _targets = Targets();
    int taken = 0;
    for (const auto& target : _targets) {
        if (taken >= _maxTargetCount) {
            break;
        }
        // Counted before the cone test, so a limit of 3 considers the first three targets, hit or
        // not.
        ++taken;
        if (target) {
            ApplyDamage(*target);
        }
    }
    _targets.clear();
}

void HitDamageZone::OnBeginInteraction(CharacterHealth& target) {
    // Entry damage goes straight to the newcomer and does not count toward the target limit.
    if (_active && _damageOnEnter) {
        ApplyDamage(target);
    }
}

void HitDamageZone::ApplyDamage(CharacterHealth& target) {
    // From 180 up the zone hits all round and needs no attacker.
    if (_angle < 180) {
        // A cone needs its attacker's facing: without an attacker nobody is hit.
        if (!Attacker()) {
            if (!_reportedNoAttacker) {
                _reportedNoAttacker = true;
                Runtime::Console::LogError("Hit damage zone " + SceneObject()->Name()
                                           + " has a cone but no attacker");
            }
            return;
        }
        const Engine::Transform& attacker = Attacker()->SceneObject()->Transform();
        Engine::Vector3 toTarget =
            target.SceneObject()->Transform().Position() - attacker.Position();
        // Height is ignored, so a target above or below the attacker is judged by its direction on
        // the ground.
        toTarget.y = 0;
        // The angle is measured to either side of the facing, so 45 covers a cone 90 degrees wide.
        // A target exactly on the edge is missed.
        if (!(Engine::Vector3::Angle(toTarget, attacker.Forward()) < _angle)) {
            return;
        }
    }
    // Read before the hit, which may move or remove the target, so the effect appears where it was
    // struck.
    const Engine::Vector3 position = target.SceneObject()->Transform().Position();
    Hit(target, _damage);
    if (_hitVfx != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(_hitVfx, position, Engine::Quaternion::Identity());
    }
    if (_playFeedback) {
        PlayerServices::Current().PlayTrapHit();
    }
}

RUNTIME_RECORD_CONVERSIONS(SimpleCharacterHealthTrigger)
RUNTIME_RECORD_CONVERSIONS(DamageZone)
RUNTIME_RECORD_CONVERSIONS(HitDamageZone)

void RegisterDamageZonesComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SimpleCharacterHealthTrigger>();
    ComponentTypes::Register<DamageZone>();
    ComponentTypes::Register<HitDamageZone>();
}

}  // namespace Game
