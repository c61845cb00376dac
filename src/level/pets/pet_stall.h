#pragma once

// The pet stall: a market stand where the player picks any pet of the stall's list. Up to two
// pet models stand on it (the first two pets of the list); the hero walking in opens the pet
// stall screen, and the stall's world button, which reopens the screen, stands only between the
// screen closing and the hero leaving. Switched off in the settings, the stall shows its
// placeholder instead, with no models and no zone.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "buildings/offer_controls.h"
#include "level/pets/character_pet.h"
#include "level/pets/pet_services.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/player_character.h"
#include "world/player_triggers.h"

namespace Game {

// How a pet's card shows on the pet screens.
enum class PetCardState : std::int32_t {
    Default = 0,
    Locked = 1,
    EventLocked = 2,
};

class PetStall final : public PlayerTrigger {
public:
    struct PetState {
        CharacterPetType Type = CharacterPetType::None;
        PetCardState State = PetCardState::Default;

        bool operator==(const PetState&) const = default;
    };

    // The stall's pets with their card states: the first pet of the settings' stall order; while
    // a live event with a locked pet runs, that pet (unlocked in the save or event-locked); the
    // other pets of the order that are not locked or whose lock the save has unlocked; then the
    // rest, locked. Each entry takes the first occurrence of its pet out of the order, so the
    // event's pet is listed twice when it also leads the order.
    static std::vector<PetState> GetPetOrder();

    // The hero came to the stall's button (true) or left it.
    void OnButtonTriggered(bool value);

    // The stand, its models and its zone shown (true), or the placeholder alone.
    void SetActive(bool value);

    const Engine::Ref<PetStallButton>& Button() const { return _button; }

    // The model standing at `root`, if any.
    Engine::Ref<CharacterPet> PetAt(const Engine::Transform& root) const;

    void SetParts(Engine::Ref<Engine::SceneObject> buttonRoot,
                  Engine::Ref<Engine::SceneObject> object,
                  Engine::Ref<Engine::SceneObject> placeholder,
                  Engine::Ref<Engine::Collider> trigger, Engine::Ref<Engine::SceneObject> petRoot1,
                  Engine::Ref<Engine::SceneObject> petRoot2 = {}) {
        _buttonRoot = std::move(buttonRoot);
        _object = std::move(object);
        _placeholder = std::move(placeholder);
        _trigger = std::move(trigger);
        _petRoot1 = std::move(petRoot1);
        _petRoot2 = std::move(petRoot2);
    }

    template <class Self = PetStall>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_buttonRoot", &Self::_buttonRoot),   Field("_object", &Self::_object),
            Field("_placeholder", &Self::_placeholder), Field("_trigger", &Self::_trigger),
            Field("_petRoot1", &Self::_petRoot1),       Field("_petRoot2", &Self::_petRoot2)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The stall's own reactions replace the zone's: no Triggered is raised.
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    void ShowScreen();
    void HideScreen();
    void ShowButton();
    void HideButton();
    void OnPetScreenCallback(const PetScreenResult& result);
    void CreatePet(CharacterPetType type, const Engine::Ref<Engine::SceneObject>& root);
    void ClearPets();

    Engine::Ref<Engine::SceneObject> _buttonRoot;
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::SceneObject> _placeholder;
    Engine::Ref<Engine::Collider> _trigger;
    Engine::Ref<Engine::SceneObject> _petRoot1;
    Engine::Ref<Engine::SceneObject> _petRoot2;

    bool _hasPlayer = false;
    Engine::Ref<PetStallButton> _button;
    Runtime::ScopedSubscription _processed;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    std::map<const Engine::Transform*, Engine::Ref<CharacterPet>> _characterPets;
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(PetCardState);
RUNTIME_TYPE_NAME(PetCardState, "Game.PetCard.State");
RUNTIME_TYPE_NAME(PetStall, "Game.PetStall");

// The conversions of PetStall's fields compile once, in pet_stall.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetStall);

}  // namespace Game
