/*
 * Listens for loaded screens and puts the two hero raid ones, the start dialog and the info
 * screen, into lines for the front end, ignoring other types.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/hero_raid_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void WatchRaidHubScreens(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    frontEnd.Keep(UIScreenLayout::ScreenLoaded().Subscribe([&frontEnd](Runtime::TypeKey screen) {
        if (screen == Runtime::TypeOf<HeroRaidStartScreen>()) {
            // The event gives only the screen's type, so the screen itself is looked up for its
            // texts; if none is found, no line is printed.
            if (const auto start = UIScreenLayout::FindScreen<HeroRaidStartScreen>()) {
                frontEnd.Show("Hero raid", "the start dialog shows level "
                                               + start->LevelNumberText()
                                               + ", recommended hero level "
                                               + start->RecommendedLevelText() + ".");
            }
        } else if (screen == Runtime::TypeOf<HeroRaidInfoScreen>()) {
            frontEnd.Show("Hero raid", "the info screen explains hero raids.");
        }
    }));
}

}  // namespace Game
