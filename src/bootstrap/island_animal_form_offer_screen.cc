/*
 * Shows an animal-form offer and passes the outcome to the caller's callback; hiding finds the
 * screen by its type, so no reference to it is kept.
 */
#include "bootstrap/island_analytics_services.h"
#include "hero_screens/animal_form_offer_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

bool IslandOfferPickupServices::ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes,
                                                          bool free,
                                                          std::function<void(bool taken)> closed) {
    AnimalFormOfferScreen::Show(
        AnimalFormOfferScreen::Parameters{.Type = type, .Time = minutes, .Free = free},
        [closed = std::move(closed)](const AnimalFormOfferScreen::Result& result) {
            if (closed) {
                closed(result.OfferTaken);
            }
        });
    // Says that the screen was asked for, not that the offer was taken; `closed` tells that.
    return true;
}

void IslandOfferPickupServices::HideAnimalFormOfferScreen() {
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<AnimalFormOfferScreen>()) {
        screen->Close();
    }
}

}  // namespace Game
