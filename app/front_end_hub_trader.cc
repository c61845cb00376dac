/*
 * Prints the trader's cards and the player's price counters as one line, whenever that line
 * differs from the one of the frame before. Each frame the watch looks up the store screen, builds
 * the whole line anew and compares it with the line it kept, so the text itself serves as the
 * change detector. While the screen is away the line is empty, which is remembered but not
 * printed.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/raid_hub/spheres_store_screen.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "resources/resource_price.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

constexpr const char* kHubTraderTopic = "Hub trader";

// "GlyphCommon x1 for Money 20, 1/3": one card as the player reads it.
std::string HubTraderCard(const HubStoreItem& card) {
    const auto& products = GameSettings::Get().ArenaHubStoreData();
    const int idx = card.ProductIndex();
    // The range is tested before the lookup, so a card whose index has no entry in the store data
    // reads as "nothing" instead of reaching outside the table.
    if (idx < 0 || static_cast<std::size_t>(idx) >= products.size()) {
        return "nothing";
    }
    const auto& product = products[static_cast<std::size_t>(idx)];
    std::string text = std::string(Runtime::EnumName(product.ResourceType())) + " x"
                       + std::to_string(product.ResourceAmount()) + " for "
                       + std::string(Runtime::EnumName(card.PriceType())) + " "
                       + std::to_string(card.PriceAmount());
    const std::string limit = card.LimitText();
    if (!limit.empty()) {
        text += ", " + limit;
    }
    return text;
}

// The trader's cards and price counters whenever one of them changes.
class HubTraderWatch {
public:
    explicit HubTraderWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<SpheresStoreScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<SpheresStoreScreen>();
        std::string state;
        // Without an active screen and its items the state stays empty, which below means that
        // there is no trader to report.
        if (screen && screen->IsActive() && screen->Items()) {
            for (int index = 0; index < screen->Items()->Count(); ++index) {
                state += (state.empty() ? "" : "; ") + HubTraderCard(*(*screen->Items())[index]);
            }
            std::string counters;
            if (screen->Counters()) {
                for (int index = 0; index < screen->Counters()->Count(); ++index) {
                    const ResourceCounter& counter = *(*screen->Counters())[index];
                    counters += (counters.empty() ? "" : ", ")
                                + std::string(Runtime::EnumName(counter.GetResourceType())) + " "
                                + std::to_string(counter.Count());
                }
            }
            // A trader with no cards and no counters still gives "nothing; the player holds
            // nothing.", so it cannot be mistaken for the empty state of a closed screen.
            state = (state.empty() ? "nothing" : state) + "; the player holds "
                    + (counters.empty() ? "nothing" : counters) + ".";
        }
        if (!state.empty() && state != _state) {
            _frontEnd.Show(kHubTraderTopic, state);
        }
        // Stored even when empty: forgetting the line as the screen goes is what lets the same
        // cards print again at the next opening.
        _state = state;
    }

private:
    const FrontEnd& _frontEnd;
    std::string _state;
};

}  // namespace

void WatchHubTrader(FrontEnd& frontEnd) {
    auto watch = std::make_shared<HubTraderWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
