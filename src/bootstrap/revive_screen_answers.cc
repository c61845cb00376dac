// The hero's revival as the game offers it.

#include <utility>

#include "bootstrap/island_player_services.h"
#include "hero_screens/raid_hub/revive_player_screen.h"

namespace Game {

// Reduces the screen's result to the one flag OfferTaken, so callers need not know the screen's
// result type.
void IslandPlayerServices::ShowRevivePlayerScreen(BattleAreaType area,
                                                  std::function<void(bool)> closed) {
    RevivePlayerScreen::Show(
        RevivePlayerScreen::Parameters{.BattleAreaType = area},
        [closed = std::move(closed)](const RevivePlayerScreen::Result& result) {
            // An empty callback is allowed; calling an empty std::function would throw
            // std::bad_function_call.
            if (closed) {
                closed(result.OfferTaken);
            }
        });
}

}  // namespace Game
