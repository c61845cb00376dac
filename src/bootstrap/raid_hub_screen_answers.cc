// The raid hub's screens as the buildings open them.

#include <utility>

#include "bootstrap/island_building_screens.h"
#include "hero_screens/raid_hub/glyph_selection_screen.h"
#include "hero_screens/raid_hub/hero_raid_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"

namespace Game {

// The callback is moved into the screen's handler, so it lives as long as that handler does, even
// after this call has returned. An empty callback is allowed and the result is then dropped.
void IslandBuildingScreens::ShowHeroRaidStartScreen(int level, RaidEntryCallback closed) {
    HeroRaidStartScreen::Show(
        HeroRaidStartScreen::Input{.Level = level},
        [closed = std::move(closed)](const HeroRaidStartScreen::Result& result) {
            if (closed) {
                closed(RaidEntryResult{.confirmed = result.IsEntered,
                                       .resourceHintResult = static_cast<int>(result.HintResult)});
            }
        });
}

void IslandBuildingScreens::ShowGlyphSelectionScreen(RaidEntryCallback closed) {
    GlyphSelectionScreen::Show(
        [closed = std::move(closed)](const GlyphSelectionScreen::Result& result) {
            if (closed) {
                // The hint leaves as a plain int, so the caller needs no hub enum.
                closed(RaidEntryResult{.confirmed = result.IsConfirmed,
                                       .resourceHintResult =
                                           static_cast<int>(result.ResourceHintResult)});
            }
        });
}

// Turns the int of a RaidEntryResult back into the enum, unchecked: pass on only a
// resourceHintResult received from one of the two screens above.
void IslandBuildingScreens::PostProcessResourceHint(int hint) {
    HubResourceHintScreen::PostProcessResult(static_cast<ResourceHintResult>(hint));
}

}  // namespace Game
