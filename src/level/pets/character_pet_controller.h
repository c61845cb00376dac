#pragma once

// The hero's rider: which pet the hero rides, the pet's model under the hero, the rider's
// walking animation and speed. Selecting a pet where pets may not be ridden keeps the choice
// with the hero's unmounted speed (the model shown stays); a screen's preview shows the model
// anywhere. The enemy sensor beside it counts the enemies near the ridden pet.

#include <tuple>

#include "level/pets/character_pet.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/character_audio_emitter.h"
#include "player/character_health.h"
#include "player/pet_rider.h"
#include "player/player_character.h"
#include "world/behaviour_trigger.h"
#include "world/trigger_target.h"

namespace Game {

class CharacterPetController final : public Engine::Behaviour,
                                     public IPetRider,
                                     public ITriggerTarget {
public:
    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    CharacterPetSpawnPointId PetType() const override { return _petType; }

    // Selects `id` when it differs from the stored one.
    void SetPetType(CharacterPetSpawnPointId id) override;

    // Selects `id` also where pets may not be ridden, when it differs from the stored one.
    void SetPreviewPetType(CharacterPetSpawnPointId id);

    bool IsOnPet() const { return _petType.type != CharacterPetType::None; }

    const Engine::Ref<CharacterPet>& CharacterPetModel() const { return _pet; }

    // Whether the level's pet offers allow riding here; false without them.
    static bool IsAvailableForZone();

    // Stores `id`; unless `ignoreZone`, a zone without pets stops there with the unmounted
    // speed. Otherwise the model is rebuilt for `id` (none for None) and the hero's speed,
    // animation and dust follow.
    void Select(CharacterPetSpawnPointId id, bool ignoreZone);

    void ShowPetModel(bool value) override;

    // A float of the model's animator, when there is one.
    void SetAnimatorSetFloat(int parameterHash, float value);

    // Applies the stored pet once until the next disable.
    void Initialize();

    void SetParts(Engine::Ref<CharacterAnimator> animator,
                  Engine::Ref<CharacterAudioEmitter> audioEmitter,
                  Engine::Ref<PlayerCharacter> hero, Engine::Ref<Engine::SceneObject> petRoot) {
        _characterAnimator = std::move(animator);
        _playerAudioEmitter = std::move(audioEmitter);
        _playerCharacter = std::move(hero);
        _petRoot = std::move(petRoot);
    }

    template <class Self = CharacterPetController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_playerAudioEmitter", &Self::_playerAudioEmitter),
                          Field("_playerCharacter", &Self::_playerCharacter),
                          Field("_petRoot", &Self::_petRoot)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<CharacterAnimator> _characterAnimator;
    Engine::Ref<CharacterAudioEmitter> _playerAudioEmitter;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    Engine::Ref<Engine::SceneObject> _petRoot;

    Engine::Ref<CharacterPet> _pet;
    CharacterPetSpawnPointId _petType;
    bool _initialized = false;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(CharacterPetController, "Game.CharacterPetController");

// Counts the enemies inside its sphere (of the settings' slowdown radius; switched off when that
// radius is 0).
class CharacterPetControllerTrigger final : public BehaviourTrigger<CharacterHealth> {
public:
    bool Slowdown() const { return _targets > 0; }

    const Engine::Ref<Engine::SphereCollider>& Collider() const { return _collider; }

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Awake() override;
    bool IsValid(CharacterHealth& target) override;
    void OnBeginInteraction(CharacterHealth& target) override;
    void OnEndInteraction(CharacterHealth& target) override;

private:
    Engine::Ref<Engine::SphereCollider> _collider;
    int _targets = 0;
};

RUNTIME_TYPE_NAME(CharacterPetControllerTrigger, "Game.CharacterPetControllerTrigger");

// The conversions of these components' fields compile once, in character_pet_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetControllerTrigger);

}  // namespace Game
