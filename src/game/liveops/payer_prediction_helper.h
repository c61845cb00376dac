#pragma once

// The game's side of payer prediction: the service's configuration (the publisher SDK's
// predictor, switched on by the settings' platforms), a prediction whenever a story mission of
// the main island reaches a new prediction step, the tier each prediction gives in the player
// save (a new prediction may only lower an existing tier, and one that does not lower it
// downgrades it by one), the tier's no-ads offer made active for the settings' lifetime unless in
// dry run, and the analytics of every step. Handlers attached to the missions manager log their
// failures: a broken trigger list skips the prediction, never the story.

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "liveops/predictions/payer_prediction_service.h"
#include "save/game_save_services.h"

namespace Game {

class Mission;

// The user data of a prediction request, as analytics receives it.
struct PayerPredictionTrackingPayload {
    std::string Mission;
    int PredictionStep = 0;
    std::string ActionSource;
    ActionInitiator Initiator = ActionInitiator::Undefined;
    bool DryRun = false;

    // {"Mission", "PredictionStep", "ActionSource", "ActionInitiator" (a number), "DryRun"}.
    std::string ToJson() const;
};

class PayerPredictionHelper {
public:
    PayerPredictionHelper() = delete;

    static void Configure(Loomwork::PayerPrediction::PayerPredictionServiceConfig& config);
    // Subscribes an enabled service's handlers to the story's missions manager again: a game
    // restart drops its subscribers, so the game calls this at each start.
    static void WatchMissions();

    static std::shared_ptr<Loomwork::PayerPrediction::IPayerPredictor> CreatePredictor();

    // The service's resolver: the default tier in dry run or while the save has none, else the
    // save's tier.
    static std::optional<int>
    ResolveUserTier(const Loomwork::PayerPrediction::IPayerPredictionData& data);

    // A payload's JSON, a text as it is, else the save's current mission tracking id.
    static std::string GetTrackingPayload(const std::any& userData);

    // The settings' offer missions, numbers into the main island's mission list.
    static bool ShouldShowNoAdsOfferOnMission(const std::string& missionId);

    static void OnMissionComplete(Mission& mission);
    static void OnMissionStarted(Mission& mission);
    static void OnPredictionStarted(const std::any& userData);
    static void
    OnPredictionCompleted(const Loomwork::PayerPrediction::PayerPredictionResult& result,
                          const std::any& userData);
    static void OnUserTierChanged();

    // Replaces the predictor of the next Configure (tests); none puts back the SDK's.
    static void SetPredictorFactory(
        std::function<std::shared_ptr<Loomwork::PayerPrediction::IPayerPredictor>()> make);
};

}  // namespace Game
