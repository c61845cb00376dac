#pragma once

// The farm animals and what makes them catchable:
//
// - AnimalCatchTarget: the zone object of a catchable animal, with the resource a receiver
//   credits for it, how the hero carries it, a red flash and the catch cooldown (pulsing red for
//   the settings' cooldown, not catchable meanwhile). Switched off it raises Disabled.
// - AIFarmAnimal: wanders inside its farm's box, walks back in when placed outside, and flees
//   from threats with its steps clamped into the box, sounding one of its threat clips as it
//   starts to run; without a farm manager it counts as inside and is never clamped.
// - GrowingAnimal: grows the animal's resource over the settings' growing time (times the
//   produce-time factor of the resource) each time the animal is switched on, or shows it at
//   once when asked before the animal's first frame; the animal is catchable only once grown.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/health_bar.h"
#include "production/animals/ai_animal.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"
#include "world/custom_vfx_type.h"

namespace Game {

class PlayerAnimalCatcher;

enum class CatchingType : std::int32_t {
    None = 0,
    SingleAnimal = 1,
    AnimalSack = 2,
};
RUNTIME_TYPE_NAME(CatchingType, "Game.CatchingType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CatchingType);

class AnimalCatchTarget final : public TrackableBehaviour {
public:
    static constexpr const char* FlashProperty = "_MainColor";

    ResourceType GetAnimalResourceType() const { return _animalResourceType; }

    void SetAnimalResourceType(ResourceType type) { _animalResourceType = type; }

    CatchingType GetCatchingType() const { return _catchingType; }

    void SetCatchingType(CatchingType type) { _catchingType = type; }

    const Engine::Ref<AIBaseAnimal>& FarmAnimal() const { return _farmAnimal; }

    void SetFarmAnimal(Engine::Ref<AIBaseAnimal> animal) { _farmAnimal = std::move(animal); }

    void SetMeshRenderer(Engine::Ref<Engine::Renderer> renderer) {
        _meshRenderer = std::move(renderer);
    }

    bool IsReadyToCollect() const { return _isReadyToCollect; }

    void SetIsReadyToCollect(bool value) { _isReadyToCollect = value; }

    // The flashing material's colour: the resting colour moved towards `color` by t in [0, 1].
    void SetFlash(float t, const Engine::Color& color);

    // The hero caught it: the catcher takes it, the feedback plays, the catch effect shows and
    // the animal goes back to its pool.
    void BeginHunt(PlayerAnimalCatcher& hunter);

    // Starts the catch cooldown.
    void ReadyToCollectCooldown();

    template <class Self = AnimalCatchTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animalResourceType", &Self::_animalResourceType),
                          Field("_catchingType", &Self::_catchingType),
                          Field("_farmAnimal", &Self::_farmAnimal),
                          Field("_meshRenderer", &Self::_meshRenderer),
                          Field("_flashMaterialIndex", &Self::_flashMaterialIndex),
                          Field("_strokeColor", &Self::_strokeColor),
                          Field("_catchVfx", &Self::_catchVfx)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine CooldownRoutine();

    ResourceType _animalResourceType = ResourceType::None;
    CatchingType _catchingType = CatchingType::None;
    Engine::Ref<AIBaseAnimal> _farmAnimal;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    int _flashMaterialIndex = 1;
    Engine::Color _strokeColor{1, 1, 1, 1};
    CustomVfxType _catchVfx = CustomVfxType::None;
    bool _isReadyToCollect = true;
    Engine::RoutineHandle _cooldownRoutine;
};

class GrowingAnimal;

class AIFarmAnimal final : public AIBaseAnimal {
public:
    // An animal of `type` from the scene's animal factory, initialised; none without the
    // factory, a template of the type or when that is not a farm animal.
    static Engine::Ref<AIFarmAnimal> Create(AIAnimalType type, const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation, bool addCooldown);

    // The same; `returned` runs once, at the animal's first return to its pool (a pooled animal
    // handed out again belongs to whoever asks next).
    static Engine::Ref<AIFarmAnimal> Create(AIAnimalType type, const Engine::Vector3& position,
                                            const Engine::Quaternion& rotation, bool addCooldown,
                                            std::function<void()> returned);

    // Places it as spawned; with `addCooldown` (and its own cooldown switch) its catch target
    // pulses through the catch cooldown first.
    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    bool addCooldown);

    // Inside its farm's box, or no farm manager exists.
    bool IsOnFarm() const;

    // Whether the resource shows at once when the animal starts, rather than growing.
    void TryGrow(bool growResourceOnStart);

    const Engine::Ref<AnimalCatchTarget>& Target() const { return _target; }

    void SetTarget(Engine::Ref<AnimalCatchTarget> target) { _target = std::move(target); }

    void SetUseCooldown(bool value) { _useCooldown = value; }

    // The source is switched off at each behaviour start while the list is empty.
    void SetThreatSounds(Engine::Ref<Engine::AudioSource> source,
                         std::vector<Engine::Ref<Engine::AudioClip>> clips) {
        _audioSource = std::move(source);
        _threatClips = std::move(clips);
    }

    template <class Self = AIFarmAnimal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(AIBaseAnimal::Fields<Self>(),
                              std::tuple{Field("_target", &Self::_target),
                                         Field("_useCooldown", &Self::_useCooldown),
                                         Field("_audioSource", &Self::_audioSource),
                                         Field("_threatClips", &Self::_threatClips)});
    }

protected:
    Engine::Routine BehaviourRoutine() override;
    Engine::Vector3 LimitMoveTarget(const Engine::Vector3& target) override;
    // One random threat clip, unless the source still sounds.
    void OnFleeStarted() override;

private:
    Engine::Routine RunToFarm();
    Engine::Routine Idle();

    Engine::Ref<AnimalCatchTarget> _target;
    bool _useCooldown = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::vector<Engine::Ref<Engine::AudioClip>> _threatClips;
};

class GrowingAnimal final : public Engine::Behaviour {
public:
    bool GrowResourceOnStart() const { return _growResourceOnStart; }

    void SetGrowResourceOnStart(bool value) { _growResourceOnStart = value; }

    void SetAnimator(Engine::Ref<CharacterAnimator> animator) { _animator = std::move(animator); }

    void SetCatchTarget(Engine::Ref<AnimalCatchTarget> target) {
        _animalCatchTarget = std::move(target);
    }

    // The share grown, 0 to 1 (1 once the resource shows).
    float Progress() const { return _progress; }

    template <class Self = GrowingAnimal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator),
                          Field("_animalCatchTarget", &Self::_animalCatchTarget)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override { _healthBar = {}; }

private:
    Engine::Routine PickGrowingType();
    Engine::Routine GrowWool();
    void AddWoolView();
    void DestroyHealthBar();

    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<AnimalCatchTarget> _animalCatchTarget;
    bool _growResourceOnStart = false;
    float _progress = 0;
    Engine::Ref<BaseHealthBar> _healthBar;
};

RUNTIME_TYPE_NAME(AnimalCatchTarget, "Game.AnimalCatchTarget");
RUNTIME_TYPE_NAME(AIFarmAnimal, "Game.AIFarmAnimal");
RUNTIME_TYPE_NAME(GrowingAnimal, "Game.GrowingAnimal");

// The conversions of these components' fields compile once, in farm_animal.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalCatchTarget);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIFarmAnimal);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrowingAnimal);

}  // namespace Game
