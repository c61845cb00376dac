#pragma once

// The game's answers of the pets' seam: the pet screens open and close, and a screen's result is
// carried out by the pet screen data.

#include "level/pets/pet_services.h"

namespace Game {

class PetScreensServices : public PetServices {
public:
    void ShowPetVipScreen(CharacterPetSpawnPointId pet) override;
    void ClosePetScreens() override;
    void ShowPetStallScreen(CharacterPetSpawnPointId currentPet, ResultCallback closed) override;
    void ClosePetStallScreen() override;
    void PetScreenResultAction(const PetScreenResult& result) override;
};

}  // namespace Game
