// The island session's payer-prediction answers over the shipped settings and the service.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "bootstrap/island_analytics_services.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"
#include "settings/game_settings_loader.h"
#include "store/helpers/no_ads_offer_helper.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

TEST(IslandPayerPredictionAnswersTest, TheSessionAsksTheShippedSettingsAndTheService) {
    Engine::ScopedTestFolders folders;
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    GameSettingsLoader::RegisterBuiltInAsset();
    const IslandSessionOfferServices session;
    EXPECT_FALSE(session.IsPayerPredictionEnabled());  // no service configured yet

    using namespace Loomwork::PayerPrediction;
    PayerPredictionServiceConfig config;
    config.Predictor = std::make_shared<TestPayerPredictor>();
    config.Resolver = [](const IPayerPredictionData&) {
        return std::optional<int>(2);
    };
    PayerPredictionService::Instance().Configure(config);
    PayerPredictionService::Instance().Run();
    EXPECT_TRUE(session.IsPayerPredictionEnabled());
    EXPECT_FALSE(session.IsPayerPredictionDryRun());
    EXPECT_TRUE(session.ShowNoAdsOfferAfterPrediction());
    // The no-ads offer of the service's tier, for the tier's lifetime.
    EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferId(), "noads");
    EXPECT_EQ(NoAdsOfferHelper::GetDefaultOfferDuration(), Runtime::TimeSpan::FromSeconds(3600));
    // The sixth mission of the first island's list, and no other.
    EXPECT_TRUE(session.ShouldShowNoAdsOfferOnMission("Level_Unlock_Bridge"));
    EXPECT_FALSE(session.ShouldShowNoAdsOfferOnMission("Level_Sell_Wood"));
    Engine::ApplicationPaths::Reset();
}

}  // namespace
}  // namespace Game
