/*
 * Reports the two no-ads screens as per-frame looks. Each look finds its screen by type, compares
 * it with the reference kept in its own closure and prints through the front end when a screen
 * appears; the first also tells the end of the countdown, the second the close. A newly found
 * screen is read only once it is Active. The closures are mutable because the remembered state
 * lives in them, and the two share nothing but the front end.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/scene_object.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit.h"
#include "store/no_ads/no_ads_screen.h"
#include "store/no_ads/store_no_ads_pack_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// The screen before an interstitial as it opens (what it sells, how long it counts down) and
// the end of its countdown.
void WatchNoAdsScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, seen = Engine::Ref<NoAdsScreen>(), ended = false]() mutable {
        Engine::Ref<NoAdsScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<NoAdsScreen>();
        // Its parameters are known once it stands open.
        if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
            // Leaves seen as it was, so the same screen is tried again next frame until it is
            // Active.
            return;
        }
        // A null screen differs from the last one too, so a close resets both seen and ended and
        // the next opening starts afresh.
        if (screen != seen) {
            seen = screen;
            ended = false;
            if (!screen) {
                return;
            }
            const NoAdsScreen::Parameters& params = screen->Params();
            std::string offer = "nothing";
            if (params.HasIapProductId()) {
                const auto product = Sdk::InAppStore::FindProduct(params.IapProductId);
                // A product the store does not find leaves the bare id, without a price.
                offer = params.IapProductId + (product ? " for " + product->PriceText : "");
            }
            char countdown[32] = "no countdown";
            // NaN, infinite, zero and negative durations keep "no countdown"; 2.5 reads "a
            // countdown of 2.5 s" and 5 reads "a countdown of 5 s".
            if (std::isfinite(params.Duration) && params.Duration > 0) {
                std::snprintf(countdown, sizeof countdown, "a countdown of %g s", params.Duration);
            }
            frontEnd.Show("No-ads screen", "before the interstitial it offers " + offer + " with "
                                               + countdown + ".");
        }
        // Not an else branch: a countdown already over when the screen is first told is reported
        // in the same frame. The ended flag keeps it to one line per screen.
        if (screen && !ended && screen->CountdownEnded()) {
            ended = true;
            frontEnd.Show("No-ads screen", "the countdown ended; the interstitial plays.");
        }
    });
}

// The store's no-ads pack as it stands open (its scene, where it was opened from, the product and
// its prices, the extra rewards) and, as it goes, whether the ads went with it.
void WatchStoreNoAdsPackScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame(
        [&frontEnd, seen = Engine::Ref<StoreNoAdsPackScreen>(), open = false]() mutable {
            Engine::Ref<StoreNoAdsPackScreen> screen =
                Loomwork::UI::UIScreenLayout::FindScreen<StoreNoAdsPackScreen>();
            // Stands before the close check, so when another screen replaces the open one, the old
            // one's close is told only once the new one is Active.
            if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
                return;
            }
            // Covers both no screen and a different one. Premium is read at this moment, so it
            // must be set by the time the screen goes for the line to say bought.
            if (open && screen != seen) {
                open = false;
                frontEnd.Show("No-ads pack", QuillKitInternal::QuillKit::isPremium()
                                                 ? "it closed bought; the ads are off."
                                                 : "it closed; the ads stay on.");
            }
            if (!screen || screen == seen) {
                return;
            }
            seen = screen;
            open = true;
            std::string offer = screen->ProductId().empty() ? "nothing" : screen->ProductId();
            if (!screen->Price().empty()) {
                offer += " for " + screen->Price();
            }
            if (!screen->OldPrice().empty()) {
                offer += " instead of " + screen->OldPrice();
            }
            if (!screen->Sale().empty()) {
                offer += " (" + screen->Sale() + " off)";
            }
            std::string rewards;
            for (const std::string& line : screen->RewardLines()) {
                // The first line brings " with " and later ones a comma: A and B give " with A,
                // B", and no lines add nothing.
                rewards += (rewards.empty() ? " with " : ", ") + line;
            }
            frontEnd.Show("No-ads pack", std::string(screen->SceneObject()->Name()) + " from "
                                             + screen->Params().ActionSource + " offers " + offer
                                             + rewards + ".");
        });
}

}  // namespace Game
