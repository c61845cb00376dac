#pragma once

// The trigger-zone pair through which attackers keep the characters in reach: the zone (beside a
// capsule trigger whose radius the attacker sets) hands its decisions to the target, which
// accepts the characters whose id its enemy mask contains and lists them in order of entry.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "world/behaviour_trigger.h"

namespace Game {

class CharacterHealthTriggerTarget : public BehaviourTriggerTarget<CharacterHealth> {
public:
    const std::string& EnemyMask() const { return _enemyMask; }

    void SetEnemyMask(std::string mask) { _enemyMask = std::move(mask); }

    // The characters in reach, in order of entry.
    const std::vector<Engine::Ref<CharacterHealth>>& Targets() const { return _targets; }

    // The characters in reach that can be seen from here, narrowed to the lowest priority.
    std::vector<Engine::Ref<CharacterHealth>> TargetsToAttack() const;

    bool IsValidTarget(CharacterHealth& target) override {
        return IdMaskAdmits(_enemyMask, target.Id());
    }

    void OnBeginInteraction(CharacterHealth& target) override;
    void OnEndInteraction(CharacterHealth& target) override;

    template <class Self = CharacterHealthTriggerTarget>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_enemyMask", &Self::_enemyMask)};
    }

protected:
    virtual void OnTargetAdded(CharacterHealth& target) { (void)target; }

    // The last character in reach has left.
    virtual void NoTargets() {}

    // Both empty the list without ending anything.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _enemyMask;
    std::vector<Engine::Ref<CharacterHealth>> _targets;
};

RUNTIME_TYPE_NAME(CharacterHealthTriggerTarget, "Game.CharacterHealthTriggerTarget");

class CharacterHealthTrigger
    : public BehaviourTargetedTrigger<CharacterHealth, CharacterHealthTriggerTarget> {
public:
    void SetTrigger(Engine::Ref<Engine::CapsuleCollider> trigger) { _trigger = std::move(trigger); }

    void SetKeepHeight(bool value) { _keepHeight = value; }

    float Radius() const { return _trigger->Radius(); }

    // Radius r; the height 2r, or with _keepHeight at least the capsule's first height.
    virtual void SetRadius(float radius);

    template <class Self = CharacterHealthTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_trigger", &Self::_trigger),
                          Field("_keepHeight", &Self::_keepHeight),
                          Field("_height", &Self::_height)};
    }

private:
    Engine::Ref<Engine::CapsuleCollider> _trigger;
    bool _keepHeight = false;
    // The height to keep; read from the capsule when first needed (0 until then).
    float _height = 0;
};

RUNTIME_TYPE_NAME(CharacterHealthTrigger, "Game.CharacterHealthTrigger");

// The conversions of these components' fields compile once, in character_health_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterHealthTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterHealthTriggerTarget);

}  // namespace Game
