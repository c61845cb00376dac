/*
 * Answers the session's payer-prediction questions: the prediction service says whether it is
 * enabled, the game settings give the dry-run and no-ads flags, and a helper judges the mission.
 * Nothing is stored here, so each call asks its source again.
 */
#include "bootstrap/island_analytics_services.h"
#include "game/liveops/payer_prediction_helper.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "settings/game_settings.h"
#include "settings/payer_prediction_settings.h"

namespace Game {

bool IslandSessionOfferServices::IsPayerPredictionEnabled() const {
    return Loomwork::PayerPrediction::PayerPredictionService::Instance().IsEnabled();
}

bool IslandSessionOfferServices::IsPayerPredictionDryRun() const {
    return GameSettings::Get().PayerPrediction().IsDryRun();
}

bool IslandSessionOfferServices::ShowNoAdsOfferAfterPrediction() const {
    return GameSettings::Get().PayerPrediction().ShowNoAdsOfferAfterPrediction();
}

bool IslandSessionOfferServices::ShouldShowNoAdsOfferOnMission(const std::string& missionId) const {
    return PayerPredictionHelper::ShouldShowNoAdsOfferOnMission(missionId);
}

}  // namespace Game
