// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/achievement_settings.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/lottery_settings.h"
#include "settings/medals_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/mine_pass_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/skip_time_settings.h"
#include "settings/travel_and_social_settings.h"
#include "settings/unbuilt_sections.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(MiniGameAndMechanicsFields)

}  // namespace Game
