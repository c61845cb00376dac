#pragma once

// A processing farm: an animal's burrow that turns feed into output while its animal runs.
//
// The income storage (its entity id is the farm's id) takes feed up to the descriptor's limit.
// When a portion of feed is there and the cooldown since the last iteration is over, the farm
// takes the portion and sends its animal out; the animal produces only while it is scared and
// fleeing, one output unit per production period of running, dropped at its feet. When the
// portion's output is all dropped the animal goes home and the cooldown starts. The counts to
// produce and dropped stand in the save ("_rabbitHoleContainers"), so a farm working when the
// game stopped works on after loading, and output dropped but not collected is dropped again
// inside the farm's area. Nothing is produced while the game is closed; only the cooldown runs.
//
// AIResourceProcessingFarmAnimal is the working animal: it roams the farm's area while working,
// flees from threats staying on the area's closest point, and once sent home walks back to its
// spawn point and returns itself to its pool.

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/bounds.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/health_bar.h"
#include "production/animals/ai_animal.h"
#include "production/resource_storage.h"
#include "save/resource_processing_farm_container.h"
#include "settings/ai_animal_type.h"
#include "settings/resource_factory_and_mine_settings.h"

namespace Game {

class ResourceProcessingFarm;

class AIResourceProcessingFarmAnimal final : public AIBaseAnimal {
public:
    // An animal of the farm's descriptor type from the scene's animal factory, placed at the
    // farm's spawn point; none without the factory or a template of that kind.
    static Engine::Ref<AIResourceProcessingFarmAnimal> Create(ResourceProcessingFarm& farm);

    void Initialize(ResourceProcessingFarm& farm);

    // Cleared by the farm to send the animal home.
    bool IsWorking() const { return _isWorking; }

    void SetIsWorking(bool value) { _isWorking = value; }

    // The animal flees (the farm produces only then).
    bool IsScared() const { return _isScared; }

    void CreateHealthbar();
    void UpdateProgress(float value);
    void DestroyHealthBar();

protected:
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Routine BehaviourRoutine() override;
    Engine::Vector3 LimitMoveTarget(const Engine::Vector3& target) override;

private:
    Engine::Routine Idle();
    Engine::Routine RunToInitialPoint();

    Engine::Ref<ResourceProcessingFarm> _farm;
    Engine::Ref<BaseHealthBar> _healthBar;
    bool _isWorking = true;
    bool _isScared = false;
};

class ResourceProcessingFarm final : public Engine::Behaviour {
public:
    static constexpr const char* DefaultPlacement = "rabbit_hole";

    // An iteration took its feed.
    Runtime::Event<> IterationStarted;

    AIAnimalType Type() const { return _type; }

    void SetType(AIAnimalType type) { _type = type; }

    // The income storage's entity id.
    std::string Id() const;

    // The saved record (its interval set to the cooldown when first fetched); none without an
    // id or a save.
    ResourceProcessingFarmContainer* Container();

    // The descriptor of the farm's type; none without one.
    const ResourceProcessingFarmDescriptor* Descriptor() const;

    Engine::Vector3 AnimalSpawnPoint() const;

    // The area's bounds; empty without one.
    Engine::Bounds Bounds() const;

    // The animal out, or none.
    const Engine::Ref<AIResourceProcessingFarmAnimal>& Animal() const { return _animal; }

    // Seconds of cooldown left (0 outside a cooldown).
    float CooldownTime() const { return _cooldownTime; }

    // The share of the portion produced, shown by the progress bar.
    float Progress() const { return _progress; }

    ResourceType GetSkipResource() const;
    // The larger of 1 and the cooldown's minutes left times the price of a minute, truncated.
    int GetSkipPrice() const;

    bool IsSkipTimeAvailable() const { return _cooldownTime > 0; }

    void SetParts(Engine::Ref<ResourceStorage> incomeStorage,
                  Engine::Ref<Engine::SceneObject> spawnPoint,
                  Engine::Ref<Engine::BoxCollider> bounds) {
        _incomeStorage = std::move(incomeStorage);
        _animalSpawnPoint = std::move(spawnPoint);
        _boundsCollider = std::move(bounds);
    }

    void SetStartAnimationTime(float seconds) { _startAnimationTime = seconds; }

    template <class Self = ResourceProcessingFarm>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_incomeStorage", &Self::_incomeStorage),
                          Field("_animalSpawnPoint", &Self::_animalSpawnPoint),
                          Field("_boundsCollider", &Self::_boundsCollider),
                          Field("_animator", &Self::_animator),
                          Field("_placement", &Self::_placement),
                          Field("_startAnimationTime", &Self::_startAnimationTime)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override { _animal = {}; }

private:
    void OnIncomeChanged(ResourceType type, int amount, int previous, const std::string& placement);
    void UpdateState();
    void StartWorking();
    void StopWorking();
    void StopRoutines();
    void Drop(int count, const Engine::Vector3& position);
    void SetTrigger(std::string_view name);
    int Portion() const;
    Engine::Routine CooldownRoutine();
    Engine::Routine WorkingRoutine();

    AIAnimalType _type = AIAnimalType::Rabbit;
    Engine::Ref<ResourceStorage> _incomeStorage;
    Engine::Ref<Engine::SceneObject> _animalSpawnPoint;
    Engine::Ref<Engine::BoxCollider> _boundsCollider;
    Engine::Ref<Engine::Animator> _animator;
    std::string _placement = DefaultPlacement;
    float _startAnimationTime = 1.5f;

    Engine::Ref<AIResourceProcessingFarmAnimal> _animal;
    Engine::RoutineHandle _workingRoutine;
    Engine::RoutineHandle _cooldownRoutine;
    int _resourcesInLocation = 0;
    float _cooldownTime = 0;
    float _progress = 0;
    bool _intervalSet = false;
    std::string _subscribedStorage;
};

RUNTIME_TYPE_NAME(AIResourceProcessingFarmAnimal, "Game.AIResourceProcessingFarmAnimal");
RUNTIME_TYPE_NAME(ResourceProcessingFarm, "Game.ResourceProcessingFarm");

}  // namespace Game
