// One group of the settings asset's members (game_settings_fields.h): its conversions and
// walks, with the sections it holds.

#include "platform/runtime/data_value.h"
#include "settings/afk_patrol_settings.h"
#include "settings/clans_settings.h"
#include "settings/game_settings_fields.h"
#include "settings/mail_settings.h"
#include "settings/pass_settings.h"
#include "settings/regatta_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/settlement_settings.h"
#include "settings/travel_and_social_settings.h"
#include "settings/unbuilt_sections.h"

namespace Game {

GAME_SETTINGS_FIELD_GROUP(PassAndSocialFields)

}  // namespace Game
