/*
 * Supplies the runtime member lists for both filter enums declared in the header.
 */
#include "settings/offer_walls_settings.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(OfferWallsPlacementFilterType, None, Hud, Store)
RUNTIME_ENUM_MEMBERS(OfferWallsPayerFilterType, None, NonPayer, Payer)

}  // namespace Game
