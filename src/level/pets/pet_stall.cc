/*
 * Runs the stall from its trigger zone: the hero entering opens the screen, the screen's callback
 * puts up the button, the button's event opens the screen again, and leaving closes the screen and
 * hides the button. _hasPlayer ties these together, because a callback can arrive after the hero
 * has gone. Enabling passes the settings' switch to SetActive, which swaps stand and placeholder
 * and fills the pet roots from the head of GetPetOrder.
 */
#include "level/pets/pet_stall.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "buildings/upgrade_control_button.h"
#include "game/play/game_manager.h"
#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"

namespace Game {

namespace {

// The id of the running live event; empty without one or without a controller.
std::string ActiveEventId() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (!manager || !manager->GameEventsController()) {
        return {};
    }
    return manager->GameEventsController()->ActiveEventId();
}

}  // namespace

std::vector<PetStall::PetState> PetStall::GetPetOrder() {
    const GameSettings::PetSettings& pets = GameSettings::Get().Pets();
    // A working copy that shrinks as pets are listed; whatever is left in it at the end is listed
    // as locked.
    std::vector<CharacterPetType> remaining = pets.PetStallScreenOrder();
    std::vector<PetState> result;
    if (remaining.empty()) {
        return result;
    }
    const std::shared_ptr<PetsAndBackpacksArea> save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Without a save area each lock counts as closed.
    const auto unlocked = [&save](const std::string& lockId) {
        return save != nullptr && save->IsPetUnlocked(lockId);
    };
    const auto add = [&](CharacterPetType type, PetCardState state) {
        result.push_back({type, state});
        // A pet that is not in the remaining order, such as an event's pet the order leaves out,
        // is still listed and nothing is erased.
        if (const auto found = std::find(remaining.begin(), remaining.end(), type);
            found != remaining.end()) {
            remaining.erase(found);
        }
    };

    // The leading pet is Default without a look at its lock. With the order XmasSleigh, Pig and
    // the locked xmas event, the sleigh comes out as Default here and again as EventLocked below.
    add(remaining.front(), PetCardState::Default);
    if (const std::string eventId = ActiveEventId(); !eventId.empty()) {
        if (const GameSettings::PetLockInfo* lock = pets.GetLockedPetByEvent(eventId)) {
            add(lock->Type(),
                unlocked(lock->LockId()) ? PetCardState::Default : PetCardState::EventLocked);
        }
    }
    // Loops over a copy because add() erases from remaining, which would invalidate the loop's
    // iterators.
    for (const CharacterPetType type : std::vector(remaining)) {
        const GameSettings::PetLockInfo* lock = pets.GetLockedPet(type);
        if (lock == nullptr || unlocked(lock->LockId())) {
            add(type, PetCardState::Default);
        }
    }
    for (const CharacterPetType type : std::vector(remaining)) {
        add(type, PetCardState::Locked);
    }
    return result;
}

void PetStall::OnEnable() {
    PlayerTrigger::OnEnable();
    SetActive(GameSettings::Get().Pets().PetStallEnabled());
}

void PetStall::OnDisable() {
    PlayerTrigger::OnDisable();
    // With the flag down, a screen that closes after this puts no button on the disabled stall.
    _hasPlayer = false;
    if (_button) {
        DestroyOwnedButton(*_button, std::move(_processed), this);
        _button = {};
    }
}

void PetStall::OnBeginInteraction(PlayerCharacterTarget& player) {
    // Kept for ShowScreen, which the button can call later without a player at hand.
    _playerCharacter = player.SceneObject()->GetComponent<PlayerCharacter>();
    OnButtonTriggered(true);
}

void PetStall::OnEndInteraction(PlayerCharacterTarget&) {
    OnButtonTriggered(false);
}

void PetStall::OnButtonTriggered(bool value) {
    _hasPlayer = value;
    if (value) {
        ShowScreen();
    } else {
        HideScreen();
        HideButton();
    }
}

void PetStall::ShowScreen() {
    // Goes before the screen opens: if the services ran the callback at once, hiding afterwards
    // would remove the button it had just put up.
    HideButton();
    const CharacterPetSpawnPointId currentPet =
        _playerCharacter ? _playerCharacter->GetCurrentPet() : CharacterPetSpawnPointId::None();
    // The screen may outlive the stall; the player's choice is carried out all the same.
    const std::weak_ptr<PetStall> weak = Engine::Ref<PetStall>::From(this).Shared();
    PetServices::Current().ShowPetStallScreen(currentPet, [weak](const PetScreenResult& result) {
        if (const auto self = Engine::Ref<PetStall>(weak.lock())) {
            self->OnPetScreenCallback(result);
        } else {
            PetServices::Current().PetScreenResultAction(result);
        }
    });
}

void PetStall::HideScreen() {
    PetServices::Current().ClosePetStallScreen();
}

void PetStall::OnPetScreenCallback(const PetScreenResult& result) {
    if (_hasPlayer) {
        ShowButton();
    }
    PetServices::Current().PetScreenResultAction(result);
}

void PetStall::ShowButton() {
    if (!_hasPlayer || _button) {
        return;
    }
    // Without a button root the button goes to the stall's own object.
    _button = PetStallButton::Create(_buttonRoot ? _buttonRoot : SceneObject());
    if (_button) {
        _processed = _button->Processed.Subscribe([this] { ShowScreen(); });
    }
}

void PetStall::HideButton() {
    if (!_button) {
        return;
    }
    // This can run while the button's own Processed event is being raised, through ShowScreen, so
    // the subscription is handed over together with the button.
    HideOwnedButton(*_button, std::move(_processed), this);
    _button = {};
}

void PetStall::SetActive(bool value) {
    if (_object) {
        _object->SetActive(value);
    }
    if (_placeholder) {
        _placeholder->SetActive(!value);
    }
    if (_trigger) {
        _trigger->SetEnabled(value);
    }
    // Switching off destroys the models, so switching on again builds new ones from the order as
    // it is then.
    if (!value) {
        ClearPets();
        return;
    }
    const std::vector<PetState> order = GetPetOrder();
    if (order.empty()) {
        return;
    }
    CreatePet(order[0].Type, _petRoot1);
    if (_petRoot2 && order.size() >= 2) {
        CreatePet(order[1].Type, _petRoot2);
    }
}

// Models are keyed by the address of their root's transform; a root without one gives an empty
// reference.
Engine::Ref<CharacterPet> PetStall::PetAt(const Engine::Transform& root) const {
    const auto found = _characterPets.find(&root);
    return found != _characterPets.end() ? found->second : Engine::Ref<CharacterPet>();
}

void PetStall::CreatePet(CharacterPetType type, const Engine::Ref<Engine::SceneObject>& root) {
    // An occupied root keeps its model, which makes a repeated SetActive(true) harmless to the
    // pets already standing.
    if (!root || PetAt(root->Transform())) {
        return;
    }
    if (Engine::Ref<CharacterPet> pet = CharacterPet::Create(
            CharacterPetSpawnPointId::Create(type, 0), root->Transform(), Engine::Vector3::Zero(),
            Engine::Quaternion::Identity(), 0, nullptr, true)) {
        _characterPets[&root->Transform()] = std::move(pet);
    }
}

void PetStall::ClearPets() {
    for (auto& [root, pet] : _characterPets) {
        if (pet) {
            pet->Destroy();
        }
    }
    _characterPets.clear();
}

RUNTIME_ENUM_MEMBERS(PetCardState, Default, Locked, EventLocked)

RUNTIME_RECORD_CONVERSIONS(PetStall)

void RegisterPetStallComponentTypes() {
    Engine::ComponentTypes::Register<PetStall>();
}

}  // namespace Game
