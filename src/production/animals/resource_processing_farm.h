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
// The farm's widgets: a progress bar over the portion produced (faded in while the animal works),
// a cooldown dial with its "hh:mm:ss" text while the farm waits for the next iteration, with the
// skip button handler offered the farm's saved timer meanwhile, and an indicator of the feed one
// iteration takes.
//
// AIResourceProcessingFarmAnimal is the working animal: it roams the farm's area while working,
// flees from threats staying on the area's closest point, and once sent home walks back to its
// spawn point and returns itself to its pool. Consecutive working animals wear consecutive looks
// of their skin list.
//
// ResourceProcessingFarmAreal is the zone around the farm in which the hero's ring shows the
// farm animal's threat radius, so the player sees how near the animal lets the hero come.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hud/resource_revive_timer.h"
#include "platform/engine/animator.h"
#include "platform/engine/bounds.h"
#include "platform/engine/mesh.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/health_bar.h"
#include "production/animals/ai_animal.h"
#include "production/resource_indicator.h"
#include "production/resource_storage.h"
#include "save/resource_processing_farm_container.h"
#include "settings/ai_animal_type.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "ui/widgets/simple_progress_bar.h"
#include "world/player_triggers.h"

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

    void SetSkins(std::vector<Engine::Ref<Engine::Mesh>> skins,
                  Engine::Ref<Engine::SkinnedMeshRenderer> renderer) {
        _skins = std::move(skins);
        _renderer = std::move(renderer);
    }

    // The index of the next look handed out, shared by every working animal.
    static int NextSkinIndex();

    template <class Self = AIResourceProcessingFarmAnimal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            AIBaseAnimal::Fields<Self>(),
            std::tuple{Field("_skins", &Self::_skins), Field("_renderer", &Self::_renderer)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Routine BehaviourRoutine() override;
    Engine::Vector3 LimitMoveTarget(const Engine::Vector3& target) override;

private:
    Engine::Routine Idle();
    Engine::Routine RunToInitialPoint();

    std::vector<Engine::Ref<Engine::Mesh>> _skins;
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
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

    void SetWidgets(Engine::Ref<Loomwork::UI::SimpleProgressBar> progressBar,
                    Engine::Ref<ResourceReviveTimer> cooldownTimer,
                    Engine::Ref<Engine::UI::UIText> cooldownTimerText,
                    Engine::Ref<ResourceIndicator> inResourceIndicator,
                    Engine::Ref<Engine::SceneObject> skipButtonHandler) {
        _progressBar = std::move(progressBar);
        _cooldownTimer = std::move(cooldownTimer);
        _cooldownTimerText = std::move(cooldownTimerText);
        _inResourceIndicator = std::move(inResourceIndicator);
        _skipButtonHandler = std::move(skipButtonHandler);
    }

    // The progress bar is faded in (or fading in).
    bool IsProgressBarShown() const { return _progressBarShown; }

    // The cooldown dial shows and the skip button handler holds the farm's timer.
    bool IsCooldownShown() const { return _cooldownShown; }

    template <class Self = ResourceProcessingFarm>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_incomeStorage", &Self::_incomeStorage),
                          Field("_animalSpawnPoint", &Self::_animalSpawnPoint),
                          Field("_boundsCollider", &Self::_boundsCollider),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_cooldownTimer", &Self::_cooldownTimer),
                          Field("_cooldownTimerText", &Self::_cooldownTimerText),
                          Field("_animator", &Self::_animator),
                          Field("_placement", &Self::_placement),
                          Field("_startAnimationTime", &Self::_startAnimationTime),
                          Field("_inResourceIndicator", &Self::_inResourceIndicator),
                          Field("_skipButtonHandler", &Self::_skipButtonHandler)};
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
    void ShowProgressBar(bool shown);
    void ShowCooldown(bool shown);
    void UpdateCooldown(double timer, double cooldown);
    int Portion() const;
    Engine::Routine CooldownRoutine();
    Engine::Routine WorkingRoutine();

    AIAnimalType _type = AIAnimalType::Rabbit;
    Engine::Ref<ResourceStorage> _incomeStorage;
    Engine::Ref<Engine::SceneObject> _animalSpawnPoint;
    Engine::Ref<Engine::BoxCollider> _boundsCollider;
    Engine::Ref<Loomwork::UI::SimpleProgressBar> _progressBar;
    Engine::Ref<ResourceReviveTimer> _cooldownTimer;
    Engine::Ref<Engine::UI::UIText> _cooldownTimerText;
    Engine::Ref<Engine::Animator> _animator;
    std::string _placement = DefaultPlacement;
    float _startAnimationTime = 1.5f;
    Engine::Ref<ResourceIndicator> _inResourceIndicator;
    Engine::Ref<Engine::SceneObject> _skipButtonHandler;

    Engine::Ref<AIResourceProcessingFarmAnimal> _animal;
    Engine::RoutineHandle _workingRoutine;
    Engine::RoutineHandle _cooldownRoutine;
    int _resourcesInLocation = 0;
    float _cooldownTime = 0;
    float _progress = 0;
    bool _intervalSet = false;
    bool _progressBarShown = false;
    bool _cooldownShown = false;
    std::string _subscribedStorage;
    Runtime::ScopedSubscription _incomeChanged;
};

class ResourceProcessingFarmAreal final : public PlayerTrigger {
public:
    // The ring's radius: the threat radius of the farm animal's descriptor, 0 without one.
    float Radius() const { return _radius; }

    void SetFarm(Engine::Ref<ResourceProcessingFarm> farm) { _farm = std::move(farm); }

    template <class Self = ResourceProcessingFarmAreal>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_farm", &Self::_farm)};
    }

protected:
    void Start() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    Engine::Ref<ResourceProcessingFarm> _farm;
    float _radius = 0;
};

RUNTIME_TYPE_NAME(AIResourceProcessingFarmAnimal, "Game.AIResourceProcessingFarmAnimal");
RUNTIME_TYPE_NAME(ResourceProcessingFarm, "Game.ResourceProcessingFarm");
RUNTIME_TYPE_NAME(ResourceProcessingFarmAreal, "Game.ResourceProcessingFarmAreal");

// The conversions of these components' fields compile once, in resource_processing_farm.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceProcessingFarmAnimal);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceProcessingFarm);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceProcessingFarmAreal);

}  // namespace Game
