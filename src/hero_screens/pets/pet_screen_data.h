#pragma once

// The glue between the world and the pet screens: the parameters a pet screen opens with (whether
// the hero has a pet, whether this one is free), the screen's result carried out, and taking a
// pet. A pet is taken on the game manager, not on the screen: the current pet's offers go, the
// hero is without a pet for one frame, then the new pet's offer starts and the hero rides it. A
// second take while one is on its way replaces it, so only the last pet is created.
//
//     PetServices::ShowPetVipScreen(id) opens with PetScreenData::GetParameters(id);
//     the screen's result goes to PetScreenData::PetScreenResultAction(result).

#include "level/pets/pet_services.h"
#include "player/character_pet_spawn_point_id.h"

namespace Game {

class PetScreenData {
public:
    using PetAction = PetScreenResult::Action;
    using Result = PetScreenResult;

    struct Input {
        CharacterPetSpawnPointId PetType;
        // The hero has a pet now (an offer of the active-pet or the pet offer controller runs).
        bool HasPet = false;
        // Taken without a rewarded ad.
        bool FreePet = false;

        bool operator==(const Input&) const = default;
    };

    PetScreenData() = delete;

    // The VIP rule of the settings decides whether the pet is free; the first pet is free while
    // the save has not recorded the free pet and the settings use it.
    static Input GetParameters(CharacterPetSpawnPointId spawnPointId);

    // Take off removes the current pet, Get takes the screen's pet, DoNothing does nothing.
    static void PetScreenResultAction(const Result& result);

    // Takes the pet; the auto-equip of a remembered pet reports nothing.
    static void GetPet(CharacterPetSpawnPointId spawnPoint, bool autoEquip);

    // With a running pet offer: every pet offer goes and the save's current pet becomes none.
    static void RemoveCurrentPet();

    // A take is on its way (until its pet is created).
    static bool IsTakingPet();
};

}  // namespace Game
