#pragma once

// The diving vehicle's hull. Staying more than 1 unit below the vehicle's maximum depth shows the
// red vignette and shakes the camera every second; past the settings' minimum overflow it caps
// the hull lower the deeper it goes. Sharks may attack the parked vehicle while the underwater
// character fills its bag: every few bag increases a roll may start an attack that takes the
// settings' damage every second after the first. A broken hull empties both diving storages,
// makes the hero rise up and restarts the level. Docking the empty vehicle repairs it.
//
// A full health of 0 or less (an unconfigured upgrade) takes no damage and never breaks.

#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class Bathyscaphe;

// A shark around the vehicle: it swims in from its source point to its attack point in a second
// and bites while the attack lasts, then turns away and swims back, hidden.
class BathyscapheSharkAttack final : public Engine::Behaviour {
public:
    bool Started() const { return _started; }

    void StartAttack();
    void StopAttack();

    template <class Self = BathyscapheSharkAttack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shark", &Self::_shark),
                          Field("_sourcePoint", &Self::_sourcePoint),
                          Field("_attackPoint", &Self::_attackPoint),
                          Field("_attackPeriod", &Self::_attackPeriod),
                          Field("_attackStartTime", &Self::_attackStartTime)};
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Trigger(const char* name);
    void Place(const Engine::SceneObject& from, const Engine::SceneObject& to, float t);
    void Show(bool shown);

    Engine::Ref<Engine::Animator> _shark;
    Engine::Ref<Engine::SceneObject> _sourcePoint;
    Engine::Ref<Engine::SceneObject> _attackPoint;
    float _attackPeriod = 1;
    float _attackStartTime = 0;
    bool _started = false;
    // Seconds into the running attack or way back; none while hidden.
    std::optional<float> _attackTime;
    std::optional<float> _stopTime;
    float _nextBite = 0;
};

class BathyscapheHealthController final : public Engine::Behaviour {
public:
    // The health over the full health.
    Runtime::Event<float> HealthChanged;

    float Health() const { return _health; }

    // At 0 or less the hull breaks, once.
    void SetHealth(float value);

    float InitialHealth() const { return _initialHealth; }

    // 1 for a hull that is not configured.
    float HealthFactor() const;

    int DangerLevel() const { return _dangerLevel; }

    bool AttackStarted() const { return _attackTime.has_value(); }

    bool DepthDamage() const { return _depthTime.has_value(); }

    bool Destroying() const { return _reviving; }

    // A rise of the underwater bag's count; every attack period's rise rolls for an attack.
    void IncrementDangerLevel();

    void StartAttack();
    void StopAttack();
    void StartDepthDamage();
    void StopDepthDamage();

    void SetBathyscaphe(Engine::Ref<Bathyscaphe> bathyscaphe) {
        _bathyscaphe = std::move(bathyscaphe);
    }

    template <class Self = BathyscapheHealthController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_bathyscaphe", &Self::_bathyscaphe),
                          Field("_attacks", &Self::_attacks), Field("_root", &Self::_root)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Configured() const { return _initialHealth > 0; }

    void SetVignette(float alpha);
    void DepthStep();
    void UpdateAttack(float dt);
    void UpdateDestruction(float dt);

    Engine::Ref<Bathyscaphe> _bathyscaphe;
    std::vector<Engine::Ref<BathyscapheSharkAttack>> _attacks;
    Engine::Ref<Engine::SceneObject> _root;
    Runtime::ScopedSubscription _healthValue;
    bool _reviving = false;
    float _initialHealth = 0;
    float _health = 0;
    int _dangerLevel = 0;
    // Seconds into the running attack, the depth damage's next step and the destruction.
    std::optional<float> _attackTime;
    float _nextHit = 1;
    std::optional<float> _depthTime;
    std::optional<float> _destroyTime;
};

RUNTIME_TYPE_NAME(BathyscapheSharkAttack, "Game.BathyscapheSharkAttack");
RUNTIME_TYPE_NAME(BathyscapheHealthController, "Game.BathyscapheHealthController");

// The conversions of the hull's fields compile once, in bathyscaphe_health_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheSharkAttack);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheSharkAttack);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheHealthController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheHealthController);

}  // namespace Game
