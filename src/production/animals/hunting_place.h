#pragma once

// Hunting grounds: a population of wild boars and birds for the hero to hunt.
//
// - HuntingPlace: keeps up to its wanted number of birds on the free bird points (a bird's own
//   point is not free, so 4 points and 3 wanted birds give 2) and of boars on the wild-boar
//   animal points, spawning one at a time with the settings' respawn pause after each.
// - Bird: sits on a bird point and flies in a straight line to a free one every 3 to 6 s, at
//   once when a threat comes near or it is hit; each flight forced by a hit forgets the oldest
//   queued attacker. Attackers are held by handles, and forgotten when the bird goes back to its
//   pool. A kill drops the hunt tool's amount of its resource and the live event's hunt
//   resources.
// - BirdPoint: a place for one bird.

#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_health.h"
#include "production/animals/ai_animal.h"
#include "resources/resource_type.h"
#include "world/instance_registries.h"

namespace Game {

class Bird;

enum class BirdType : std::int32_t {
    Default = 0,
};
RUNTIME_TYPE_NAME(BirdType, "Game.BirdType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BirdType);

class BirdPoint final : public MultiInstanceBehaviour<BirdPoint> {
public:
    // The bird sitting on it or flying to it; none when free.
    Bird* CurrentBird() const { return _currentBird; }

    void SetCurrentBird(Bird* bird) { _currentBird = bird; }

private:
    // Set and cleared by the bird, which lets go of its point when switched off.
    Bird* _currentBird = nullptr;
};

class Bird final : public TypedFactoryProduct<BirdType> {
public:
    static constexpr float Health = 75;
    static constexpr float AimOffset = 0.5f;

    // Raised once per life when its health component is killed.
    Runtime::Event<Bird&> Killed;

    // A bird from the scene's bird factory on `point`; none without the factory or a template.
    static Engine::Ref<Bird> Create(BirdType type, BirdPoint& point);

    // Sits on the point, starts its behaviour anew and gives its health component 75.
    void Initialize(BirdPoint& point);

    const Engine::Ref<BirdPoint>& CurrentPoint() const { return _currentPoint; }

    // Releases the old point and takes the new one (none: holds no point).
    void SetCurrentPoint(Engine::Ref<BirdPoint> point);

    bool HasVisibleEnemies() const;

    const std::deque<CharacterHealth::AttackerRef>& Threats() const { return _threats; }

    // Where attackers aim: half a unit from the bird towards `source`'s far side.
    Engine::Vector3 GetTargetPoint(const Engine::Vector3& source) const;

    // Forgets its attackers, then goes back to its pool.
    void Destroy() override;

    void SetParts(Engine::Ref<CharacterHealth> health, Engine::Ref<AIAnimalThreatTrigger> trigger,
                  Engine::Ref<Engine::Animator> animator) {
        _health = std::move(health);
        _warningTrigger = std::move(trigger);
        _animator = std::move(animator);
    }

    void SetResourceType(ResourceType type) { _resourceType = type; }

    void SetSpeed(float speed) { _speed = speed; }

    template <class Self = Bird>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<BirdType>, Self>(),
                              std::tuple{Field("_resourceType", &Self::_resourceType),
                                         Field("_animator", &Self::_animator),
                                         Field("_warningTrigger", &Self::_warningTrigger),
                                         Field("_health", &Self::_health),
                                         Field("_speed", &Self::_speed)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                    bool blocked);
    void OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawn);
    bool CanIdle() const;
    Engine::Routine BehaviourRoutine();
    Engine::Routine Idle();
    Engine::Routine FlyToNextPointRoutine();
    void SetTrigger(std::string_view name);

    ResourceType _resourceType = ResourceType::Meat;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<AIAnimalThreatTrigger> _warningTrigger;
    Engine::Ref<CharacterHealth> _health;
    float _speed = 1;

    Engine::Ref<BirdPoint> _currentPoint;
    std::deque<CharacterHealth::AttackerRef> _threats;
    Engine::RoutineHandle _behaviourRoutine;
    Runtime::ScopedSubscription _attacked;
    Runtime::ScopedSubscription _killed;
};

class BirdFactory final : public TypedFactory<BirdFactory, Bird, BirdType> {};

class HuntingPlace final : public Engine::Behaviour {
public:
    void SetBirdCount(int count) { _birdCount = count; }

    void SetAnimalCount(int count) { _animalCount = count; }

    const std::vector<Engine::Ref<Bird>>& Birds() const { return _birds; }

    const std::vector<Engine::Ref<AIBaseAnimal>>& Animals() const { return _animals; }

    template <class Self = HuntingPlace>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_birdCount", &Self::_birdCount),
                          Field("_animalCount", &Self::_animalCount)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBirdKilled(Bird& bird);
    void OnAnimalKilled(AIBaseAnimal& animal);
    Engine::Routine BirdRoutine();
    Engine::Routine AnimalRoutine();

    int _birdCount = 0;
    int _animalCount = 0;
    std::vector<Engine::Ref<Bird>> _birds;
    std::vector<Engine::Ref<AIBaseAnimal>> _animals;
    std::map<const Bird*, Runtime::ScopedSubscription> _birdsKilled;
    std::map<const AIBaseAnimal*, Runtime::ScopedSubscription> _animalsKilled;
};

RUNTIME_TYPE_NAME(BirdPoint, "Game.BirdPoint");
RUNTIME_TYPE_NAME(Bird, "Game.Bird");
RUNTIME_TYPE_NAME(BirdFactory, "Game.BirdFactory");
RUNTIME_TYPE_NAME(HuntingPlace, "Game.HuntingPlace");

// The conversions of these components' fields compile once, in hunting_place.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Bird);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BirdFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HuntingPlace);

}  // namespace Game
