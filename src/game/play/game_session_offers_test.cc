/*
 * Runs a game session against recorded screens and a hand-moved clock, and checks which offers it
 * opens, in what order and from which source. The fixture authors the offer settings and installs
 * the fakes before a test asks for a running session. A test then starts missions, completes them
 * in the save or presses a button, and compares the lines gathered since the previous read. Save
 * areas are read back as well, since timers, shown flags and the last no-ads offer live there and
 * decide what the next start does.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"

namespace Game {
namespace {

using Lines = std::vector<std::string>;
using Runtime::DateTime;

// Turns screen and tracking calls into text lines in the inherited shown list, so one comparison
// checks the calls, their arguments and their order.
class OfferServices final : public Testing::RecordingSessionScreens {
public:
    // The line reads event, offer, product, source, so "iap_offer_pressed timed_1 bundle_1
    // offer_traider" means offer timed_1 was pressed with product bundle_1.
    void TrackIAPOfferEvent(const std::string& eventName, const std::string& offerId,
                            const std::string& productId, const std::string& source) override {
        shown.push_back(eventName + " " + offerId + " " + productId + " " + source);
    }

    void ShowStoreNoAdsPackScreen(bool newScreen, const std::string& noAdsOfferId,
                                  const std::string& source, ActionInitiator) override {
        shown.push_back((newScreen ? "no-ads new " : "no-ads ") + noAdsOfferId + " " + source);
    }

    void ShowTimedOfferButton() override { shown.emplace_back("timed offer button"); }

    bool IsPayerPredictionEnabled() const override { return prediction; }

    // M3 is the one mission that gets the no-ads offer while prediction is on; M4 serves as the
    // mission without it.
    bool ShouldShowNoAdsOfferOnMission(const std::string& missionId) const override {
        return missionId == "M3";
    }

    bool ShowNoAdsOfferAfterPrediction() const override { return true; }

    // Off by default, which leaves the by-level and by-impressions sales in force; a test turns it
    // on after the session has started.
    bool prediction = false;
};

// The device clock the offers' timers read.
class DeviceClock final : public GameSaveServices {
public:
    DateTime DeviceUtcNow() const override { return now; }

    // Time stands still until a test assigns a new value, so expected timer ends can be compared
    // exactly.
    DateTime now{2026, 3, 10, 12, 0, 0};
};

class GameSessionOffersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionOffersTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        Testing::SetSessionScreens(_services);
        GameSaveServices::SetCurrent(_clock);
        // M1 has a 30 minute timer, is forced and is blocked by the purchase "vip"; M2 has no
        // minutes and shows directly. The no-ads part sets a lifetime of 600 seconds, one by-level
        // sale on M3, two by-impressions offers shown once each on M3 or M4, and a threshold of
        // two interstitials.
        _settings.Author(R"({"_iapSettings": {
            "_iapOfferConfigs": [
                {"_missionID": "M1", "_iapProductId": "timed_1", "_offerTimeMinutes": 30,
                 "_showOffer": false, "_showForceOffer": true, "_blockingPurchases": ["vip"]},
                {"_missionID": "M2", "_iapProductId": "timed_2", "_offerTimeMinutes": 0,
                 "_showOffer": true}],
            "_bundleOfferConfigs": [{"_missionID": "M1", "_bundleType": "FactoryPack"},
                                    {"_missionID": "M2", "_bundleType": -1}],
            "_noAdsSettings": {"_defaultNoAdsOfferId": "noads", "_noAdsBundleLifetime": 600,
                "_isNoAdsSaleMissionByLevelEnabled": true,
                "_noAdsSaleLevels": [{"_missionID": "M3", "_noAdsID": "sale_level"}],
                "_isNoAdsSaleMissionByImpressionsEnabled": true,
                "_noAdsSaleMissionByImpressionsSettings": {"_missionIDs": ["M3", "M4"],
                    "_idPairItems": [{"_noAdsID": "imp_a", "_showTimes": 1},
                                     {"_noAdsID": "imp_b", "_showTimes": 1}]},
                "_isNoAdsForceAfterRateApp": true, "_isNoAdsForceAfterRateAppDelay": 1,
                "_noAdsForceAfterInterstitialNumber": 2}}})");
        // These two tables decide which screen an offer gets: timed_1 opens as a bundle with
        // product bundle_1, timed_2 as a resource offer. An id found in neither, such as "unsold"
        // below, has no screen to open.
        _services->bundleProducts = {{"FactoryPack", "pack_factory"}, {"timed_1", "bundle_1"}};
        _services->resourceOffers = {"timed_2"};
    }

    // Both services are installed globally, so they are taken out again before the next test
    // builds its own.
    ~GameSessionOffersTest() override {
        Testing::SetSessionScreens(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    // A session whose island queue runs, its load's notice closed.
    Engine::Ref<GameSession> RunningSession() { return Testing::StartRunningSession(*_services); }

    // The lines recorded since the last call.
    Lines Take() {
        // Offers pass through the session's queue, so a few frames must run before the list is
        // read. The exchange leaves the list empty, which makes a following Take() report new
        // lines alone.
        StepFrames(4);
        return std::exchange(_services->shown, {});
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<OfferServices> _services = std::make_shared<OfferServices>();
    std::shared_ptr<DeviceClock> _clock = std::make_shared<DeviceClock>();
};

TEST_F(GameSessionOffersTest, ATimedOfferStartsItsTimerAndIsForcedOncePerOffer) {
    const auto session = RunningSession();

    session->OnTutorialStarted("M1");  // no timer yet: stored, not shown (_showOffer off)
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(SaveArea<OffersArea>(Save())->IapOfferId(), "timed_1");
    EXPECT_EQ(SaveArea<OffersArea>(Save())->IapMissionId(), "M1");
    // Started at 12:00 with 30 minutes, so the saved end is 12:30.
    EXPECT_EQ(SaveArea<OffersArea>(Save())->IapOfferTime(), _clock->now.AddMinutes(30));

    // 12:10 is still before the saved end of 12:30.
    _clock->now = _clock->now.AddMinutes(10);  // running: forced once
    session->OnTutorialStarted("M1");
    EXPECT_EQ(Take(), (Lines{"iap_offer_forceshown timed_1 timed_1 iap_timer_offer_button",
                             "iap_offer_pressed timed_1 bundle_1 offer_traider",
                             "bundle timed_1 mission_manager user"}));
    _services->screenResult = 0;  // closed unbought while the timer runs: the button again
    _services->CloseOldest();
    EXPECT_EQ(Take(), Lines{"timed offer button"});
    // The timer still runs, but this offer has already been forced once, so a further start
    // records nothing.
    session->OnTutorialStarted("M1");
    EXPECT_EQ(Take(), Lines{});

    SaveArea<PurchasesArea>(Save())->TrackSuccessfulIAP(
        "vip");  // a blocking purchase: nothing at all
    // Clearing the saved offer puts the mission back to its first-start state. Without this, a
    // missing new offer would not show that the purchase blocked it.
    SaveArea<OffersArea>(Save())->ResetIapOffer();
    session->OnTutorialStarted("M1");
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(SaveArea<OffersArea>(Save())->IapOfferId().value_or(""), "");
}

TEST_F(GameSessionOffersTest, AnOfferWithoutMinutesStoresNoTimerAndOpensAtEveryStart) {
    const auto session = RunningSession();
    // Two rounds show that no state from the first opening suppresses the second, unlike the timed
    // offer of M1.
    for (int start = 0; start < 2; ++start) {
        session->OnTutorialStarted("M2");
        EXPECT_EQ(Take(), (Lines{"iap_offer_forceshown timed_2 timed_2 iap_timer_offer_button",
                                 "offer timed_2 mission_manager game"}));
        // With this result and no timer running, closing the screen does not bring up the timed
        // offer button.
        _services->screenResult = 1;
        _services->CloseOldest();
        StepFrames(2);  // the queue lets the closed offer go
    }
    EXPECT_EQ(SaveArea<OffersArea>(Save())->IapOfferId().value_or(""), "");
    // The offer opened twice but is listed once, so the shown lists hold no duplicates.
    EXPECT_EQ(SaveArea<OffersArea>(Save())->SpecialOffersWereShown(), Lines{"timed_2"});
    EXPECT_EQ(SaveArea<OffersArea>(Save())->TimeOffersWereShown(), Lines{"timed_2"});
}

TEST_F(GameSessionOffersTest, NoAdsSalesComeOncePerMissionByLevelAndByImpressions) {
    const auto session = RunningSession();
    // The first M3 start takes the by-level sale. That sale is then used up for M3, so the second
    // start falls to the first by-impressions offer, imp_a, and M4 gets the next one, imp_b.
    session->OnTutorialStarted("M3");
    session->OnTutorialStarted("M3");
    session->OnTutorialStarted("M4");
    EXPECT_EQ(Take(), (Lines{"no-ads new sale_level mission_sale_by_level",
                             "no-ads new imp_a mission_sale_by_imp_number",
                             "no-ads new imp_b mission_sale_by_imp_number"}));
    NoAdsOfferData& noAds = SaveArea<OffersArea>(Save())->NoAdsOffer();
    // Two of the three sales came by impressions; the by-level one is not counted.
    EXPECT_EQ(noAds.SaleMissionsByImpressions, 2);
    EXPECT_EQ(noAds.LastOfferId(), "imp_b");
    // The lifetime of 600 seconds from 12:00 gives a limit of 12:10.
    EXPECT_EQ(noAds.LastOfferTimeLimit(), _clock->now.AddSeconds(600));
}

TEST_F(GameSessionOffersTest, WithPredictionTheMissionsNoAdsOfferIsTheActiveOneOrTheDefault) {
    const auto session = RunningSession();
    _services->prediction = true;
    SaveArea<OffersArea>(Save())->NoAdsOffer().ShowAfterPrediction =
        true;  // no active offer: nothing to show after
    // M4 has no no-ads offer of its own here, so the flag is the one thing that could open a
    // screen. It is used up even though nothing was shown.
    session->OnTutorialStarted("M4");
    EXPECT_EQ(Take(), Lines{});
    EXPECT_FALSE(SaveArea<OffersArea>(Save())->NoAdsOffer().ShowAfterPrediction);
    // With prediction on, M3 gets the default offer instead of sale_level, and the second start
    // adds nothing.
    session->OnTutorialStarted("M3");
    session->OnTutorialStarted("M3");
    EXPECT_EQ(Take(), Lines{"no-ads new noads ml_noads_mission"});

    SaveArea<OffersArea>(Save())->NoAdsOffer().ShowAfterPrediction =
        true;  // the offer made after a prediction
    // The same start that showed nothing before now opens noads, because the M3 offer has become
    // the active one.
    session->OnTutorialStarted("M4");
    EXPECT_EQ(Take(), Lines{"no-ads new noads ml_noads_predict"});
}

TEST_F(GameSessionOffersTest, ACompletedMissionOpensItsBundleUnlessItsTypeIsNone) {
    const auto session = RunningSession();
    // The session is not called directly in this test: completing a mission in the save is enough
    // to reach it. M2 has bundle type -1, the none case, and opens nothing.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("M2");
    EXPECT_EQ(Take(), Lines{});
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("M1");
    EXPECT_EQ(Take(), Lines{"bundle FactoryPack mission_manager game"});
    EXPECT_TRUE(
        SaveArea<StoreArea>(Save())->IsStoreBundleTypeAvailable(IAPStoreBundleType::FactoryPack));
}

TEST_F(GameSessionOffersTest, TheNoAdsSaleAfterTheRateAppPromptOpensOncePerSave) {
    const auto hud = Engine::SceneObject::Create("Hud")->AddComponent<GameHudManager>();
    const auto session = RunningSession();
    // One interstitial is below the configured two, so this call must not use up the single
    // showing.
    session->ShowNoAdsScreen(1);  // fewer interstitials than the settings ask for
    session->ShowNoAdsScreen(2);
    StepFrame();
    // The wait begun by the call with 2 is still pending, so this one must not queue a second
    // screen.
    session->ShowNoAdsScreen(3);  // within the first one's wait
    StepFrames(8);
    EXPECT_EQ(Take(), Lines{"no-ads new noads after_rate_app"});
    EXPECT_TRUE(SaveArea<OffersArea>(Save())->NoAdsForceAfterRateAppWasShown());
    // The shown flag is now in the save, so a higher count no longer opens the sale.
    session->ShowNoAdsScreen(4);
    StepFrames(8);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(GameSessionOffersTest, TheTimedOfferButtonOpensTheSavedOffer) {
    const auto session = RunningSession();
    session->OnIapOfferButtonClick();
    EXPECT_EQ(Take(), Lines{});
    // The product id differs from the one in the settings, which proves that the button reads the
    // offer from the save.
    SaveArea<OffersArea>(Save())->SetIapOffer("timed_2", "product_2", "M2",
                                              _clock->now.AddMinutes(5));
    session->OnIapOfferButtonClick();
    EXPECT_EQ(Take(), (Lines{"iap_offer_pressed timed_2 product_2 iap_timer_offer_button",
                             "offer timed_2 iap_offer_button user"}));
}

TEST_F(GameSessionOffersTest, ARunningOfferThatNoScreenCanShowGoesToItsHudButton) {
    const auto session = RunningSession();
    SaveArea<OffersArea>(Save())->SetIapOffer("unsold", "unsold", "M9", _clock->now.AddMinutes(5));
    session->OnIapOfferButtonClick();
    EXPECT_EQ(Take(), (Lines{"iap_offer_pressed unsold unsold iap_timer_offer_button",
                             "timed offer button"}));
    // The offer ended at 12:05 and the clock now reads 12:06. The press is still tracked, but the
    // button is not shown again.
    _clock->now = _clock->now.AddMinutes(6);  // over: nothing to count down
    session->OnIapOfferButtonClick();
    EXPECT_EQ(Take(), Lines{"iap_offer_pressed unsold unsold iap_timer_offer_button"});
}

}  // namespace
}  // namespace Game
