// The conversions of the whole settings asset: they join the tables of its groups of members,
// each compiled in a file of its own (game_settings_fields.h). Sections with a file of their
// own compile theirs in that file.

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/game_settings_fields.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(GameSettings)

}  // namespace Game
