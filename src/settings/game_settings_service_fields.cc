// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/cloud_save_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/localization_settings.h"
#include "settings/nakama_settings.h"
#include "settings/no_ads_screen_settings.h"
#include "settings/offer_walls_settings.h"
#include "settings/payer_prediction_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/tapjoy_settings.h"
#include "settings/user_segregation_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(ServiceFields)

}  // namespace Game
