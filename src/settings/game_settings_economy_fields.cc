// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/big_monument_reward_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/monument_settings.h"
#include "settings/offer_settings.h"
#include "settings/products_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/resource_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/unlimited_unlocable_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(EconomyFields)

}  // namespace Game
