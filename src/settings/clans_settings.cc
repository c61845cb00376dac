// The clans section's conversions, compiled here apart from the asset's.

#include "settings/clans_settings.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(ClansSettings)

RUNTIME_ENUM_MEMBERS(ClansEntryActions, None, Create, Join, Everything)

}  // namespace Game
