#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/format.h"
#include "save/game_save_data.h"
#include "save/offer_records.h"

namespace Game {

// A prediction as the player's store would reflect it: shown the frame after it ends, once the
// game has turned it into a tier and an offer.
void WatchPayerPrediction(FrontEnd& frontEnd) {
    using Loomwork::PayerPrediction::PayerPredictionResult;
    using Loomwork::PayerPrediction::PayerPredictionService;
    auto pending = std::make_shared<std::optional<PayerPredictionResult>>();
    frontEnd.Keep(PayerPredictionService::Instance().PredictionCompleted().Subscribe(
        [pending](const PayerPredictionResult& result, const std::any&) { *pending = result; }));
    frontEnd.EachFrame([&frontEnd, pending] {
        if (!*pending) {
            return;
        }
        const PayerPredictionResult result = **pending;
        pending->reset();
        const int tier = PayerPredictionService::Instance().UserTier();
        frontEnd.Show("Payer prediction",
                      result.Success
                          ? Runtime::Format("probability {0}, tier {1}.", result.Probability, tier)
                          : Runtime::Format("failed ({0}), tier {1}.", result.Error, tier));
        const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
        if (!save) {
            return;
        }
        const NoAdsOfferData& offer = save->NoAdsOffer();
        if (offer.LastOfferId() && offer.LastOfferTimeLimit()) {
            frontEnd.Show("Payer prediction",
                          Runtime::Format("the no-ads offer {0} is on until {1}{2}.",
                                          *offer.LastOfferId(),
                                          offer.LastOfferTimeLimit()->ToString("o"),
                                          offer.ShowAfterPrediction ? ", shown" : ""));
        }
    });
}

}  // namespace Game
