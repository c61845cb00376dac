#pragma once

// The island's animals as AI characters, and what every kind shares:
//
// - AIAnimalThreat: something animals are afraid of (the hero's threat component derives from
//   it). Switching it on raises Disabled with itself, so every zone that still lists it from
//   before it was switched off drops it.
// - AIAnimalThreatTrigger: the zone around an animal that lists the threats inside, in order of
//   entry; the animal always reacts to the first.
// - AIBaseAnimal: the base of the wild, farm and working animals, with the animal descriptor of
//   its type (looked up once), the health component's attacks and kill, and the flee manoeuvre:
//   away from the first threat, the side switching every 5 s of level time, turning at most 90°
//   a second, one more second after the last threat left.
// - AIAnimal: the wild animal. It wanders while nothing threatens it; a hit queues the attacker,
//   and the animal runs 3 units from each queued attacker, oldest first, then flees. Attackers
//   are held by handles (one that is gone is skipped) and forgotten when the animal goes back to
//   its pool. A kill drops the hunt resource in the hunt tool's amount, plus the live event's
//   hunt resources while an event runs (an animal without a hunt resource drops nothing), and
//   sends the animal back to its pool.
// - FakeAnimal: the look-alike model the hero carries.

#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ai/character/ai_character.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/game_settings_fwd.h"
#include "world/behaviour_trigger.h"
#include "world/trigger_target.h"

namespace Game {

class AIAnimalThreatTrigger;

// While `condition` holds, runs `routine` as a routine of `owner` of its own; then stops it and
// ends a frame later. When the condition does not hold at the start, ends after one frame.
Engine::Routine Conditional(Engine::Behaviour& owner, std::function<bool()> condition,
                            Engine::Routine routine);

// A hunt's drops at `position`: the live event's hunt resources while an event runs, then
// `resource` in the hunt tool's amount, both with `placement`; then the hunt feedback.
void DropHuntResources(ResourceType resource, const Engine::Vector3& position,
                       const std::string& placement);

class AIAnimalThreat : public Engine::Behaviour, public ITriggerTarget {
public:
    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    virtual float SpeedFactor() const { return 1; }

    // A zone that hunts tells its threats when they come in and go out; nothing here.
    virtual void PrepareToHunt(AIAnimalThreatTrigger& trigger, bool value) {
        (void)trigger;
        (void)value;
    }

protected:
    void OnEnable() override { _disabled.Raise(*this); }

private:
    Runtime::Event<ITriggerTarget&> _disabled;
};

class AIAnimalThreatTrigger final : public BehaviourTrigger<AIAnimalThreat> {
public:
    void SetRadius(float radius);

    void EnableTarget(bool enable);

    void SetTrigger(Engine::Ref<Engine::SphereCollider> trigger) { _trigger = std::move(trigger); }

    void SetObjectToEnable(Engine::Ref<Engine::SceneObject> object) {
        _objectToEnable = std::move(object);
    }

    void SetStartHunt(bool value) { _startHunt = value; }

    const std::string& EquipmentToUse() const { return _equipmentToUse; }

    template <class Self = AIAnimalThreatTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_trigger", &Self::_trigger),
                          Field("_objectToEnable", &Self::_objectToEnable),
                          Field("_startHunt", &Self::_startHunt),
                          Field("_equipmentToUse", &Self::_equipmentToUse)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(AIAnimalThreat& threat) override;
    void OnEndInteraction(AIAnimalThreat& threat) override;

private:
    Engine::Ref<Engine::SphereCollider> _trigger;
    Engine::Ref<Engine::SceneObject> _objectToEnable;
    bool _startHunt = false;
    std::string _equipmentToUse;
};

class AIBaseAnimal : public TypedFactoryProduct<AIAnimalType, AICharacter> {
public:
    // Raised once per life when its health component is killed.
    Runtime::Event<AIBaseAnimal&> Killed;

    // The descriptor of the animal's type, looked up on first use; none without one.
    const SettingsRecords::AnimalDescriptor* Descriptor();

    const Engine::Ref<AIAnimalThreatTrigger>& WarningTrigger() const { return _warningTrigger; }

    void SetWarningTrigger(Engine::Ref<AIAnimalThreatTrigger> trigger) {
        _warningTrigger = std::move(trigger);
    }

    const Engine::Ref<CharacterHealth>& Health() const { return _health; }

    void SetHealth(Engine::Ref<CharacterHealth> health) { _health = std::move(health); }

    // A threat is inside the warning zone.
    bool HasVisibleEnemies() const;

    // The unit vector from `threat` to the animal across the ground; zero when closer than
    // 0.00001.
    Engine::Vector3 DirectionFromThreat(const Engine::Vector3& threat) const;

    template <class Self = AIBaseAnimal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            AICharacter::Fields<Self>(),
            Runtime::InheritedFields<TypedFactoryProduct<AIAnimalType, AICharacter>, Self>(),
            std::tuple{Field("_warningTrigger", &Self::_warningTrigger),
                       Field("_health", &Self::_health)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The descriptor's walking and running speeds (0 without one).
    float WalkingSpeed();
    float RuningSpeed();

    // Hooks of the health component.
    virtual void OnAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                            bool blocked);
    virtual void OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawn);

    // The flee manoeuvre (see the file comment).
    Engine::Routine RunAwayFromThreat();

    // Where MoveForward's step may end: the target itself unless a kind keeps its animals in.
    virtual Engine::Vector3 LimitMoveTarget(const Engine::Vector3& target) { return target; }

    // Run at the start of the flee manoeuvre.
    virtual void OnFleeStarted() {}

    // One frame's step along the forward vector at the running speed, without a path.
    void MoveForward();

private:
    void OnHealthAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                          bool blocked);
    void OnHealthKilled(const CharacterHealth::AttackerRef& attacker, bool respawn);

    Engine::Ref<AIAnimalThreatTrigger> _warningTrigger;
    Engine::Ref<CharacterHealth> _health;

    bool _descriptorLooked = false;
    const SettingsRecords::AnimalDescriptor* _descriptor = nullptr;
    Runtime::ScopedSubscription _healthAttacked;
    Runtime::ScopedSubscription _healthKilled;
};

class AIAnimal final : public AIBaseAnimal {
public:
    static constexpr float RunAwayDistance = 3;

    // An animal of `type` from the scene's animal factory, initialised as spawned; none without
    // the factory, a template of the type or when that is not a wild animal.
    static Engine::Ref<AIAnimal> Create(AIAnimalType type, const Engine::Vector3& position,
                                        const Engine::Quaternion& rotation);

    // Places it, gives its health component the descriptor's health and shows the bar, sizes the
    // warning zone and starts the stuck check.
    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    bool spawned);

    ResourceType ResourceForHunt() const { return _resourceForHunt; }

    void SetResourceForHunt(ResourceType type) { _resourceForHunt = type; }

    // Queued attackers not run from yet, oldest first.
    const std::deque<CharacterHealth::AttackerRef>& Threats() const { return _threats; }

    // Forgets its attackers, then goes back to its pool.
    void Destroy() override;

    template <class Self = AIAnimal>
    static constexpr auto Fields() {
        return std::tuple_cat(
            AIBaseAnimal::Fields<Self>(),
            std::tuple{Runtime::Field("_resourceForHunt", &Self::_resourceForHunt)});
    }

protected:
    void OnAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                    bool blocked) override;
    void OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawn) override;
    Engine::Routine BehaviourRoutine() override;

    void OnDestroy() override { _threats.clear(); }

private:
    bool CanIdle() const;
    Engine::Routine Idle();
    Engine::Routine RunAway();
    Engine::Routine StuckCheckRoutine();

    ResourceType _resourceForHunt = ResourceType::None;
    std::deque<CharacterHealth::AttackerRef> _threats;
    Engine::RoutineHandle _stuckCheckRoutine;
};

class AIAnimalFactory final : public TypedFactory<AIAnimalFactory, AIBaseAnimal, AIAnimalType> {};

class FakeAnimal final : public TypedFactoryProduct<AIAnimalType> {
public:
    // A look-alike of `type` from the scene's factory under `parent`, seated on `animalRoot`;
    // none without the factory or a template.
    static Engine::Ref<FakeAnimal> Create(AIAnimalType type, Engine::Transform* animalRoot,
                                          Engine::Transform* parent);

    // Takes the pose's world position and rotation, or sits at the parent's origin without one;
    // its local scale becomes one either way.
    void SetRoot(Engine::Transform* pose);
};

class FakeAnimalFactory final : public TypedFactory<FakeAnimalFactory, FakeAnimal, AIAnimalType> {};

RUNTIME_TYPE_NAME(AIAnimalThreat, "Game.AIAnimalThreat");
RUNTIME_TYPE_NAME(AIAnimalThreatTrigger, "Game.AIAnimalThreatTrigger");
RUNTIME_TYPE_NAME(AIBaseAnimal, "Game.AIBaseAnimal");
RUNTIME_TYPE_NAME(AIAnimal, "Game.AIAnimal");
RUNTIME_TYPE_NAME(AIAnimalFactory, "Game.AIAnimalFactory");
RUNTIME_TYPE_NAME(FakeAnimal, "Game.FakeAnimal");
RUNTIME_TYPE_NAME(FakeAnimalFactory, "Game.FakeAnimalFactory");

// The conversions of these components' fields compile once, in ai_animal.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIAnimalThreatTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIAnimal);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIAnimalFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FakeAnimal);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FakeAnimalFactory);

}  // namespace Game
