/*
 * Puts the no-ads screen in front of an interstitial and passes its outcome on as Show or Skip,
 * keeping no state of its own: the settings hold the rules and the core save area holds the count.
 */
#include "store/no_ads/no_ads_screen_impressions_handler.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/no_ads_screen_settings.h"
#include "store/no_ads/no_ads_screen.h"

namespace Game {

void NoAdsScreenImpressionsHandler::HandleInterstitialImpression(
    std::shared_ptr<Loomwork::IAdsImpressionHandlerContext> context) {
    using Loomwork::AdsImpressionHandlerResult;
    const GameSettings& settings = GameSettings::Get();
    const NoAdsScreenSettings& screen = settings.NoAdsScreenSettings();
    const auto core = CurrentSaveArea<CoreSaveArea>();
    // A negative limit means no limit, while 0 blocks the very first offer because 0 >= 0 holds.
    if (!screen.Enabled() || !core
        || (screen.ImpressionsLimit() >= 0
            && core->NoAdsOfferImpressions() >= screen.ImpressionsLimit())) {
        context->SetResult(AdsImpressionHandlerResult::Show);
        return;
    }
    // Saturates: a hostile save's count stays at the top instead of wrapping.
    if (core->NoAdsOfferImpressions() < std::numeric_limits<std::int32_t>::max()) {
        // Counted before the screen opens, so an offer that is turned down uses up the limit too.
        core->SetNoAdsOfferImpressions(core->NoAdsOfferImpressions() + 1);
    }
    NoAdsScreen::Show(NoAdsScreen::Parameters{.ShowNoAds = screen.ShowNoAds(),
                                              .Duration = screen.Duration(),
                                              .IapProductId = settings.GetDefaultNoAdsProductID()},
                      [context = std::move(context)](const NoAdsScreen::Result& result) {
                          // The callback owns the context, which keeps it alive until the screen
                          // closes and the answer is due.
                          context->SetResult(result.OfferAccepted
                                                 ? AdsImpressionHandlerResult::Skip
                                                 : AdsImpressionHandlerResult::Show);
                      });
}

}  // namespace Game
