#include <cmath>
#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/sdk/in_app_store.h"
#include "store/no_ads/no_ads_screen.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// The screen before an interstitial as it opens (what it sells, how long it counts down) and
// the end of its countdown.
void WatchNoAdsScreen(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, seen = Engine::Ref<NoAdsScreen>(), ended = false]() mutable {
        Engine::Ref<NoAdsScreen> screen = Loomwork::UI::UIScreenLayout::FindScreen<NoAdsScreen>();
        // Its parameters are known once it stands open.
        if (screen && screen != seen && screen->State() != Loomwork::UI::ScreenState::Active) {
            return;
        }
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
                offer = params.IapProductId + (product ? " for " + product->PriceText : "");
            }
            char countdown[32] = "no countdown";
            if (std::isfinite(params.Duration) && params.Duration > 0) {
                std::snprintf(countdown, sizeof countdown, "a countdown of %g s", params.Duration);
            }
            frontEnd.Show("No-ads screen", "before the interstitial it offers " + offer + " with "
                                               + countdown + ".");
        }
        if (screen && !ended && screen->CountdownEnded()) {
            ended = true;
            frontEnd.Show("No-ads screen", "the countdown ended; the interstitial plays.");
        }
    });
}

}  // namespace Game
