#pragma once

// A pet's model: pooled by kind (CharacterPetFactory), it stands at a spawn point, sleeps there
// through a cooldown, stands on the pet stall or carries the hero. Each frame it smooths its
// measured ground speed into the animator's "Speed" and its steps' speed factor; its sleep plays
// the sleep effect between the animator's "Sleep" and "Ready".

#include <tuple>

#include "content/factories/typed_factory.h"
#include "extensions/components/vfx.h"
#include "level/pets/mount_steps_invoker.h"
#include "platform/engine/animator.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_audio_emitter.h"
#include "player/character_pet_spawn_point_id.h"
#include "settings/character_pet_type.h"
#include "settings/player_character_types.h"

namespace Game {

class CharacterPet : public TypedFactoryProduct<CharacterPetType> {
public:
    // A model of `id.type` from the scene's pet factory under `parent`, initialised; none (and
    // nothing initialised) without a factory or a template of the kind.
    static Engine::Ref<CharacterPet> Create(CharacterPetSpawnPointId id, Engine::Transform& parent,
                                            const Engine::Vector3& localPosition,
                                            const Engine::Quaternion& localRotation, float cooldown,
                                            Engine::Ref<CharacterAudioEmitter> audioEmitter,
                                            bool disableTrigger);

    // Places the model, poofs, switches its own collider on unless `disableTrigger`, sleeps
    // for `cooldown` seconds when it is above 0, and lends the rider's emitter to its steps.
    void Initialize(CharacterPetSpawnPointId id, const Engine::Vector3& localPosition,
                    const Engine::Quaternion& localRotation, float cooldown,
                    Engine::Ref<CharacterAudioEmitter> audioEmitter, bool disableTrigger);

    CharacterPetSpawnPointId SpawnPointId() const { return _spawnPointId; }

    CharacterPetType PetType() const { return _petType; }

    // A new kind takes that kind's speed for the current level as its top speed.
    void SetPetType(CharacterPetType type);

    CharacterAction MountAction() const { return _mountAction; }

    const Engine::Ref<Engine::Animator>& PetAnimator() const { return _animator; }

    const Engine::Ref<Engine::Collider>& Trigger() const { return _trigger; }

    float MaxSpeed() const { return _maxSpeed; }

    float CurrentSpeed() const { return _currentSpeed; }

    bool IsSleeping() const { return _sleepRoutine.IsRunning(); }

    void SetActive(bool value);

    void SetParts(Engine::Ref<Engine::Animator> animator, CharacterAction mountAction,
                  Engine::Ref<Loomwork::Vfx> sleepVfx,
                  Engine::Ref<MountStepsInvoker> stepsInvoker) {
        _animator = std::move(animator);
        _mountAction = mountAction;
        _sleepVfx = std::move(sleepVfx);
        _stepsInvoker = std::move(stepsInvoker);
    }

    template <class Self = CharacterPet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Field("_animator", &Self::_animator),
                                         Field("_mountAction", &Self::_mountAction),
                                         Field("_sleepVfx", &Self::_sleepVfx),
                                         Field("_stepsInvoker", &Self::_stepsInvoker),
                                         Field("_maxSpeed", &Self::_maxSpeed)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine SleepRoutine(float cooldown);
    void FindTrigger();

    Engine::Ref<Engine::Animator> _animator;
    CharacterAction _mountAction = CharacterAction::Walking;
    Engine::Ref<Loomwork::Vfx> _sleepVfx;
    Engine::Ref<MountStepsInvoker> _stepsInvoker;
    float _maxSpeed = 8;

    Engine::Ref<Engine::Collider> _trigger;
    float _currentSpeed = 0;
    Engine::Vector3 _previousPosition;
    CharacterPetSpawnPointId _spawnPointId;
    CharacterPetType _petType = CharacterPetType::None;
    Engine::RoutineHandle _sleepRoutine;
};

RUNTIME_TYPE_NAME(CharacterPet, "Game.CharacterPet");

class CharacterPetFactory final
    : public TypedFactory<CharacterPetFactory, CharacterPet, CharacterPetType> {};

RUNTIME_TYPE_NAME(CharacterPetFactory, "Game.CharacterPetFactory");

// The conversions of these components' fields compile once, in character_pet.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPet);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetFactory);

}  // namespace Game
