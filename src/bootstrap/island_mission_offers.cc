/*
 * Refreshes the offers for the current mission, reading the delay from the game settings anew on
 * each call.
 */
#include "bootstrap/island_mission_services.h"
#include "game/liveops/offers_service_helper.h"
#include "settings/game_settings.h"
#include "settings/remote_offers_settings.h"

namespace Game {

void IslandMissionServices::SyncOffersForCurrentMission() {
    OffersServiceHelper::UpdateOffersForCurrentMission(
        GameSettings::Get().RemoteOffers().OffersMissionsDelay());
}

}  // namespace Game
