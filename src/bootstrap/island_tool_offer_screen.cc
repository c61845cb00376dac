/*
 * Opens the offer screen for an upgrade type and a time in minutes, returns true without waiting
 * for the player, and later tells the callback, if there is one, whether the offer was taken.
 */
#include "bootstrap/island_analytics_services.h"
#include "hero_screens/offer_screen.h"

namespace Game {

bool IslandOfferPickupServices::ShowToolOfferScreen(UpgradeType type, int minutes,
                                                    std::function<void(bool taken)> closed) {
    OfferScreen::Show(OfferScreen::Parameters{.Type = type, .Time = minutes},
                      [closed = std::move(closed)](const OfferScreen::Result& result) {
                          if (closed) {
                              closed(result.OfferTaken);
                          }
                      });
    return true;
}

}  // namespace Game
