/*
 * Default values are worked out from the settings and the prediction service on each call, while
 * the active offer lives in the current save's OffersArea. The SetActiveOffer overloads chain from
 * an id, through a duration, to a deadline, and only the deadline form writes. Nothing is cached
 * here, so a default can differ between two calls once prediction starts or the tier changes.
 */
#include "store/helpers/no_ads_offer_helper.h"

#include <memory>

#include "liveops/predictions/payer_prediction_service.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/no_ads_settings.h"
#include "settings/payer_prediction_settings.h"

namespace Game {

namespace {

bool PredictionRuns() {
    return Loomwork::PayerPrediction::PayerPredictionService::Instance().IsEnabled();
}

}  // namespace

std::string NoAdsOfferHelper::GetDefaultOfferId() {
    if (PredictionRuns()) {
        const std::optional<std::string> predicted =
            GameSettings::Get().PayerPrediction().GetNoAdsOfferId(
                Loomwork::PayerPrediction::PayerPredictionService::Instance().UserTier());
        // A missing id and an empty one both fall through to the settings.
        if (predicted && !predicted->empty()) {
            return *predicted;
        }
    }
    return GameSettings::Get().NoAdsSettings().DefaultNoAdsOfferId();
}

// The lifetime depends on whether prediction runs, not on where the id came from: a tier with an
// empty offer gets the settings' id but still the prediction lifetime.
Runtime::TimeSpan NoAdsOfferHelper::GetDefaultOfferDuration() {
    if (PredictionRuns()) {
        return GameSettings::Get().PayerPrediction().NoAdsOfferLifetime();
    }
    return Runtime::TimeSpan::FromSeconds(
        GameSettings::Get().NoAdsSettings().NoAdsBundleLifetime());
}

std::string NoAdsOfferHelper::GetActiveOfferIdOrDefault() {
    std::optional<std::string> offerId;
    std::optional<Runtime::DateTime> timeLimit;
    // The id is dereferenced only after a true result, which promises that one is present.
    return TryGetActiveOffer(offerId, timeLimit) ? *offerId : GetDefaultOfferId();
}

bool NoAdsOfferHelper::TryGetActiveOffer(std::optional<std::string>& offerId,
                                         std::optional<Runtime::DateTime>& timeLimit) {
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    // Without a save the call stops before the outputs, which keep whatever the caller had in
    // them.
    return save && save->GetActiveNoAdsOffer(offerId, timeLimit);
}

void NoAdsOfferHelper::SetActiveOffer(const std::string& offerId, Runtime::DateTime timeLimit) {
    // Without a current save the offer is dropped and the caller gets no signal.
    if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
        save->NoAdsOffer().SetActiveOffer(offerId, timeLimit);
    }
}

void NoAdsOfferHelper::SetActiveOffer(const std::string& offerId, Runtime::TimeSpan duration) {
    SetActiveOffer(offerId, GameSaveServices::Current().DeviceUtcNow() + duration);
}

void NoAdsOfferHelper::SetActiveOffer(const std::string& offerId) {
    SetActiveOffer(offerId, GetDefaultOfferDuration());
}

void NoAdsOfferHelper::RemoveActiveOffer() {
    if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
        save->NoAdsOffer().RemoveActiveOffer();
    }
}

}  // namespace Game
