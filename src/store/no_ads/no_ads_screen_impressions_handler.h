#pragma once

// Sees every interstitial before it plays: while the no-ads screen is on and under its limit
// over the save, it opens the screen first; a taken offer drops the interstitial, anything else
// lets it play.

#include <memory>

#include "publisher/ads_service.h"

namespace Game {

class NoAdsScreenImpressionsHandler final : public Loomwork::IInterstitialImpressionsHandler {
public:
    void HandleInterstitialImpression(
        std::shared_ptr<Loomwork::IAdsImpressionHandlerContext> context) override;
};

}  // namespace Game
