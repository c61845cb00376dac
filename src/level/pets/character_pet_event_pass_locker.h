#pragma once

// The guard of a pet that a live event or its pass unlocks:
// - CharacterPetEventPassLocker: while the pet is locked and the reward source that unlocks it
//   is active, a placeholder with a preview model of the pet stands in the world; once the save
//   has the pet unlocked, the real spawn point shows instead. A locked pet whose source is not
//   active shows neither. An unlock seen after the locker's first set-up (the player watching)
//   may fly the game camera to the locker and play an unlock effect there; the set-up itself
//   never does. The locker sets itself up once the game manager has a live-events controller,
//   and again on every start, end or update of the events.
// - CharacterPetEventPassTrigger: the placeholder's zone, which opens the locked-pet screen
//   while the hero stands in it.

#include <memory>
#include <string>
#include <tuple>

#include "buildings/building_screens.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_spawn_point.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"
#include "world/player_triggers.h"

namespace Game {

class IGameEventsController;

class CharacterPetEventPassLocker final : public Engine::Behaviour {
public:
    // The spawn point's pet kind (with the settings' override).
    CharacterPetType PetType() const;

    // Sets the locker up again from the start.
    void ForceInit();

    const Engine::Ref<CharacterPet>& PreviewPet() const { return _previewPet; }

    bool IsInitialized() const { return _isInitialized; }

    void SetParts(Engine::Ref<Engine::SceneObject> placeHolder,
                  Engine::Ref<Engine::SceneObject> spawnpointHolder,
                  Engine::Ref<CharacterPetSpawnPoint> petTriggerRoot, CustomVfxType unLockFx,
                  bool isFocusCameraOnUnlocked) {
        _placeHolder = std::move(placeHolder);
        _spawnpointHolder = std::move(spawnpointHolder);
        _petTriggerRoot = std::move(petTriggerRoot);
        _unLockFx = unLockFx;
        _isFocusCameraOnUnlocked = isFocusCameraOnUnlocked;
    }

    template <class Self = CharacterPetEventPassLocker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_placeHolder", &Self::_placeHolder),
                          Field("_spawnpointHolder", &Self::_spawnpointHolder),
                          Field("_petTriggerRoot", &Self::_petTriggerRoot),
                          Field("_unLockFx", &Self::_unLockFx),
                          Field("_isFocusCameraOnUnlocked", &Self::_isFocusCameraOnUnlocked)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForEventsController();
    void IntializeHolder();
    void TryLinkWithLockSource();
    void UpdateState();
    void UpdateLockerPetState(bool unlocked, bool initializationUpdate);
    void PlayUnlockFx();
    void SetHolders(bool spawnpoint, bool placeHolder);
    void Dispose();

    Engine::Ref<Engine::SceneObject> _placeHolder;
    Engine::Ref<Engine::SceneObject> _spawnpointHolder;
    Engine::Ref<CharacterPetSpawnPoint> _petTriggerRoot;
    CustomVfxType _unLockFx = CustomVfxType::None;
    bool _isFocusCameraOnUnlocked = false;

    std::string _id;
    bool _isInitialized = false;
    Engine::Ref<CharacterPet> _previewPet;
    std::shared_ptr<IRewardSource> _itemLockEventSource;
    std::shared_ptr<IGameEventsController> _gameEventsController;
    Engine::RoutineHandle _waitRoutine;
    Runtime::ScopedSubscription _stateChanged;
    Runtime::ScopedSubscription _petUnlocked;
    Runtime::ScopedSubscription _rewardsSynced;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _eventsUpdated;
};

RUNTIME_TYPE_NAME(CharacterPetEventPassLocker, "Game.CharacterPetEventPassLocker");

class CharacterPetEventPassTrigger final : public PlayerTrigger {
public:
    void SetLocker(Engine::Ref<CharacterPetEventPassLocker> locker) { _locker = std::move(locker); }

    template <class Self = CharacterPetEventPassTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_locker", &Self::_locker)};
    }

protected:
    // After the zone's own report: the locked-pet screen of the locker's pet, unless one is
    // open, for the pet offer time in whole minutes; leaving closes it.
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    Engine::Ref<CharacterPetEventPassLocker> _locker;
};

RUNTIME_TYPE_NAME(CharacterPetEventPassTrigger, "Game.CharacterPetEventPassTrigger");

// The conversions of these components' fields compile once, in character_pet_event_pass_locker.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetEventPassLocker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetEventPassTrigger);

}  // namespace Game
