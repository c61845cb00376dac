// The raid hub's screens as the buildings open them.

#include "bootstrap/island_building_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"

namespace Game {

void IslandBuildingScreens::PostProcessResourceHint(int hint) {
    HubResourceHintScreen::PostProcessResult(static_cast<ResourceHintResult>(hint));
}

}  // namespace Game
