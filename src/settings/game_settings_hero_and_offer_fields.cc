// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/backpack_settings.h"
#include "settings/buildings_view_settings.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/inventory_settings.h"
#include "settings/offer_settings.h"
#include "settings/pet_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/unbuilt_sections.h"
#include "settings/wardrobe_settings.h"
#include "settings/xp_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(HeroAndOfferFields)

}  // namespace Game
