// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/arena_settings.h"
#include "settings/enemy_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/havenloft_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/player_character_settings.h"
#include "settings/resource_collector_settings.h"
#include "settings/resource_emitter_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/zone_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(WorldFields)

}  // namespace Game
