/*
 * Chooses which of the view's two Initialize overloads draws an island's flag, asking the settings
 * first and the current save only when they have none.
 */
#include "hud/flag_view.h"

#include "save/current_save.h"
#include "save/islands_area.h"
#include "settings/game_settings.h"

namespace Game {

void DrawIslandFlag(FlagView& view, const std::string& islandId) {
    if (const GameSettings::CustomFlagData* custom =
            GameSettings::Get().GetCustomFlagData(islandId)) {
        view.Initialize(*custom);
    } else if (const auto islands = CurrentSaveArea<IslandsArea>()) {
        view.Initialize(islands->GetIslandFlagData(islandId));
    }
}

}  // namespace Game
