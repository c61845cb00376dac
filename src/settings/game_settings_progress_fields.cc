// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/level_settings.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/trade_port_settings.h"
#include "settings/unbuilt_sections.h"
#include "settings/vip_chest_settings.h"
#include "settings/vip_settings.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(ProgressFields)

}  // namespace Game
