#pragma once

// The game's configuration of the offers inbox: errors to the console and to the publisher as
// "offers_service"; the server's provider when the game has a game server. Without one the
// inbox has no provider, so the shipped service configures, disables itself and becomes ready.

#include <functional>
#include <memory>

#include "liveops/offers/offers_provider.h"
#include "liveops/offers/offers_service_module.h"

namespace Game {

class OffersServiceHelper {
public:
    OffersServiceHelper() = delete;

    static void Configure(Loomwork::Offers::OffersServiceConfig& config);

    // Makes the server's provider at the next Configure; none: the inbox has no server.
    static void
    SetServerProvider(std::function<std::shared_ptr<Loomwork::Offers::IOffersProvider>()> make);
};

}  // namespace Game
