/*
 * Opens, closes and looks up the pet screens for callers that know only PetServices. The VIP and
 * stall screens get their parameters from PetScreenData as they open, and a VIP result comes back
 * through the current services, while a stall result goes to the caller's callback.
 */
#include "hero_screens/pets/pet_screens_services.h"

#include <utility>

#include "hero_screens/pets/pet_event_locked_screen.h"
#include "hero_screens/pets/pet_screen_data.h"
#include "hero_screens/pets/pet_stall_screen.h"
#include "hero_screens/pets/pet_vip_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void PetScreensServices::ShowPetVipScreen(CharacterPetSpawnPointId pet) {
    // The callback captures nothing and asks for the current services when the screen closes, so
    // it does not depend on this object still being there.
    PetVipScreen::Show(PetScreenData::GetParameters(pet), [](const PetScreenData::Result& result) {
        PetServices::Current().PetScreenResultAction(result);
    });
}

void PetScreensServices::ClosePetScreens() {
    if (const Engine::Ref<PetVipScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetVipScreen>()) {
        screen->Close();
    }
}

void PetScreensServices::ShowPetStallScreen(CharacterPetSpawnPointId currentPet,
                                            ResultCallback closed) {
    PetStallScreen::Show(PetScreenData::GetParameters(currentPet),
                         [closed = std::move(closed)](const PetScreenData::Result& result) {
                             // The caller may pass an empty callback, and calling an empty
                             // std::function would throw.
                             if (closed) {
                                 closed(result);
                             }
                         });
}

void PetScreensServices::ClosePetStallScreen() {
    if (const Engine::Ref<PetStallScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetStallScreen>()) {
        screen->Close();
    }
}

void PetScreensServices::PetScreenResultAction(const PetScreenResult& result) {
    PetScreenData::PetScreenResultAction(result);
}

// The flag covers a request from these services until the screen's result arrives; the search also
// finds a screen that was opened another way.
bool PetScreensServices::IsPetEventLockedScreenOpen() {
    return *_lockedScreenRequested
           || static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<PetEventLockedScreen>());
}

void PetScreensServices::ShowPetEventLockedScreen(const PetEventLockedScreenInput& input) {
    *_lockedScreenRequested = true;
    // The flag is raised before Show, so a callback that clears it cannot be overtaken. The weak
    // pointer lets the callback outlive the services without keeping the flag alive.
    PetEventLockedScreen::Show(input, [requested = std::weak_ptr<bool>(_lockedScreenRequested)](
                                          const PetEventLockedScreenResult&) {
        if (const std::shared_ptr<bool> flag = requested.lock()) {
            *flag = false;
        }
    });
}

// Leaves the flag alone: the callback given to Show lowers it when the screen reports its result.
void PetScreensServices::ClosePetEventLockedScreen() {
    if (const Engine::Ref<PetEventLockedScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetEventLockedScreen>()) {
        screen->Close();
    }
}

}  // namespace Game
