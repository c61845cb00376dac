/*
 * Bars remote offers from being queued by forwarding the request to RemoteOffersOpener.
 */
#include "bootstrap/island_game_manager_services.h"
#include "store/remote_offers/remote_offer_screen.h"

namespace Game {

void IslandGameManagerServices::ForbidRemoteOffersSync() {
    RemoteOffersOpener::ForbidQueueing();
}

}  // namespace Game
