#pragma once

// The game's configuration of the offers inbox: errors to the console and to the publisher as
// "offers_service"; the server's provider when the game has a game server. Without one the
// inbox has no provider, so the shipped service configures, disables itself and becomes ready.
//
// The remote-offers settings switch the inbox on or off; the server's provider uploads the
// player's snapshot and asks for the settings' group, versions and period. The syncs the game
// asks for itself wait until the intro is passed and the main island's open mission has reached
// the settings' minimum: the first missions load of a run that allows it syncs at once, a shown
// mission asks for one after the settings' delay. The provider's own start-up and periodic syncs
// are not gated.

#include <functional>
#include <memory>
#include <string>

#include "liveops/offers/offers_provider.h"
#include "liveops/offers/offers_service_module.h"

namespace Loomwork::Offers {
struct QuillbayOffersProviderConfig;
}

namespace Game {

class OffersServiceHelper {
public:
    OffersServiceHelper() = delete;

    static void Configure(Loomwork::Offers::OffersServiceConfig& config);

    // Makes the server's provider at the next Configure; none: the inbox has no server.
    static void
    SetServerProvider(std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()> make);

    // The game's part of the server provider's configuration: the snapshot upload, the store's
    // products for the offers' store ids, the group, the versions and the period.
    static void ConfigureServerProvider(Loomwork::Offers::QuillbayOffersProviderConfig& config);

    // The id of the store's product listed under `storeId`; empty when the store sells none, so
    // that an offer of it cannot be sold.
    [[nodiscard]] static std::string GetProductIdByStoreId(const std::string& storeId);

    static bool CanSync();

    // Handler of the missions' load: the first one of the run that passes CanSync syncs at once.
    static void OnMissionsLoaded();

    // A sync after `delay` seconds when CanSync.
    static void UpdateOffersForCurrentMission(float delay);
};

}  // namespace Game
