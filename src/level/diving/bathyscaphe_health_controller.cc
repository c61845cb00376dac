/*
 * Wears down and breaks the diving vehicle's hull, and moves the sharks that go with an attack.
 * The controller's Update first reads the vehicle's state, which may end an attack, switch depth
 * damage on or off or refill the hull, and then advances three optional clocks for depth, attack
 * and destruction; an empty clock means that process is off. Every change of health goes through
 * SetHealth, which tells the listeners and can start the destruction clock. The sharks are only
 * for show: they run on clocks of their own and never touch the hull.
 */
#include "level/diving/bathyscaphe_health_controller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/play/game_session.h"
#include "level/diving/bathyscaphe.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"
#include "world/gameplay_data.h"
#include "world/shake_type.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

namespace {

const GameSettings::UnderwaterSettings& HullSettings() {
    return GameSettings::Get().GetUnderwaterSettings();
}

// A swim between two points lasts this long.
constexpr float kSharkSwimSeconds = 1;

}  // namespace

// --- BathyscapheSharkAttack ---

void BathyscapheSharkAttack::Start() {
    Show(false);
}

// A start during the way back drops that swim, since only one of the two clocks may run. The first
// bite waits for the delay, the swim and one period: with a delay of 0.5 and a period of 2 it
// falls at 3.5 seconds.
void BathyscapheSharkAttack::StartAttack() {
    if (_started) {
        return;
    }
    _started = true;
    _stopTime.reset();
    _attackTime = 0.0f;
    _nextBite = _attackStartTime + kSharkSwimSeconds + _attackPeriod;
}

// The guard matters because the controller calls this in every frame while the vehicle floats;
// without it the way back would start over each time and never end.
void BathyscapheSharkAttack::StopAttack() {
    if (!_started) {
        return;
    }
    _started = false;
    _attackTime.reset();
    _stopTime = 0.0f;
    Trigger(Engine::Random::Value() > 0.5f ? "RotateCW" : "RotateCCW");
}

void BathyscapheSharkAttack::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (_attackTime) {
        const float before = *_attackTime;
        *_attackTime += dt;
        if (before < _attackStartTime && *_attackTime >= _attackStartTime) {
            Show(true);
            Trigger("Move");
        }
        if (*_attackTime >= _attackStartTime && _sourcePoint && _attackPoint) {
            const float swim = (*_attackTime - _attackStartTime) / kSharkSwimSeconds;
            Place(*_sourcePoint, *_attackPoint, swim);
            // `before` limits the trigger to the frame in which the swim ends, while Place goes on
            // holding the shark at the attack point, even if that point moves.
            if (swim >= 1 && before < _attackStartTime + kSharkSwimSeconds) {
                Trigger("Idle");
            }
        }
        // A long frame may hold several bites: with a period of 1 and the next bite at 2, a jump
        // to 3.2 triggers those of 2 and 3 and leaves 4 as the next. The floor of 0.01 lets the
        // loop end when the period is 0 or less.
        while (*_attackTime >= _nextBite) {
            Trigger(Engine::Random::Value() > 0.5f ? "Attack" : "Attack_2");
            _nextBite += std::max(_attackPeriod, 0.01f);
        }
        return;
    }
    if (_stopTime) {
        *_stopTime += dt;
        // A half-turn away, then the swim back to the source point.
        if (*_stopTime >= 1 && _sourcePoint && _attackPoint) {
            // The second spent turning is taken off first, so 1.5 seconds puts the shark halfway
            // back.
            Place(*_attackPoint, *_sourcePoint, (*_stopTime - 1) / kSharkSwimSeconds);
        }
        if (*_stopTime >= 1 + kSharkSwimSeconds) {
            _stopTime.reset();
            Show(false);
        }
    }
}

void BathyscapheSharkAttack::Trigger(const char* name) {
    if (_shark) {
        _shark->SetTrigger(name);
    }
}

// `t` may run past 1; the clamp then keeps the shark at `to`. For the whole way it has the
// rotation of `from`, so each point's own turn sets the heading of the swim that leaves it.
void BathyscapheSharkAttack::Place(const Engine::SceneObject& from, const Engine::SceneObject& to,
                                   float t) {
    if (!_shark) {
        return;
    }
    const Engine::Vector3 start = from.Transform().Position();
    _shark->Transform().SetPosition(
        start + (to.Transform().Position() - start) * std::clamp(t, 0.0f, 1.0f));
    _shark->Transform().SetRotation(from.Transform().Rotation());
}

void BathyscapheSharkAttack::Show(bool shown) {
    if (_shark) {
        _shark->SceneObject()->SetActive(shown);
    }
}

// --- BathyscapheHealthController ---

float BathyscapheHealthController::HealthFactor() const {
    return Configured() ? _health / _initialHealth : 1.0f;
}

// The early return keeps a docked vehicle, which calls this in every frame, from raising the event
// each time. Nothing here clears _reviving, so a second fall to 0 can't restart the destruction.
// The clock is set before the event, so listeners already see Destroying() as true.
void BathyscapheHealthController::SetHealth(float value) {
    if (value == _health) {
        return;
    }
    _health = value;
    if (value <= 0 && !_reviving && Configured()) {
        _reviving = true;
        _destroyTime = 0.0f;
    }
    HealthChanged.Raise(HealthFactor());
}

void BathyscapheHealthController::OnEnable() {
    _dangerLevel = 0;
    if (const Engine::Ref<GameplayData>& data = GameplayData::Instance()) {
        _healthValue = data->GetUpgradeValue("", UpgradeType::BathyscapheHealth)
                           .SubscribeOnChanged([this](float value) {
                               if (value <= 0) {
                                   Runtime::Console::LogError(
                                       "The diving vehicle's hull has no health: it takes no "
                                       "damage.");
                               }
                               // The full health is stored first, because SetHealth judges and
                               // reports against it. A new value also refills the hull: worn down
                               // to 40 of 100, it goes to 150 when the upgrade gives 150.
                               _initialHealth = value;
                               SetHealth(value);
                           });
    }
}

void BathyscapheHealthController::OnDisable() {
    // The callback holds `this`, so it must not outlive the enabled state.
    _healthValue = {};
}

void BathyscapheHealthController::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (_bathyscaphe) {
        if (_bathyscaphe->Floating()) {
            StopAttack();
        }
        // With a maximum depth of 50, damage runs below 51 and stops at 51 or above. Both calls
        // repeat in every frame and rely on their own guards to do nothing when the state is
        // unchanged.
        if (_bathyscaphe->CurrentDepth() > _bathyscaphe->MaxDepth() + 1) {
            StartDepthDamage();
        } else {
            StopDepthDamage();
        }
        if (_bathyscaphe->InDock()) {
            SetHealth(_initialHealth);
            _dangerLevel = 0;
        }
    }
    if (_depthTime) {
        *_depthTime += dt;
        // The remainder is kept, so 1.3 seconds give one step and leave 0.3. The clock is tested
        // again because a step may raise HealthChanged, and a listener may call StopDepthDamage.
        while (_depthTime && *_depthTime >= 1) {
            *_depthTime -= 1;
            DepthStep();
        }
    }
    UpdateAttack(dt);
    UpdateDestruction(dt);
}

void BathyscapheHealthController::IncrementDangerLevel() {
    if (AttackStarted()) {
        return;
    }
    ++_dangerLevel;
    // The count starts over whether or not the roll succeeds: with a period of 5, the fifth rise
    // rolls, and after a miss the tenth.
    if (_dangerLevel >= HullSettings().SharkAttackSettings().AttackPeriod()) {
        _dangerLevel = 0;
        if (Engine::Random::Value() < HullSettings().SharkAttackSettings().AttackChance()) {
            StartAttack();
        }
    }
}

void BathyscapheHealthController::StartAttack() {
    if (AttackStarted()) {
        return;
    }
    SetVignette(1);
    _attackTime = 0.0f;
    _nextHit = 1;
    for (const Engine::Ref<BathyscapheSharkAttack>& shark : _attacks) {
        if (shark) {
            shark->StartAttack();
        }
    }
}

void BathyscapheHealthController::StopAttack() {
    if (AttackStarted()) {
        SetVignette(0);
        _attackTime.reset();
    }
    for (const Engine::Ref<BathyscapheSharkAttack>& shark : _attacks) {
        if (shark) {
            shark->StopAttack();
        }
    }
}

// The first step comes at once and the later ones from Update. A running attack has already lit
// the vignette, so it is changed here only without one.
void BathyscapheHealthController::StartDepthDamage() {
    if (_depthTime) {
        return;
    }
    if (!AttackStarted()) {
        SetVignette(1);
    }
    _depthTime = 0.0f;
    DepthStep();
}

void BathyscapheHealthController::StopDepthDamage() {
    if (!_depthTime) {
        return;
    }
    if (!AttackStarted()) {
        SetVignette(0);
    }
    _depthTime.reset();
}

void BathyscapheHealthController::SetVignette(float alpha) {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->SetRedVignetteAlpha(alpha, 0.2f);
    }
}

// Lowers the hull to a cap set by depth instead of subtracting, so waiting at one depth costs
// nothing more. With a maximum depth of 100, overflows of 5 to 25 and a full health of 200, depth
// 115 gives 10 / 20 = 0.5 and a cap of 100; down to 105 the cap is the full 200, and from 125 it
// is 0 and the hull breaks. The camera shakes at each step, even when the cap takes nothing.
void BathyscapheHealthController::DepthStep() {
    if (!_bathyscaphe) {
        return;
    }
    const GameSettings::BathyscapheSettings& settings = HullSettings().BathyscapheSettings();
    const float band = settings.MaxDepthOverflow() - settings.MinDepthOverflow();
    const float overflow =
        _bathyscaphe->CurrentDepth() - settings.MinDepthOverflow() - _bathyscaphe->MaxDepth();
    // A band of 0 or less takes the whole hull as soon as the overflow begins.
    const float o = band > 0 ? overflow / band : (overflow < 0 ? -1.0f : 1.0f);
    const float cap = _initialHealth * (o < 0 ? 1 : 1 - std::min(o, 1.0f));
    if (Configured() && _health > cap) {
        SetHealth(cap);
    }
    PlayerServices::Current().ShakeCamera(ShakeType::BathyscapheDepth, 1, 0);
}

void BathyscapheHealthController::UpdateAttack(float dt) {
    if (!_attackTime) {
        return;
    }
    *_attackTime += dt;
    const float damage = HullSettings().SharkAttackSettings().Damage();
    // The clock is tested again because a hit raises HealthChanged, and a listener may call
    // StopAttack. The camera turns to the vehicle only at the first hit of an attack.
    while (_attackTime && *_attackTime >= _nextHit) {
        if (_nextHit == 1) {
            if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
                session->AddAction(std::make_shared<FocusCameraAction>(SceneObject(), 0.0f, 1.0f));
            }
        }
        // Advanced before the check below, or its `continue` would loop forever on a broken hull.
        _nextHit += 1;
        if (_health <= 0 || !Configured()) {
            continue;
        }
        SetHealth(_health - damage);
    }
}

// Hides the vehicle after 0.2 seconds and ends the dive after 1.2. One long frame can pass both
// marks and then does both in order.
void BathyscapheHealthController::UpdateDestruction(float dt) {
    if (!_destroyTime) {
        return;
    }
    const float before = *_destroyTime;
    *_destroyTime += dt;
    if (before < 0.2f && *_destroyTime >= 0.2f && _root) {
        _root->SetActive(false);
    }
    if (*_destroyTime < 1.2f) {
        return;
    }
    _destroyTime.reset();
    // A save area that is absent skips only its own step; the restart follows in either case.
    if (const std::shared_ptr<ResourceStorageArea> storages =
            CurrentSaveArea<ResourceStorageArea>()) {
        storages->ClearStorage(std::string(ResourceStorage::BathyscapheStorage));
        storages->ClearStorage(std::string(ResourceStorage::BathyscaphePlayerStorage));
    }
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        home->SetNeedCharacterRiseUp(true);
    }
    PlayerServices::Current().RestartLevel(false);
}

RUNTIME_RECORD_CONVERSIONS(BathyscapheSharkAttack)
ENGINE_COMPONENT_TYPE(BathyscapheSharkAttack)
RUNTIME_RECORD_CONVERSIONS(BathyscapheHealthController)
ENGINE_COMPONENT_TYPE(BathyscapheHealthController)

}  // namespace Game
