// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/daily_missions_settings.h"
#include "settings/farm_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/home_settings.h"
#include "settings/iap_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/shop_settings.h"
#include "settings/wild_island_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(StoreFields)

}  // namespace Game
