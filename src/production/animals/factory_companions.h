#pragma once

// Companions of a processing building (the BaseProcessingFactory on the same object), listening
// to its start and finish events while enabled:
//
// - AnimationObjectsFactoryToggle: shows its objects from a batch's start to its finish.
// - OnFactoryProcessedAnimalSpawn: every finished batch, whatever raised it, puts one farm animal
//   out at the finish point; it regrows its resource and pulses through the catch cooldown first
//   when it uses one.
// - AIFluffyFactoryActor: an animal working in a building's pen. It wanders the pen while the
//   building asks nothing; asked to eat or produce, it walks to the pose of that step, plays its
//   trigger ("Eat", "Produce") for 2 s and wanders again, and only then does the building go on.
//   It walks by moving its agent straight, without paths. A building's input step needs nothing
//   of it and goes on at once.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "production/base_processing_factory.h"
#include "settings/ai_animal_type.h"

namespace Game {

class AnimationObjectsFactoryToggle final : public Engine::Behaviour {
public:
    void SetAnimationToggleObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        _animationToggleObjects = std::move(objects);
    }

    void ToggleAnimationObjects(bool isOn);

    template <class Self = AnimationObjectsFactoryToggle>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_animationToggleObjects", &Self::_animationToggleObjects)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override { _factory = {}; }

private:
    void OnProcessingStart() { ToggleAnimationObjects(true); }

    void OnProcessingFinish() { ToggleAnimationObjects(false); }

    std::vector<Engine::Ref<Engine::SceneObject>> _animationToggleObjects;
    Engine::Ref<BaseProcessingFactory> _factory;
    Runtime::ScopedSubscription _processingStarted;
    Runtime::ScopedSubscription _processingFinished;
};

class OnFactoryProcessedAnimalSpawn final : public Engine::Behaviour {
public:
    AIAnimalType AnimalToSpawn() const { return _animalToSpawn; }

    void SetAnimalToSpawn(AIAnimalType type) { _animalToSpawn = type; }

    void SetFinishPoint(Engine::Ref<Engine::SceneObject> point) { _finishPoint = std::move(point); }

    template <class Self = OnFactoryProcessedAnimalSpawn>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animalToSpawn", &Self::_animalToSpawn),
                          Field("_finishPoint", &Self::_finishPoint)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override { _factory = {}; }

private:
    void OnProcessingFinish();

    AIAnimalType _animalToSpawn = AIAnimalType::Sheep;
    Engine::Ref<Engine::SceneObject> _finishPoint;
    Engine::Ref<BaseProcessingFactory> _factory;
    Runtime::ScopedSubscription _processingFinished;
};

class AIFluffyFactoryActor final : public ResourceProcessingFactoryActor {
public:
    static constexpr float ActionSeconds = 2;

    // Ends when the actor is back to wandering.
    Engine::Routine DoAction(ResourceProcessingFactoryAction action) override;

    ResourceProcessingFactoryAction Action() const { return _action; }

    void SwitchToIdle() { _action = ResourceProcessingFactoryAction::StopWork; }

    void SetParts(Engine::Ref<Engine::NavMeshAgent> agent, Engine::Ref<CharacterAnimator> animator,
                  Engine::Ref<Engine::SceneObject> eatPose,
                  Engine::Ref<Engine::SceneObject> producePose,
                  Engine::Ref<Engine::BoxCollider> bounds) {
        _agent = std::move(agent);
        _animator = std::move(animator);
        _eatPose = std::move(eatPose);
        _producePose = std::move(producePose);
        _bounds = std::move(bounds);
    }

    template <class Self = AIFluffyFactoryActor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_agent", &Self::_agent), Field("_animator", &Self::_animator),
                          Field("_eatPose", &Self::_eatPose),
                          Field("_producePose", &Self::_producePose),
                          Field("_bounds", &Self::_bounds)};
    }

protected:
    void OnEnable() override;

private:
    bool Is(ResourceProcessingFactoryAction action) const { return _action == action; }

    Engine::Routine BehaviourRoutine();
    Engine::Routine Idle();
    Engine::Routine FactoryAction(Engine::Ref<Engine::SceneObject> pose, std::string_view trigger);
    // Straight to `position` at the walking speed, then facing `direction`.
    Engine::Routine MoveTo(Engine::Vector3 position, Engine::Vector3 direction);

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<Engine::SceneObject> _eatPose;
    Engine::Ref<Engine::SceneObject> _producePose;
    Engine::Ref<Engine::BoxCollider> _bounds;
    ResourceProcessingFactoryAction _action = ResourceProcessingFactoryAction::StopWork;
};

RUNTIME_TYPE_NAME(AIFluffyFactoryActor, "Game.AIFluffyFactoryActor");
RUNTIME_TYPE_NAME(AnimationObjectsFactoryToggle, "Game.AnimationObjectsFactoryToggle");
RUNTIME_TYPE_NAME(OnFactoryProcessedAnimalSpawn, "Game.OnFactoryProcessedAnimalSpawn");

// The conversions of these components' fields compile once, in factory_companions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimationObjectsFactoryToggle);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OnFactoryProcessedAnimalSpawn);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIFluffyFactoryActor);

}  // namespace Game
