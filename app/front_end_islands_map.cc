// The islands map as the player sees it once it is interactable: each island of the chart with
// its state (and where the ship is), the trip counters, the event characters' portraits with
// their countdowns, the background's repeats, the roads' points; the island info popup's flag,
// slots and button; the HUD's island name whenever it changes.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "meta_screens/islands_map/island_background_image.h"
#include "meta_screens/islands_map/island_character_slots.h"
#include "meta_screens/islands_map/island_info_screen.h"
#include "meta_screens/islands_map/island_map_road_constructor.h"
#include "meta_screens/islands_map/island_name.h"
#include "meta_screens/islands_map/islands_map_screen.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_indicator.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

namespace {

// What has been told so far, held in one shared object that both callbacks of WatchIslandsMap
// capture. The screens are compared by identity, so a screen is described once per appearance and
// not on each frame.
struct IslandsMapWatch {
    // Kept while the map exists but isn't interactable, so covering the map for a moment and
    // coming back doesn't tell it again.
    Engine::Ref<IslandsMapScreen> map;
    // Emptied as soon as the popup is not Active, so the same popup object opened again is told
    // again.
    Engine::Ref<IslandInfoScreen> info;
    std::string name;
};

// Joins the islands and the trip counters into one sentence, in the order the map holds them. The
// separator goes in front of an entry and only when the list already has text, so an empty list
// stays empty and can be replaced by "no island" or "none" at the end.
std::string MapText(const IslandsMapScreen& map) {
    std::string items;
    for (const Engine::Ref<MapIslandItem>& item : map.Items()) {
        items += (items.empty() ? "" : ", ") + item->SceneObject()->Name() + " "
                 + MapIslandStateName(item->CurrentState())
                 + (item.Get() == map.ShipItem() ? " (ship)" : "");
    }
    std::string counters;
    for (const Engine::Ref<ResourceIndicator>& counter : map.Counters()) {
        counters += (counters.empty() ? "" : ", ")
                    + std::string(Runtime::EnumName(counter->GetResourceType())) + " "
                    + std::to_string(counter->Count());
    }
    return "the chart shows " + (items.empty() ? "no island" : items)
           + "; trip counters: " + (counters.empty() ? "none" : counters) + ".";
}

// A road's points and how many of them are drawn.
std::string RoadText(const IslandMapRoadConstructor& road) {
    // A null point and one with alpha 0 both count as not drawn, while the total comes from
    // PointCount. With 12 points of which 5 have some alpha, the text says "12 points, 5 drawn".
    int drawn = 0;
    for (const auto& point : road.RoadPoints()) {
        drawn += point && point->Color().a > 0 ? 1 : 0;
    }
    return "the road " + road.SceneObject()->Name() + " has " + std::to_string(road.PointCount())
           + " points, " + std::to_string(drawn) + " drawn.";
}

// How often the background's picture repeats up the chart, read from its drawn mesh.
std::string BackgroundText(const IslandBackgroundImage& background) {
    // A texture coordinate of 1 is one full picture, so the largest vertical coordinate is the
    // number of repeats: a mesh running from 0 to 3.5 reads as "3.5". An empty mesh leaves 0 and
    // reads as "0.0".
    float repeats = 0;
    for (const Engine::UI::UIVertex& vertex : background.Mesh().vertices) {
        repeats = std::max(repeats, vertex.uv0.y);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(repeats));
    return std::string("the background repeats its picture ") + text + " times up the chart.";
}

// The event characters' portraits shown on the chart, each with its island, picture and the
// countdown beside it.
std::string CharactersText(const IslandsMapScreen& map) {
    std::string shown;
    for (const Engine::Ref<MapIslandItem>& item : map.Items()) {
        // Islands without character slots add nothing to the list.
        if (!item->CharactersSlots()) {
            continue;
        }
        for (const auto& indicator : item->CharactersSlots()->Indicators()) {
            if (!indicator || !indicator->IsCharacterShown()) {
                continue;
            }
            const auto& icon = indicator->CharacterIcon();
            // Stays empty when the portrait has no countdown with a text, and the entry then reads
            // "" left. If several countdowns have one, the last replaces the others.
            std::string timer;
            for (const auto& countdown :
                 indicator->SceneObject()->GetComponentsInChildren<MapIslandActiveEventTimer>()) {
                if (countdown->TimerView() && countdown->TimerView()->TimerText()) {
                    timer = countdown->TimerView()->TimerText()->Text();
                }
            }
            shown += (shown.empty() ? "" : ", ") + indicator->CharacterId() + " on "
                     + item->SceneObject()->Name() + " (portrait "
                     + (icon && icon->Sprite() ? icon->Sprite()->Name() : std::string("none"))
                     + ", \"" + timer + "\" left)";
        }
    }
    return "event characters shown: " + (shown.empty() ? std::string("none") : shown) + ".";
}

// Sums up the popup in one line. Open slots are listed by resource and locked ones are only
// counted, because the two forms are alternatives in the text.
std::string InfoText(const IslandInfoScreen& info) {
    int locked = 0;
    std::string slots;
    for (const Engine::Ref<IslandResourceItem>& slot : info.Slots()) {
        if (slot->CurrentState() == IslandResourceItem::State::Locked) {
            ++locked;
        } else {
            slots += (slots.empty() ? "" : " ") + std::string(Runtime::EnumName(slot->Resource()));
        }
    }
    // One locked slot is enough to drop the names: 2 locked and 3 open slots read as "2 locked".
    const std::string shown = locked > 0 ? std::to_string(locked) + " locked" : slots;
    // The size is cast to int before the subtraction, so the result is signed. With 5 slots and 3
    // in the first row the text shows "(3 + 2)".
    const int rest = static_cast<int>(info.Slots().size()) - info.FirstRowCount();
    std::string button = "the go button";
    // The price is told only if its button is shown and a price is set; otherwise the text stays
    // with the go button.
    if (info.IsPriceButtonShown() && info.Price()) {
        button = "the price " + std::string(Runtime::EnumName(info.Price()->Type())) + " "
                 + std::to_string(info.Price()->Count());
    }
    return std::string(info.IsUnknownFlagShown() ? "an unknown flag" : "the island's flag")
           + "; slots: " + (shown.empty() ? "none" : shown) + " ("
           + std::to_string(info.FirstRowCount()) + " + " + std::to_string(rest) + "); " + button
           + ".";
}

}  // namespace

// Sets up two independent sources: the island name arrives by event, the screens are looked up on
// each frame. Both callbacks hold frontEnd by reference, so it must outlive them.
void WatchIslandsMap(FrontEnd& frontEnd) {
    const auto watch = std::make_shared<IslandsMapWatch>();
    frontEnd.Keep(IslandName::Drawn().Subscribe(
        [&frontEnd, watch](const IslandName&, const std::string& text) {
            // A redraw with the same text is dropped. The stored name starts empty, so an empty
            // first text isn't told either.
            if (text != watch->name) {
                watch->name = text;
                frontEnd.Show("Island name", "\"" + text + "\".");
            }
        }));
    frontEnd.EachFrame([&frontEnd, watch] {
        const Engine::Ref<IslandsMapScreen> map =
            Loomwork::UI::UIScreenLayout::FindScreen<IslandsMapScreen>();
        // A map that exists but can't be used yet is left for a later frame, without forgetting
        // one already told. Only its disappearance clears the reference, which lets the next map
        // be told.
        if (!map || !map->IsInteractable()) {
            if (!map) {
                watch->map = {};
            }
        } else if (map != watch->map) {
            watch->map = map;
            frontEnd.Show("Islands map", MapText(*map));
            frontEnd.Show("Islands map", CharactersText(*map));
            for (const auto& background :
                 map->SceneObject()->GetComponentsInChildren<IslandBackgroundImage>()) {
                frontEnd.Show("Islands map", BackgroundText(*background));
            }
            for (const auto& road :
                 map->SceneObject()->GetComponentsInChildren<IslandMapRoadConstructor>()) {
                frontEnd.Show("Islands map", RoadText(*road));
            }
        }
        const Engine::Ref<IslandInfoScreen> info =
            Loomwork::UI::UIScreenLayout::FindScreen<IslandInfoScreen>();
        // Any state but Active counts as closed, so the popup is described once it is Active and
        // not while it is in another state.
        if (!info || info->State() != Loomwork::UI::ScreenState::Active) {
            watch->info = {};
        } else if (info != watch->info) {
            watch->info = info;
            frontEnd.Show("Island info", InfoText(*info));
        }
    });
}

}  // namespace Game
