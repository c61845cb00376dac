/*
 * Chooses which of two scene holders stands for a pet behind a lock, or neither, from the save's
 * unlock record and the state of the lock's reward source. Enabling the locker starts a wait for
 * the live-events controller; the set-up after it hides both holders, makes the preview, looks up
 * the lock id, links to the source and picks the state. Later unlocks and source changes repeat
 * that last step, while live-event changes repeat the whole set-up. One shared flag separates a
 * set-up from a change seen afterwards, and the camera flight depends on it. The zone trigger
 * takes the pet's kind from its locker for the locked-pet screen.
 */
#include "level/pets/character_pet_event_pass_locker.h"

#include "game/play/game_manager.h"
#include "level/pets/character_pet_offers.h"
#include "level/pets/pet_services.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/pet_settings.h"
#include "world/view/custom_vfx.h"
#include "world/view/gameplay_camera.h"

namespace Game {

CharacterPetType CharacterPetEventPassLocker::PetType() const {
    return _petTriggerRoot ? _petTriggerRoot->PetType() : CharacterPetType::None;
}

// Dropping the flag makes the next state count as a first one, so an already unlocked pet shows
// without a camera flight. The subscriptions and the preview stay in place.
void CharacterPetEventPassLocker::ForceInit() {
    _isInitialized = false;
    IntializeHolder();
}

void CharacterPetEventPassLocker::OnEnable() {
    if (_waitRoutine.IsRunning()) {
        // A wait left from an earlier enabling would otherwise run beside the new one and
        // subscribe as well.
        StopRoutine(_waitRoutine);
    }
    _waitRoutine = StartRoutine(WaitForEventsController());
}

void CharacterPetEventPassLocker::OnDisable() {
    Dispose();
}

void CharacterPetEventPassLocker::OnDestroy() {
    Dispose();
}

Engine::Routine CharacterPetEventPassLocker::WaitForEventsController() {
    const auto controller = [] {
        const Engine::Ref<GameManager>& manager = GameManager::Instance();
        return manager ? manager->GameEventsController() : nullptr;
    };
    // Looks once per resumption. With the controller already there, nothing is yielded and the
    // set-up finishes inside OnEnable.
    while (!controller()) {
        co_yield nullptr;
    }
    // The set-up below stops the waiting routine, which is this one: it is over already.
    _waitRoutine = {};
    _isInitialized = false;
    _gameEventsController = controller();
    const auto reinitialize = [this](IGameEventsController&, const std::string&) {
        ForceInit();
    };
    _eventStarted = _gameEventsController->EventStarted.Subscribe(reinitialize);
    _eventCompleted = _gameEventsController->EventCompleted.Subscribe(reinitialize);
    _eventsUpdated = _gameEventsController->EventsUpdated.Subscribe([this] { ForceInit(); });
    IntializeHolder();
}

void CharacterPetEventPassLocker::IntializeHolder() {
    if (_waitRoutine.IsRunning()) {
        StopRoutine(_waitRoutine);
    }
    // Both go dark first, because UpdateState returns without touching the holders while a lock's
    // source is unknown.
    SetHolders(false, false);
    // The preview outlives a set-up: a repeated one finds it and makes no second, so the kind and
    // offset are those read the first time. Without a placeholder there is nothing to hang it on.
    if (!_previewPet && _placeHolder) {
        const Engine::Vector3 offset =
            _petTriggerRoot ? _petTriggerRoot->Offset() : Engine::Vector3::Zero();
        // Facing back along the locker's forward axis: a half turn about up.
        _previewPet = CharacterPet::Create(
            CharacterPetSpawnPointId::Create(PetType(), 0), _placeHolder->Transform(), offset,
            Engine::Quaternion::Euler({0, 180, 0}), 0, nullptr, false);
        if (_previewPet) {
            if (_previewPet->Trigger()) {
                // The preview is there to be looked at, so its own trigger must not react.
                _previewPet->Trigger()->SetEnabled(false);
            }
            _previewPet->Transform().SetLocalScale(Engine::Vector3::One());
        }
    }
    _id = GameSettings::Get().GetLockedPetLockId(PetType());
    // Linking comes before the state, which is judged from the source found here.
    TryLinkWithLockSource();
    UpdateState();
}

void CharacterPetEventPassLocker::TryLinkWithLockSource() {
    if (_id.empty()) {
        return;
    }
    BuildingScreens& rewards = BuildingScreens::Current();
    std::shared_ptr<IRewardSource> source = rewards.RewardSourceFor(_id);
    if (!source) {
        // The source may be unknown until the rewards sync, so the locker tries again then. The
        // validity check keeps repeated set-ups from subscribing twice.
        if (!_rewardsSynced.IsValid()) {
            _rewardsSynced = rewards.RewardsSynced.Subscribe([this] {
                TryLinkWithLockSource();
                UpdateState();
            });
        }
        return;
    }
    // The second condition matters after a disable: Dispose ends the subscription but keeps the
    // source, so the same source must be subscribed to again. The old subscription goes before the
    // source it belongs to is replaced.
    if (source != _itemLockEventSource || !_stateChanged.IsValid()) {
        _stateChanged.Reset();
        _itemLockEventSource = std::move(source);
        _stateChanged = _itemLockEventSource->StateChanged.Subscribe([this] { UpdateState(); });
    }
    const std::shared_ptr<PetsAndBackpacksArea> save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save && !_petUnlocked.IsValid()) {
        _petUnlocked = save->PetUnlocked.Subscribe([this](CharacterPetType type) {
            // The event reports every pet kind, and other pets' unlocks do not concern this
            // locker.
            if (type == PetType()) {
                UpdateState();
            }
        });
    }
}

void CharacterPetEventPassLocker::UpdateState() {
    if (_id.empty()) {
        // No lock guards the pet: its spawn point shows, and only a watched unlock flies the
        // camera here, so a pet that was never locked does not on every set-up.
        UpdateLockerPetState(true, true);
        return;
    }
    // Leaves the flag false, so the first state after the rewards sync still counts as set-up and
    // moves no camera.
    if (!_itemLockEventSource) {
        return;
    }
    const std::shared_ptr<PetsAndBackpacksArea> save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The save is asked first: an unlocked pet keeps its spawn point whether or not the source is
    // still active.
    if (save && save->IsPetUnlocked(_id)) {
        UpdateLockerPetState(true, !_isInitialized);
    } else if (_itemLockEventSource->IsActive()) {
        UpdateLockerPetState(false, !_isInitialized);
    } else {
        SetHolders(false, false);
    }
    // Set after the branches, which read the old value. A Dragon first seen locked passes true for
    // the set-up; its unlock a moment later passes false and may fly the camera.
    _isInitialized = true;
}

void CharacterPetEventPassLocker::UpdateLockerPetState(bool unlocked, bool initializationUpdate) {
    SetHolders(unlocked, !unlocked);
    if (!unlocked || initializationUpdate || !_isFocusCameraOnUnlocked) {
        return;
    }
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    if (!camera) {
        return;
    }
    // The camera calls back later, when the locker may be gone. A weak pointer neither keeps it
    // alive nor leaves the callback with a dangling one.
    const std::weak_ptr<CharacterPetEventPassLocker> weak =
        Engine::Ref<CharacterPetEventPassLocker>::From(this).Shared();
    static_cast<void>(camera->FocusTarget(
        SceneObject(), 0, GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
        [weak] {
            if (const auto self = Engine::Ref<CharacterPetEventPassLocker>(weak.lock())) {
                self->PlayUnlockFx();
            }
        },
        nullptr, nullptr, false));
}

void CharacterPetEventPassLocker::PlayUnlockFx() {
    if (_unLockFx != CustomVfxType::None) {
        static_cast<void>(CustomVfx::Create(_unLockFx, Transform().Position(), &Transform()));
    }
}

void CharacterPetEventPassLocker::SetHolders(bool spawnpoint, bool placeHolder) {
    if (_spawnpointHolder) {
        _spawnpointHolder->SetActive(spawnpoint);
    }
    if (_placeHolder) {
        _placeHolder->SetActive(placeHolder);
    }
}

// Runs on disable and again on destroy. The preview and the source stay, and the next OnEnable
// makes the subscriptions anew through the wait.
void CharacterPetEventPassLocker::Dispose() {
    if (_waitRoutine.IsRunning()) {
        StopRoutine(_waitRoutine);
    }
    _stateChanged.Reset();
    _petUnlocked.Reset();
    _rewardsSynced.Reset();
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _eventsUpdated.Reset();
}

void CharacterPetEventPassTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    PetServices& screens = PetServices::Current();
    if (!_locker || screens.IsPetEventLockedScreenOpen()) {
        return;
    }
    screens.ShowPetEventLockedScreen(PetEventLockedScreenInput{
        .petType = CharacterPetSpawnPointId::Create(_locker->PetType(), 0),
        .hasPet = true,
        .freePet = true,
        .requirements = "",
        .time = static_cast<int>(PetOfferTime()) / 60});
}

void CharacterPetEventPassTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnEndInteraction(player);
    // Closes without asking whether this zone opened the screen.
    PetServices::Current().ClosePetEventLockedScreen();
}

RUNTIME_RECORD_CONVERSIONS(CharacterPetEventPassLocker)
RUNTIME_RECORD_CONVERSIONS(CharacterPetEventPassTrigger)

void RegisterCharacterPetEventPassLockerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPetEventPassLocker>();
    ComponentTypes::Register<CharacterPetEventPassTrigger>();
}

}  // namespace Game
