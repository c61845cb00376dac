/*
 * Four independent frame callbacks report building skins, the HUD button's badge, the switch
 * screen's title and its tiles. Each keeps the last value it saw in its own mutable lambda capture
 * and writes a line when the new value differs. The two callbacks for the switch screen say
 * nothing when it goes away but do forget its text, so opening it again is reported even if
 * nothing changed.
 */
#include <map>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "cosmetics/building_skins/building_view_selection_controller.h"
#include "cosmetics/building_skins/building_view_skin_item.h"
#include "cosmetics/building_skins/building_view_skin_selection_controller.h"
#include "cosmetics/building_skins/building_view_switch_button.h"
#include "cosmetics/building_skins/building_view_switch_screen.h"
#include "hud/button_with_badge_extended.h"
#include "hud/notification_badge.h"
#include "level/objects/object_view.h"
#include "level/objects/object_view_skin.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "settings/buildings_view_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

bool BadgeShows(const Engine::Ref<NotificationBadge>& badge) {
    // A null badge counts as not showing, so callers can pass a badge reference without checking
    // it first.
    return badge && badge->SceneObject()->ActiveInHierarchy() && badge->IsVisible();
}

// The switch screen's tiles as the player sees them: each skin, the highlighted one marked, the
// locked and the badged (new) ones marked, then the empty places.
std::string SkinSwitchTilesText(const BuildingViewSkinSelectionController& list) {
    std::string text;
    int empty = 0;
    for (const Engine::Ref<BuildingViewSkinItem>& tile : list.Items()) {
        // Tests the tile's own switch and not its parents', so tiles under a hidden parent are
        // still listed.
        if (!tile->SceneObject()->ActiveSelf()) {
            continue;
        }
        if (tile->ActiveState() == BuildingViewSkinItem::State::Empty) {
            ++empty;
            continue;
        }
        // The three marks are independent and can add up. A chosen skin a, a locked skin b with a
        // lit badge and three empty places give "a (chosen), b (locked) (new); 3 empty".
        text += (text.empty() ? "" : ", ") + tile->SkinId()
                + (tile->ActiveState() == BuildingViewSkinItem::State::Selected ? " (chosen)" : "")
                + (tile->IsLocked() ? " (locked)" : "")
                + (BadgeShows(tile->Badge()) ? " (new)" : "");
    }
    return text + "; " + std::to_string(empty) + " empty";
}

}  // namespace

void WatchBuildingSkins(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::map<std::string, std::string>()]() mutable {
        for (const Engine::Ref<ObjectView>& view : Engine::FindObjectsByType<ObjectView>()) {
            const ObjectViewSkin* skin = view->MainSkin();
            // A view without a main skin is stored as an empty string, which the message turns
            // into "nothing"; taking a skin off is therefore a change like any other.
            const std::string now = skin != nullptr ? skin->SkinId() : std::string();
            auto [entry, added] = shown.try_emplace(view->Id(), now);
            // The added flag is needed because try_emplace has just stored the current skin: on
            // first sight the two strings are equal, and without the flag a view's starting skin
            // would go unreported.
            if (added || entry->second != now) {
                entry->second = now;
                frontEnd.Show("Building skin", view->Id() + " wears "
                                                   + (now.empty() ? "nothing" : "'" + now + "'")
                                                   + ".");
            }
        }
    });
    // The HUD switch button's badge, as it lights and goes out.
    frontEnd.EachFrame([&frontEnd, shown = false]() mutable {
        bool now = false;
        for (const Engine::Ref<BuildingViewSwtichButton>& each :
             Engine::FindObjectsByType<BuildingViewSwtichButton>()) {
            // One lit badge on any of the buttons is enough. As the remembered value starts out
            // false, a badge that is dark from the beginning gives no line.
            now = now || (each->Button() && BadgeShows(each->Button()->Badge()));
        }
        if (now != shown) {
            shown = now;
            frontEnd.Show("HUD", std::string("BuildingViewSwitchButton's badge ")
                                     + (now ? "shows." : "hides."));
        }
    });
    // The switch screen's title and the carousel's centred building, as they change.
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        std::string now;
        for (const Engine::Ref<BuildingViewSwitchScreen>& screen :
             Engine::FindObjectsByType<BuildingViewSwitchScreen>()) {
            const auto carousels =
                screen->SceneObject()->GetComponentsInChildren<BuildingViewSelectionController>();
            // The title is the label's localization key, not the translated text, so the line does
            // not depend on the player's language. A missing label is treated like an empty title.
            const std::string title = screen->BuildingName() ? screen->BuildingName()->Key() : "";
            if (title.empty()) {
                continue;  // not yet open
            }
            // If several titled screens are found, the last one wins. The building is given as the
            // index of the first carousel's active item, and "none" guards the call to front() on
            // an empty list.
            now = "titled \"" + title + "\", the carousel on building "
                  + (carousels.empty() ? std::string("none")
                                       : std::to_string(carousels.front()->ActiveItemIndex()));
        }
        if (now != shown) {
            shown = now;
            // Closing the screen empties the text, which is remembered without a line.
            if (!now.empty()) {
                frontEnd.Show("Skin switch", now + ".");
            }
        }
    });
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        const auto lists = Engine::FindObjectsByType<BuildingViewSkinSelectionController>();
        // The order of the tests matters: front() may only be called once the list is known not to
        // be empty, and the building is read only when it is not null. Only the first list found
        // is described.
        const std::string now = lists.empty() || lists.front()->Building() == nullptr
                                    ? std::string()
                                    : lists.front()->Building()->BuildingId() + ": "
                                          + SkinSwitchTilesText(*lists.front());
        if (now != shown) {
            shown = now;
            if (!now.empty()) {
                frontEnd.Show("Skin switch", now + ".");
            }
        }
    });
}

}  // namespace Game
