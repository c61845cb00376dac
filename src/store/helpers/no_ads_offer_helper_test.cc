/*
 * Checks the helper against settings given as JSON, a recording save provider and a device clock
 * that the test moves by hand. The first test covers the defaults with prediction off and then on;
 * the second follows one saved offer through expiry, renewal and removal. Prediction stays off
 * until Predict is called, so the second test sees the settings' values throughout.
 */
#include "store/helpers/no_ads_offer_helper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Two tiers, the second without an offer of its own; a prediction lifetime of an hour, a default
// no-ads bundle lifetime of ten minutes.
const std::string kSettings = R"({
    "_iapSettings": {"_noAdsSettings": {"_defaultNoAdsOfferId": "noads", "_noAdsBundleLifetime": 600}},
    "_payerPredictionSettings": {"_offerLifetime": 3600, "_defaultUserTier": 0,
        "_tiers": [{"_offerId": "noads_tier0"}, {"_offerId": ""}, {"_offerId": "noads_tier2"}]}})";

// As a base class, ScopedProcessReset is constructed before the fixture's members and destroyed
// after them, so it spans everything the constructor installs.
class NoAdsOfferHelperTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    NoAdsOfferHelperTest() {
        Testing::InstallSettings(kSettings);
        Game::Testing::InstallSaveProvider(_provider);
        GameSaveServices::SetCurrent(services);
    }

    // Payer prediction runs, its tier overridden with `tier`.
    static void Predict(int tier) {
        using namespace Loomwork::PayerPrediction;
        PayerPredictionService& service = PayerPredictionService::Instance();
        // Configuration and start happen on the first call of a test; later calls only move the
        // override, which lets the case loop call this repeatedly.
        if (!service.IsEnabled()) {
            PayerPredictionServiceConfig config;
            config.Predictor = std::make_shared<TestPayerPredictor>();
            // The resolver answers 0 for any data, so a result for another tier can come only from
            // the override.
            config.Resolver = [](const IPayerPredictionData&) {
                return std::optional<int>(0);
            };
            service.Configure(config);
            service.Run();
        }
        service.SetUserTierOverride(tier);
    }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> services =
        std::make_shared<Testing::RecordingServices>();
};

TEST_F(NoAdsOfferHelperTest, TheDefaultOfferFollowsThePredictedTierOrTheSettings) {
    // These checks must precede the first Predict, because nothing in the test stops the service
    // again.
    EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferId(), "noads");  // no prediction
    EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferDuration(), Runtime::TimeSpan::FromSeconds(600));

    struct Case {
        int tier;
        std::string offerId;
    };

    const std::vector<Case> cases = {
        {2, "noads_tier2"},
        {7, "noads_tier2"},   // past the last record: the last
        {-1, "noads_tier0"},  // no tier: the default tier
        {1, "noads"},         // the tier's offer is empty: the settings' default
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tier);
        Predict(each.tier);
        EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferId(), each.offerId);
        // Holds for tier 1 as well: its id comes from the settings, its lifetime does not.
        EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferDuration(),
                  Runtime::TimeSpan::FromSeconds(3600));
    }
}

TEST_F(NoAdsOfferHelperTest, AnActiveOfferLastsUntilItsDeadlineOnTheDeviceClock) {
    std::optional<std::string> offerId;
    std::optional<Runtime::DateTime> timeLimit;
    // A duration of 0 ends at once, and the saved offer is cleared.
    NoAdsOfferHelper::SetActiveOffer("noads_sale", Runtime::TimeSpan::FromSeconds(0));
    EXPECT_FALSE(NoAdsOfferHelper::TryGetActiveOffer(offerId, timeLimit));
    // The read above did the clearing, so this check has to follow it.
    EXPECT_FALSE(CurrentSaveArea<OffersArea>()->NoAdsOffer().LastOfferId());

    NoAdsOfferHelper::SetActiveOffer("noads_sale");
    EXPECT_TRUE(NoAdsOfferHelper::TryGetActiveOffer(offerId, timeLimit));
    // 600 is the settings' bundle lifetime; with prediction running it would be 3600.
    EXPECT_EQ(timeLimit, services->deviceNow.AddSeconds(600));
    EXPECT_EQ(NoAdsOfferHelper::GetActiveOfferIdOrDefault(), "noads_sale");
    // Moves the clock exactly onto the deadline, which already counts as passed, so the next read
    // falls back to the default id.
    services->deviceNow = services->deviceNow.AddSeconds(600);
    EXPECT_EQ(NoAdsOfferHelper::GetActiveOfferIdOrDefault(), "noads");

    // The new deadline lies 600 seconds past the moved clock, so only the removal can explain the
    // false result below.
    NoAdsOfferHelper::SetActiveOffer("noads_sale");
    NoAdsOfferHelper::RemoveActiveOffer();
    EXPECT_FALSE(NoAdsOfferHelper::TryGetActiveOffer(offerId, timeLimit));
}

}  // namespace
}  // namespace Game
