#pragma once

// What the pets ask of areas that are not built yet or sit above this one: the pet screens and
// the pet screen data that carries out a pet screen's result. The base answers mean "not there":
// no screen opens and a result does nothing. The later areas (or a test) register an
// implementation.

#include <functional>
#include <memory>
#include <string>

#include "player/character_pet_spawn_point_id.h"

namespace Game {

// What the player chose in a pet screen: to take a pet, to take the ridden one off, or nothing.
struct PetScreenResult {
    enum class Action {
        DoNothing = 0,
        Get = 1,
        TakeOff = 2,
    };

    Action action = Action::DoNothing;
    // The pet taken (Get).
    CharacterPetSpawnPointId pet;

    bool operator==(const PetScreenResult&) const = default;
};

// What the locked-pet screen shows: the pet riding, whether the hero has it and gets it free,
// what unlocks it, and the time in whole minutes.
struct PetEventLockedScreenInput {
    CharacterPetSpawnPointId petType;
    bool hasPet = false;
    bool freePet = false;
    std::string requirements;
    int time = 0;

    bool operator==(const PetEventLockedScreenInput&) const = default;
};

class PetServices {
public:
    using ResultCallback = std::function<void(const PetScreenResult&)>;

    virtual ~PetServices() = default;

    // The registered services, or the base answers when none is.
    static PetServices& Current();

    static void SetCurrent(std::shared_ptr<PetServices> services);

    // Opens the pet screen of a pet standing at its spawn point; the pet screen data answers it
    // (taking the pet starts its offer and lets the hero ride it).
    virtual void ShowPetVipScreen(CharacterPetSpawnPointId pet) { (void)pet; }

    // Closes the pet screens that are open.
    virtual void ClosePetScreens() {}

    // Opens the pet stall's screen with the screen data's parameters for the pet the hero rides;
    // `closed` gets the player's choice when the screen closes.
    virtual void ShowPetStallScreen(CharacterPetSpawnPointId currentPet, ResultCallback closed) {
        (void)currentPet;
        (void)closed;
    }

    // Closes an open pet stall screen.
    virtual void ClosePetStallScreen() {}

    // Carries out a pet screen's choice (the pet screen data's result action).
    virtual void PetScreenResultAction(const PetScreenResult& result) { (void)result; }

    // The locked-pet screen of a pet a live event unlocks: whether one is open, opening one
    // (without a result), closing an open one.
    virtual bool IsPetEventLockedScreenOpen() { return false; }

    virtual void ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) { (void)input; }

    virtual void ClosePetEventLockedScreen() {}
};

}  // namespace Game
