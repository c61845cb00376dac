/*
 * Runs the offer-wall manager against a scripted vendor SDK and live server: who sees a wall and
 * where, how a currency gain becomes a payment, and what happens when a wall fails to show. The
 * fixture starts the service, lets the container make the manager and records the payments it
 * raises. Work finishes over frames, so tests wait on a log line, a recorded call or a payment
 * before they check the outcome.
 */
#include "game/liveops/offer_walls_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/tapjoy.h"
#include "game/liveops/tapjoy_test_host.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/i_tapjoy_service.h"
#include "save/current_save.h"
#include "save/missions_area.h"

namespace Game {
namespace {

using Payment = std::pair<ResourceType, int>;

class OfferWallsManagerTest : public ::testing::Test, protected Testing::TapjoyTestHost {
protected:
    // The service ready, the manager made by the container and its payments recorded. A set
    // `payerAnswer` is the live server's answer to "payer_spends", read before this returns.
    Loomwork::Tapjoy::ITapjoyService& StartManager(const std::string& settings,
                                                   std::optional<std::string> payerAnswer = {}) {
        // Set before Start and Initialize, so that the manager's first payer request already finds
        // it.
        if (payerAnswer) {
            Sdk::QuillKitNative::Scripted().liveAnswers["payer_spends"] = *payerAnswer;
        }
        Loomwork::Tapjoy::ITapjoyService& service = Start(settings);
        OfferWallsManager::Initialize();
        Record();
        // The wait is on the log line and not on PayerInfo, because the table also feeds an
        // unreadable answer, and that case has to get past this point too.
        if (payerAnswer) {
            StepUntil(
                [this] { return Logged("OfferWallsManager -> Request Live Server Response: "); });
        }
        return service;
    }

    // Service makes the manager on the first request after Initialize, and subscribing at once
    // lets the recording catch the first balance too. A failed assertion leaves only this method;
    // the caller goes on.
    void Record() {
        manager = OfferWallsManager::Service();
        ASSERT_NE(manager, nullptr);
        _payments = manager->CurrencyAmountChanged().Subscribe(
            [this](ResourceType resource, int amount) { payments.emplace_back(resource, amount); });
    }

    // The next case of a table: a new run of the game.
    void Restart() {
        // The subscription goes before the manager that owns the event. The log is cleared last: a
        // line left from the previous case would end the next StartManager's wait at once, before
        // its own answer was read.
        _payments.Reset();
        manager.reset();
        payments.clear();
        TapjoyTestHost::Restart();
        _log.Clear();
    }

    bool Logged(const std::string& start) const {
        return std::ranges::any_of(_log.Entries(), [&start](const Runtime::ConsoleEntry& entry) {
            return entry.message.starts_with(start);
        });
    }

    // Compares the whole text of a call, so Spends(3) does not count "SpendCurrency 30". Spends
    // that the vendor refuses are counted too.
    static long Spends(int amount) {
        return std::ranges::count(Sdk::Tapjoy::Calls(), "SpendCurrency " + std::to_string(amount));
    }

    std::shared_ptr<IOfferWallsLocator> manager;
    std::vector<Payment> payments;

private:
    Runtime::ConsoleCapture _log;
    // Declared last and so destroyed first: its handler writes to payments, which must still exist
    // while it is attached.
    Runtime::ScopedSubscription _payments;
};

// Placement filter 3 takes both the HUD and the store; payer filter 1 takes non-payers only.
constexpr const char* kNonPayersEverywhere =
    R"({"_offerWallsSettings": {"_isEnabled": true, "_placementFilter": 3, "_payerFilter": 1}})";

TEST_F(OfferWallsManagerTest, AWallIsOfferedToThePlayersAndAtThePlacementsOfTheSettings) {
    struct Case {
        const char* name;
        std::string walls;
        std::optional<std::string> payerAnswer;
        OfferWallsPlacementFilterType placement;
        bool available;
    };

    const auto spends = [](const char* amount) {
        return std::string(R"({"result": true, "data": {"spends": )") + amount + "}}";
    };
    const std::vector<Case> cases = {
        {"no payer filter hides walls from everyone",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 0)",
         {},
         OfferWallsPlacementFilterType::Hud,
         false},
        {"both classes with minimum 0: a non-payer sees them",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 3)",
         {},
         OfferWallsPlacementFilterType::Hud,
         true},
        {"both classes with minimum 0: a payer does not",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 3)", spends("0.5"),
         OfferWallsPlacementFilterType::Hud, false},
        {"a payer at 4.99 against 5 qualifies",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 2, "_minPaymentRequired": 5)",
         spends("4.99"), OfferWallsPlacementFilterType::Hud, true},
        {"a payer at 5.01 against 5 does not",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 2, "_minPaymentRequired": 5)",
         spends("5.01"), OfferWallsPlacementFilterType::Hud, false},
        {"an answer without data counts as no spend",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 1)",
         std::string(R"({"result": false})"), OfferWallsPlacementFilterType::Hud, true},
        {"an unreadable answer counts as no spend",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 1)",
         std::string("{not json"), OfferWallsPlacementFilterType::Hud, true},
        {"a HUD filter refuses the store",
         R"("_isEnabled": true, "_placementFilter": 1, "_payerFilter": 1)",
         {},
         OfferWallsPlacementFilterType::Store,
         false},
        {"a HUD filter takes the HUD",
         R"("_isEnabled": true, "_placementFilter": 1, "_payerFilter": 1)",
         {},
         OfferWallsPlacementFilterType::Hud,
         true},
        {"a placement of None counts as the HUD",
         R"("_isEnabled": true, "_placementFilter": 1, "_payerFilter": 1)",
         {},
         OfferWallsPlacementFilterType::None,
         true},
        {"a store filter takes the store",
         R"("_isEnabled": true, "_placementFilter": 2, "_payerFilter": 1)",
         {},
         OfferWallsPlacementFilterType::Store,
         true},
        {"switched off",
         R"("_isEnabled": false, "_placementFilter": 3, "_payerFilter": 1)",
         {},
         OfferWallsPlacementFilterType::Hud,
         false},
        {"a mission still to complete",
         R"("_isEnabled": true, "_placementFilter": 3, "_payerFilter": 1, "_missionRequired": "Level_Sell_Wood")",
         {},
         OfferWallsPlacementFilterType::Hud,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartManager(R"({"_offerWallsSettings": {)" + test.walls + "}}", test.payerAnswer);
        EXPECT_EQ(OfferWallsManager::IsPlacementAvailable(test.placement), test.available);
        Restart();
    }
}

TEST_F(OfferWallsManagerTest, NoLocatorNoConnectionOrNoPublisherSdkMeanNoPayerAndNoWall) {
    EXPECT_FALSE(OfferWallsManager::IsPlacementAvailable(OfferWallsPlacementFilterType::Hud));
    // The outer optional tells whether the callback ran, the inner one whether it brought data; a
    // single one could not tell a missing call from an empty answer.
    std::optional<std::optional<PayerData>> answer;
    OfferWallsManager::GetPayerData(
        [&answer](const std::optional<PayerData>& data) { answer = data; });
    ASSERT_TRUE(answer.has_value()) << "no publisher SDK answers at once";
    EXPECT_FALSE(answer->has_value());
    EXPECT_TRUE(Logged("OfferWallsManager -> QUillKit not ready."));

    StartManager(kNonPayersEverywhere);
    EXPECT_FALSE(OfferWallsManager::PayerInfo().has_value());
    EXPECT_TRUE(OfferWallsManager::IsPlacementAvailable(OfferWallsPlacementFilterType::Store));
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(OfferWallsManager::IsPlacementAvailable(OfferWallsPlacementFilterType::Store));
}

// Follows the balance from 0 to 30, back to 0 and then to 12. A read of 30 asks for a spend of 30,
// and only its success raises the payment (Money, 30).
TEST_F(OfferWallsManagerTest, AGainIsSpentFirstAndPaidOnlyOnceTheSpendSucceeded) {
    Loomwork::Tapjoy::ITapjoyService& service = StartManager(kNonPayersEverywhere);
    StepUntil([&] { return service.ManagedCurrency() != nullptr; });
    EXPECT_EQ(payments, (std::vector<Payment>{{ResourceType::Money, 0}}))
        << "the first read of 0 is raised and spends nothing";
    EXPECT_EQ(Spends(0), 0);

    Sdk::Tapjoy::Scripted().balance = 30;
    EXPECT_TRUE(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->IsSucceeded());
    StepUntil([this] { return payments.size() == 2; });
    EXPECT_EQ(payments.back(), (Payment{ResourceType::Money, 30}));
    EXPECT_EQ(Spends(30), 1);
    EXPECT_EQ(service.ManagedCurrency()->Balance(), 0)
        << "the spend's own change (-30) pays nothing";
    // Extra frames give a second payment, such as one for the change of -30, time to show up.
    StepFrames(8);
    EXPECT_EQ(payments.size(), 2U);

    // A spend that fails pays nothing, and the next read of the same balance grants nothing.
    Sdk::Tapjoy::Scripted().balance = 12;
    Sdk::Tapjoy::Scripted().spendFailure = "Balance too low";
    EXPECT_TRUE(Await(service.TryGetManagedCurrencyBalanceAsync(std::nullopt))->IsSucceeded());
    // No payment will come to wait for, so the wait is on the attempt; the frames after it would
    // bring a wrong payment to light.
    StepUntil([] { return Spends(12) == 1; });
    StepFrames(8);
    EXPECT_EQ(payments.size(), 2U);
}

// The callback given to Start makes the manager while the service is not ready yet, so its handler
// can attach only later. The balance of 5 is scripted beforehand because the first read comes with
// the start-up.
TEST_F(OfferWallsManagerTest, AManagerMadeBeforeTheServiceIsReadyHearsItsFirstBalance) {
    Sdk::Tapjoy::Scripted().balance = 5;
    Loomwork::Tapjoy::ITapjoyService& service = Start(kNonPayersEverywhere, [this] {
        OfferWallsManager::Initialize();
        Record();
    });
    StepUntil([this] { return !payments.empty(); });
    EXPECT_EQ(payments, (std::vector<Payment>{{ResourceType::Money, 5}}));
    EXPECT_EQ(Spends(5), 1);
    EXPECT_EQ(service.ManagedCurrency()->Balance(), 0);
}

TEST_F(OfferWallsManagerTest, AWallThatFailsToShowIsLoggedWithItsResult) {
    StartManager(kNonPayersEverywhere);
    Sdk::Tapjoy::Scripted().requestFailure = "No fill";
    manager->RequestOfferWall(TapjoyPlacement::ShopOfferwall);
    StepUntil([this] {
        return Logged(
            "OfferWallsManager -> ShowTapJoyOfferWall from : Offerwall_ShopButton result : ");
    });
    EXPECT_TRUE(Logged("OfferWallsManager -> RequestOfferWall from : Offerwall_ShopButton"));
    // A request that failed must stop before the show step, so no ShowContent call for the
    // placement may reach the vendor.
    EXPECT_EQ(
        std::ranges::count(Sdk::Tapjoy::Calls(), std::string("ShowContent Offerwall_ShopButton")),
        0);
}

}  // namespace
}  // namespace Game
