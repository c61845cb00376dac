// The resource sellers section's conversions, compiled here apart from the asset's.

#include "settings/game_resource_seller_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/game_settings_fwd.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(SettingsRecords::GameResourceSellerSettings)

}  // namespace Game
