/*
 * Describes the open raid stall in one line and shows that line when it differs from the one
 * before. Each frame the heal stall is tried first and the orb-shard stall second; the same
 * template reads either screen's free, small and big tiles. A closed stall gives an empty line,
 * which is remembered but not shown.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/raid_shop_screens.h"
#include "hud/buy_something_control.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kRaidShopTopic = "Raid shop";

// "x25 (05:59 left)", "x125 (unavailable)": one tile as the player sees it.
std::string RaidShopTile(const Engine::Ref<BuySomethingControl>& tile) {
    if (!tile) {
        return "none";
    }
    std::string text = tile->QuantityText();
    const std::string timer = tile->TimerText();
    // Tiles without a countdown return an empty timer text and get no brackets.
    if (!timer.empty()) {
        text += " (" + timer + " left)";
    }
    const auto group = tile->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    // Availability is read from the tile's canvas group; a tile without one counts as available.
    if (group && !group->Interactable()) {
        text += " (unavailable)";
    }
    return text;
}

template <class TScreen>
std::string RaidShopState(const char* name) {
    const Engine::Ref<TScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
    // An empty result means closed; an open stall can't give one, since its name comes first.
    if (!screen || !screen->IsActive()) {
        return {};
    }
    return std::string(name) + ": free " + RaidShopTile(screen->Rewarded()) + ", small pack "
           + RaidShopTile(screen->SmallPack()) + ", big pack " + RaidShopTile(screen->BigPack())
           + ".";
}

// The raid hub's stalls, whenever a tile's quantity, countdown or availability changes.
class RaidShopsWatch {
public:
    explicit RaidShopsWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        std::string state = RaidShopState<RaidHealShopScreen>("the heal stall");
        // If both stalls were active, the heal stall alone would be told.
        if (state.empty()) {
            state = RaidShopState<RaidOrbsShardsShopScreen>("the orb-shard stall");
        }
        // Countdowns tick each second; only a new minute is news.
        const std::string shown = state;
        if (!shown.empty() && shown != _state) {
            _frontEnd.Show(kRaidShopTopic, shown);
        }
        // Storing the empty line on closing makes a reopened stall tell its tiles again.
        _state = shown;
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

void WatchRaidShops(FrontEnd& frontEnd) {
    auto watch = std::make_shared<RaidShopsWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
