#pragma once

// Where a pet waits in the world. The point registers under its pet id (a cyclic point offers
// the pet after the saved one in the pet order; an override of the settings may replace the
// kind) and, where pets may be ridden, asks the pet offers to place its pet. A pet given back
// after its offer sleeps here for the rest of its cooldown, which the timer over it shows.
// Where pets may not be ridden the point switches itself off.
//
// The pet's own trigger (CharacterPetTrigger, on the pet's template) opens the pet screen when
// the hero walks up to a pet it does not ride, and closes the pet screens when it leaves.

#include <memory>
#include <tuple>

#include "level/pets/character_pet.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_pet_spawn_point_id.h"
#include "player/player_character.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/behaviour_trigger.h"
#include "world/instance_registries.h"

namespace Game {

class CharacterPetOfferController;

class CharacterPetSpawnPoint final
    : public TypedInstanceBehaviour<CharacterPetSpawnPointId, CharacterPetSpawnPoint> {
public:
    // The registry's key.
    CharacterPetSpawnPointId Type() const override;

    // The authored kind, or the settings' override of this index.
    CharacterPetType PetType() const;

    const Engine::Vector3& Offset() const { return _offset; }

    bool IsCyclic() const { return _cyclicSpawnPoint; }

    // The level's pet offers allow riding here.
    static bool IsPetAvailable();

    // The pet standing here goes back to its pool.
    void Clear();

    // After the offer of this point's pet (`offerCreated`) or when the point is placed: a pet
    // sleeping for the remaining cooldown, its timer, and the hero dismounted from this pet.
    void ReleasePet(const CharacterPetOfferController& controller, bool offerCreated);

    const Engine::Ref<CharacterPet>& Pet() const { return _characterPet; }

    const std::shared_ptr<Loomwork::Timer::TweenTimerController>& Timer() const { return _timer; }

    void SetParts(CharacterPetType type, int id, bool cyclic,
                  Engine::Ref<Loomwork::Timer::TextTimerView> timerView = {}) {
        _type = type;
        _id = id;
        _cyclicSpawnPoint = cyclic;
        _timerView = std::move(timerView);
    }

    template <class Self = CharacterPetSpawnPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_id", &Self::_id),
                          Field("_timerView", &Self::_timerView),
                          Field("_offset", &Self::_offset),
                          Field("_rotationAngle", &Self::_rotationAngle),
                          Field("_cyclicSpawnPoint", &Self::_cyclicSpawnPoint)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CharacterPetType _type = CharacterPetType::Pig;
    int _id = 0;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    Engine::Vector3 _offset;
    float _rotationAngle = 180;
    bool _cyclicSpawnPoint = false;

    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Engine::Ref<CharacterPet> _characterPet;
};

RUNTIME_TYPE_NAME(CharacterPetSpawnPoint, "Game.CharacterPetSpawnPoint");

class CharacterPetTrigger final : public BehaviourTrigger<PlayerCharacter> {
public:
    void SetPet(Engine::Ref<CharacterPet> pet) { _characterPet = std::move(pet); }

    template <class Self = CharacterPetTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_characterPet", &Self::_characterPet)};
    }

protected:
    // A pet of another kind than the one the hero rides.
    bool IsValid(PlayerCharacter& hero) override;
    void OnBeginInteraction(PlayerCharacter& hero) override;
    void OnEndInteraction(PlayerCharacter& hero) override;

private:
    Engine::Ref<CharacterPet> _characterPet;
};

RUNTIME_TYPE_NAME(CharacterPetTrigger, "Game.CharacterPetTrigger");

// The conversions of these components' fields compile once, in character_pet_spawn_point.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetSpawnPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetTrigger);

}  // namespace Game
