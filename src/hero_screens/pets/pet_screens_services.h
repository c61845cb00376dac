#pragma once

// The game's answers of the pets' seam: the pet screens open and close, and a screen's result is
// carried out by the pet screen data.

#include <memory>

#include "level/pets/pet_services.h"

namespace Game {

class PetScreensServices : public PetServices {
public:
    void ShowPetVipScreen(CharacterPetSpawnPointId pet) override;
    void ClosePetScreens() override;
    void ShowPetStallScreen(CharacterPetSpawnPointId currentPet, ResultCallback closed) override;
    void ClosePetStallScreen() override;
    void PetScreenResultAction(const PetScreenResult& result) override;
    // Open from the request on, while its scene still loads.
    bool IsPetEventLockedScreenOpen() override;
    void ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) override;
    void ClosePetEventLockedScreen() override;

private:
    // Shared with the screen's close callback, which may come after these services are gone.
    std::shared_ptr<bool> _lockedScreenRequested = std::make_shared<bool>(false);
};

}  // namespace Game
