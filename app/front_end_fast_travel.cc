// The fast-travel map as the player sees it: the listed islands, their cards' flags and the portal
// tokens as it opens, the island whose map shows with its marks and the colours it gives the
// screen around it, the confirmation bubble's price, the counter's changes, the hero's marker on
// the map; and, after a trip to another island, where the hero stands once the teleport manager has
// put him there.
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hud/game/flag.h"
#include "level/travel/teleport_manager.h"
#include "meta_screens/fast_travel/enter_teleport_view.h"
#include "meta_screens/fast_travel/fast_travel_map_screen.h"
#include "meta_screens/fast_travel/fast_travel_player_view.h"
#include "meta_screens/fast_travel/island_model.h"
#include "meta_screens/fast_travel/island_selection_view.h"
#include "meta_screens/fast_travel/map_resource_indicator.h"
#include "meta_screens/fast_travel/portal_token_count_view.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

// The map's resource marks: the sources built and those still hidden.
std::string IndicatorsText(const TeleportScreenMap& map) {
    std::string shown;
    std::string hidden;
    // Each indicator goes into one of two lists, and its resource name is added in the map's own
    // order.
    for (const Engine::Ref<MapResourceIndicator>& indicator : map.ResourceIndicators()) {
        std::string& list = indicator->IsShown() ? shown : hidden;
        list += (list.empty() ? "" : ", ") + std::string(Runtime::EnumName(indicator->Resource()));
    }
    // With Wood shown and Ruby still hidden on Hub, this reads "the map of Hub marks Wood; hidden:
    // Ruby."
    return "the map of " + map.Level() + " marks " + (shown.empty() ? "nothing" : shown)
           + "; hidden: " + (hidden.empty() ? "none" : hidden) + ".";
}

// The island of the panel the marker was parented to.
// The panel's faded layers that are fully in: "resources and teleports", empty while none is.
std::string LayersInText(const TeleportScreenMap& map) {
    const auto in = [](const Engine::Ref<Engine::UI::CanvasGroup>& layer) {
        // A missing layer counts as not in, and so does one still fading: an alpha of 0.5 gives
        // nothing, 1 counts.
        return layer && layer->Alpha() >= 1;
    };
    const bool resources = in(map.ResourcesLayer());
    const bool teleports = in(map.TeleportLayer());
    return resources && teleports ? "resources and teleports"
           : resources            ? "resources"
           : teleports            ? "teleports"
                                  : "";
}

// Climbs from the marker's parent towards the root and takes the first object that carries a map.
// A marker that hangs under no map gives "no island".
std::string MarkerPanelLevel(const FastTravelPlayerView& marker) {
    for (const Engine::Transform* at = marker.Transform().Parent(); at; at = at->Parent()) {
        if (const auto map = at->SceneObject()->GetComponent<TeleportScreenMap>()) {
            return map->Level();
        }
    }
    return "no island";
}

// What was last shown, kept between frames by the frame callback. The texts and flags belong to
// one opening of the map, while the manager and its subscription go on while the map is closed.
struct FastTravelWatch {
    Engine::Ref<FastTravelMapScreen> screen;
    // Compared by address to notice a newly selected map; it is not followed.
    const TeleportScreenMap* shown = nullptr;
    bool bubble = false;
    std::string tokens;
    std::string marker;
    std::string layers;
    Engine::Ref<TeleportManager> manager;
    Runtime::ScopedSubscription arrived;
};

}  // namespace

void WatchFastTravel(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, watch = std::make_shared<FastTravelWatch>()] {
        // This comes before the early return for a closed map, because an arrival must be heard
        // when no map is on screen. A different manager instance gets a new subscription, and the
        // same one is not subscribed to twice.
        if (const auto manager = TeleportManager::Instance();
            manager && manager != watch->manager) {
            watch->manager = manager;
            watch->arrived = manager->Arrived.Subscribe([&frontEnd](const std::string& teleport) {
                const auto level = Location::Instance();
                const auto hero = level ? level->PlayerCharacter() : nullptr;
                // The place is read when the event comes. Without a level or a hero in it there is
                // nowhere to report, and the arrival gives no line.
                if (hero) {
                    frontEnd.Show("Fast travel", "the hero arrives at " + teleport + " on "
                                                     + level->LevelName() + ", standing at "
                                                     + TenthsPlace(hero->Transform().Position())
                                                     + ".");
                }
            });
        }
        const Engine::Ref<FastTravelMapScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<FastTravelMapScreen>();
        if (!screen || screen->State() != Loomwork::UI::ScreenState::Active) {
            // Forgetting the screen is enough here: the next active frame takes the branch for a
            // new screen, even if it is the same object, and resets what has to start afresh.
            watch->screen = {};
            return;
        }
        if (screen != watch->screen) {
            watch->screen = screen;
            // With these values cleared, the checks further down in this same frame find a
            // difference and show the selected map, the tokens and the marker for the new opening.
            // The bubble starts as hidden, so one that is hidden at opening adds no line.
            watch->shown = nullptr;
            watch->bubble = false;
            watch->tokens.clear();
            watch->marker.clear();
            std::string listed;
            for (const IslandModel* model : screen->Islands()) {
                listed += (listed.empty() ? "" : ", ") + model->LevelName();
            }
            frontEnd.Show("Fast travel", "the map lists " + (listed.empty() ? "no island" : listed)
                                             + "; the hero is at " + screen->PlayerPoint() + ".");
            for (const Engine::Ref<IslandSelectionView>& card : screen->Cards()) {
                const IslandModel* model = card ? card->Model() : nullptr;
                // The flag is asked for only on a card that has a model, and it is shown only if
                // its object is switched on and its data is set.
                const Engine::Ref<Flag> flag = model != nullptr ? card->CardFlag() : nullptr;
                if (flag && flag->SceneObject()->ActiveSelf() && flag->FlagData()) {
                    frontEnd.Show("Fast travel", "the card of " + model->LevelName()
                                                     + " shows the flag "
                                                     + flag->FlagData()->ToString() + ".");
                }
                if (model != nullptr && model->IsEventIsland()) {
                    // An event island's card is reported with or without its icon. The flag guards
                    // the icon accesses below, which run only when the icon exists and is switched
                    // on.
                    const bool icon =
                        card->EventIcon() && card->EventIcon()->SceneObject()->ActiveSelf();
                    frontEnd.Show(
                        "Fast travel",
                        "the card of " + model->LevelName() + " shows the event "
                            + model->ConnectedGameEvent() + " as \"" + model->IslandName() + "\""
                            + (icon ? ", with its icon " + SpriteName(card->EventIcon().Get())
                                          + (card->EventIcon()->PreserveAspect()
                                                 ? ", its proportions kept."
                                                 : ".")
                                    : "."));
                }
            }
        }
        // The counter's text is compared, not a number, so a line follows what the player can
        // read. The first text after an opening is shown as well, since the remembered one was
        // cleared.
        if (const PortalTokenCountView* counter = screen->Counter();
            counter && counter->CountText() != watch->tokens) {
            watch->tokens = counter->CountText();
            frontEnd.Show("Fast travel", "portal tokens " + watch->tokens + ".");
        }
        // Runs when the selection moves to another map, and once after each opening. The frame
        // colours, resource marks and quest marks are therefore described as they stand at that
        // moment and are not followed afterwards.
        if (const TeleportScreenMap* map = screen->SelectedMap(); map && map != watch->shown) {
            watch->shown = map;
            frontEnd.Show("Fast travel", "the map of " + map->Level() + " shows.");
            frontEnd.Show("Fast travel", "around it "
                                             + ShadeColorsText(screen->SidesFrameBorders(),
                                                               screen->ShadeBackground().Get())
                                             + ".");
            if (!map->ResourceIndicators().empty()) {
                frontEnd.Show("Fast travel", IndicatorsText(*map));
            }
            // An empty text means there are no quest marks to tell of, and the line is left out.
            if (const std::string marks = QuestMarksText(*map); !marks.empty()) {
                frontEnd.Show("Fast travel", "on the map of " + map->Level() + " " + marks + ".");
            }
        }
        // Checked each frame and apart from the selection, because the layers can reach full alpha
        // after the map was first shown. If the resources come in before the teleports, there are
        // two lines: "resources", then "resources and teleports".
        if (const TeleportScreenMap* map = screen->SelectedMap()) {
            if (const std::string layers = LayersInText(*map); layers != watch->layers) {
                watch->layers = layers;
                // Layers that are no longer fully in are remembered without a line, so their
                // return is shown again.
                if (!layers.empty()) {
                    frontEnd.Show("Fast travel",
                                  "the map of " + map->Level() + " shows its " + layers + ".");
                }
            }
        }
        if (const FastTravelPlayerView* marker = screen->PlayerView()) {
            // Where the marker sits on the panel that carries it.
            const std::string text =
                marker->IsShown() ? "shows at " + TenthsPlace(marker->Transform().LocalPosition())
                                        + " on the map of " + MarkerPanelLevel(*marker)
                                  : std::string("is hidden");
            if (text != watch->marker) {
                watch->marker = text;
                frontEnd.Show("Fast travel", "the hero's marker " + text + ".");
            }
        }
        const EnterTeleportView* view = screen->EnterView();
        // A missing view counts as a hidden bubble. The price is read when the bubble appears; a
        // price that changes while it stays open gives no line.
        const bool bubble = view && view->IsShown();
        if (bubble != watch->bubble) {
            watch->bubble = bubble;
            frontEnd.Show("Fast travel", bubble ? "the bubble asks " + view->PriceText() + "."
                                                : std::string("the bubble hides."));
        }
    });
}

}  // namespace Game
