/*
 * Runs the game's offer-wall configuration and its analytics handlers on a test host, with
 * scripted SDK answers. Start builds the host and returns the service once it is ready; the tests
 * then step frames until their calls finish and compare the tracked events or the SDK's recorded
 * calls. Answers scripted before Start are the ones the service meets while starting.
 */
#include "game/liveops/tapjoy.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/tapjoy_test_host.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/i_tapjoy_client.h"
#include "publisher/offerwall/i_tapjoy_service.h"
#include "publisher/quill_kit_test_support.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::NativeEvent;
using QuillKitInternal::Testing::TrackedEvents;

class TapjoyTest : public ::testing::Test, protected Testing::TapjoyTestHost {};

TEST_F(TapjoyTest, TheServiceIsConfiguredFromTheSettingsAndTheBuildsKey) {
    Loomwork::Tapjoy::ITapjoyService& service = Start();
    EXPECT_EQ(configured.SdkKey, Tapjoy::GetSdkKey());
    EXPECT_TRUE(Sdk::Tapjoy::IsValidSdkKey(configured.SdkKey));
    // Start was given empty settings, so the enabled flag and the ten minutes below are the
    // settings' defaults.
    EXPECT_TRUE(configured.Enabled);
    EXPECT_EQ(configured.ManagedCurrencyAutoupdateInterval, Runtime::TimeSpan::FromMinutes(10));
    EXPECT_EQ(configured.Loggers.size(), 2U);
    // Addresses are compared: the service the game holds must be the container's own instance, not
    // a second one.
    EXPECT_EQ(&service, Halden::Ioc::GetService<Loomwork::Tapjoy::ITapjoyService>(
                            Halden::AppHost::Instance()->ServiceContainer())
                            .get());
}

TEST_F(TapjoyTest, BalanceChangesAfterTheFirstAndTheWallsEndReachAnalytics) {
    Sdk::Tapjoy::Scripted().balance = 25;
    Loomwork::Tapjoy::ITapjoyService& service = Start();
    // Start waits for readiness only. The first balance is awaited here, so that the changes below
    // count from 25.
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    EXPECT_TRUE(TrackedEvents("balance_changed").empty()) << "the first balance is no change";
    EXPECT_TRUE(Await(service.TrySpendManagedCurrencyAsync(25, std::nullopt))->IsSucceeded());
    // The balance moves on the SDK's side alone; the refresh finds 7 where the service knew 0,
    // which makes a change of +7.
    Sdk::Tapjoy::Scripted().balance = 7;
    EXPECT_TRUE(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->IsSucceeded());
    const std::vector<NativeEvent> changes = TrackedEvents("balance_changed");
    ASSERT_EQ(changes.size(), 2U);
    // param1 carries the new balance and param2 the change: 25 - 25 = 0, changed by -25.
    EXPECT_EQ(changes[0].param1, 0);
    EXPECT_EQ(changes[0].param2, -25);
    EXPECT_EQ(changes[1].param1, 7);
    EXPECT_EQ(changes[1].param2, 7);

    Sdk::Tapjoy::Scripted().requestFailure = "No fill";
    EXPECT_FALSE(Await(service.TryShowOfferwallAsync(TapjoyPlacement::MainOfferwall, std::nullopt))
                     ->IsSucceeded());
    // The request fails before a wall is shown, so there is no opening event, yet the end is still
    // reported, as an error with the result's text and the placement.
    EXPECT_TRUE(TrackedEvents("ofw_opened").empty());
    const std::vector<NativeEvent> errors = TrackedEvents("ofw_error");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].extra1, "No content. (ErrorCode = NoContent)");
    EXPECT_EQ(errors[0].extra2, "Offerwall_MainMenuButton");
}

TEST_F(TapjoyTest, ASwitchedOffSettingDisablesTheService) {
    Loomwork::Tapjoy::ITapjoyService& service =
        Start(R"({"_tapjoySettings": {"_enabled": false, "_managedCurrencyUpdateInterval": 10}})");
    EXPECT_FALSE(service.Enabled());
    EXPECT_EQ(Await(service.TryShowOfferwallAsync(TapjoyPlacement::ShopOfferwall, std::nullopt))
                  ->ErrorCode(),
              Loomwork::Tapjoy::TapjoyErrorCode::ServiceDisabled);
    // Frames have to pass first, or the zero could merely mean that a balance request had not had
    // its turn yet.
    StepFrames(8);
    EXPECT_EQ(std::ranges::count(Sdk::Tapjoy::Calls(), std::string("GetCurrencyBalance")), 0);
}

}  // namespace
}  // namespace Game
