// The conversions of the whole settings asset, compiled here once and apart from the rest of
// game_settings.cc so that the two compile in parallel. Sections with a file of their own
// compile theirs in that file.

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/game_settings_sections.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(GameSettings)

}  // namespace Game
