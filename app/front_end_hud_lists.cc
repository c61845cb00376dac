/*
 * Reports the island counters list and the markers at the screen's edge. The list's visibility is
 * polled each frame, while marker updates and row changes arrive as events. The two watches
 * compare with what they last saw and print only differences; the row handler keeps no memory and
 * prints on each event that finds the list visible.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "game/play/game_hud_manager.h"
#include "hud/island/level_counters_scroll_adapter.h"
#include "hud/island/markers_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// "Money 171, Wood 3", or "empty".
std::string CounterRows(const LevelCountersScrollAdapter& counters) {
    std::string rows;
    for (const auto& pair : counters.Data()) {
        rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(pair->Type()) + " "
                + std::to_string(pair->Value());
    }
    return rows.empty() ? "empty" : rows;
}

// The island counters list as a player sees it come and go on the game HUD.
class LevelCountersWatch {
public:
    explicit LevelCountersWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Once built, the list as it hides and shows again (its rows print as they change).
    void Look() {
        // The list is looked up anew each frame and no reference to it is kept, so the HUD may be
        // missing or replaced between two frames. A list that is not built yet leaves the
        // remembered visibility as it was.
        const Engine::Ref<LevelCountersScrollAdapter> counters = Find();
        if (!counters || !counters->IsInitialized()) {
            return;
        }
        const bool shown = counters->SceneObject()->ActiveInHierarchy();
        if (shown == _shown) {
            return;
        }
        _shown = shown;
        _frontEnd.Show("HUD",
                       shown ? "the island counters list shows: " + CounterRows(*counters) + "."
                             : std::string("the island counters list is hidden."));
    }

private:
    static Engine::Ref<LevelCountersScrollAdapter> Find() {
        const auto hud = GameHudManager::Instance();
        if (!hud) {
            return {};
        }
        // Inactive objects have to be included in the search, or a hidden list would not be found
        // and its hiding would go unreported.
        const auto found =
            hud->SceneObject()->GetComponentsInChildren<LevelCountersScrollAdapter>(true);
        return found.empty() ? Engine::Ref<LevelCountersScrollAdapter>() : found.front();
    }

    FrontEnd& _frontEnd;
    // Shown since it was built, until seen otherwise.
    bool _shown = true;
};

// The markers screen's arrows as each shows at the screen's edge, where it shows, and hides.
class MarkersWatch {
public:
    explicit MarkersWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look(const MarkersScreen& screen) {
        // The stored address only tells one screen from another and is never read through. A
        // different screen starts with no known markers, so those it already shows are printed.
        if (&screen != _screen) {
            _screen = &screen;
            _shown.clear();
        }
        const auto& markers = screen.Markers();
        // Growing keeps what is known of the earlier markers and adds the new ones as hidden, so a
        // new marker prints only if it shows.
        _shown.resize(markers.size(), false);
        for (std::size_t index = 0; index < markers.size(); ++index) {
            const bool shown = markers[index]->SceneObject()->ActiveSelf();
            if (shown == _shown[index]) {
                continue;
            }
            _shown[index] = shown;
            std::string text = "marker " + std::to_string(index + 1);
            if (shown && markers[index]->RectTransform()) {
                // The position is read only at the moment a marker turns visible; one that moves
                // while it shows prints nothing more. Coordinates are rounded to the nearest whole
                // number, so 12.6 reads as 13.
                const Engine::Vector2 at = markers[index]->RectTransform()->AnchoredPosition();
                text += " shows at (" + std::to_string(std::lround(at.x)) + ", "
                        + std::to_string(std::lround(at.y)) + ").";
            } else {
                text += shown ? " shows." : " hides.";
            }
            _frontEnd.Show("Markers", text);
        }
    }

private:
    FrontEnd& _frontEnd;
    const MarkersScreen* _screen = nullptr;
    std::vector<bool> _shown;
};

}  // namespace

void WatchHudLists(FrontEnd& frontEnd) {
    frontEnd.EachFrame(
        [counters = std::make_shared<LevelCountersWatch>(frontEnd)] { counters->Look(); });
    frontEnd.Keep(MarkersScreen::MarkersUpdated().Subscribe(
        [markers = std::make_shared<MarkersWatch>(frontEnd)](const MarkersScreen& screen) {
            markers->Look(screen);
        }));
    // A row comes in at its place, or goes.
    frontEnd.Keep(LevelCountersScrollAdapter::RowsChanged().Subscribe(
        [&frontEnd](const LevelCountersScrollAdapter& counters) {
            // Changes to a hidden list are passed over here without loss, since the watch prints
            // the current rows when the list shows again.
            if (counters.SceneObject()->ActiveInHierarchy()) {
                frontEnd.Show("HUD", "the island counters: " + CounterRows(counters) + ".");
            }
        }));
}

}  // namespace Game
