#pragma once

// The game's configuration of the offers inbox: errors to the console and to the publisher as
// "offers_service". No provider yet (the backend's offers provider comes with the backend
// client), so the shipped service configures, disables itself and becomes ready.

#include "liveops/offers/offers_service_module.h"

namespace Game {

class OffersServiceHelper {
public:
    OffersServiceHelper() = delete;

    static void Configure(Loomwork::Offers::OffersServiceConfig& config);
};

}  // namespace Game
