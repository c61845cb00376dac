/*
 * Checks the session methods that open a store, an ad, a mini-game, a tutorial or another screen,
 * by comparing the lines each opening leaves in one ordered log. A single recording object answers
 * for both service interfaces, so screens, drops and binding changes appear in the order in which
 * they happened. Some fake screens close inside the opening call, while others keep their callback
 * until the test runs it or calls CloseOldest. Tests of openers that use the island action queue
 * first start the level with RunIsland and then step frames, because a queued action opens nothing
 * by itself.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Lines = std::vector<std::string>;

// Records the openers' screens and services; the store and the ad keep their callbacks for the
// test to run.
class RecordingOpenerServices final : public Testing::RecordingSessionScreens,
                                      public SessionLevelServices {
public:
    // Neither callback runs here, so a test can look at the time scale before the store shows,
    // while it is open and after it closes. Source "hint" with target "gems" logs "store hint at
    // gems"; without a target the " at " part is left out.
    void ShowStoreScreen(const std::optional<std::string>& snapTo, const std::string& source,
                         ActionInitiator, Closed onShown, Closed closed) override {
        shown.push_back("store " + source + (snapTo ? " at " + *snapTo : ""));
        storeShown = std::move(onShown);
        storeClosed = std::move(closed);
    }

    // Only logs the request; the callback kept in storeClosed is not run by it.
    void CloseStoreScreen(bool purchased) override {
        this->shown.push_back(purchased ? "store closed, bought" : "store closed");
    }

    void ShowInterstitial(const std::string& placement, Closed done) override {
        // Without ads the base version takes over, which goes straight on to done. With ads, done
        // waits in adDone, so a test can see that nothing else opens before the ad has ended.
        if (!withAds) {
            SessionScreenServices::ShowInterstitial(placement, std::move(done));
            return;
        }
        shown.push_back("ad " + placement);
        adDone = std::move(done);
    }

    // Closes inside the call, so the caller's close callback has already run when the opener
    // returns.
    void ShowMineMiniGameScreen(Closed closed) override {
        shown.emplace_back("mine");
        closed();
    }

    // The placement goes into the log as well, so a test can tell which opener asked for the drop.
    bool DropResourceAtHero(ResourceType type, int amount, const std::string& placement) override {
        shown.push_back("drop " + std::string(Runtime::EnumName(type)) + " "
                        + std::to_string(amount) + " " + placement);
        return true;
    }

    bool IsQuestOwnerInPriority(const std::string& owner) const override {
        return owner == "Princess";
    }

    bool HasQuestMissionTrigger(const std::string& owner) const override {
        return owner == "Princess";
    }

    int IncompleteMissionsCount() const override { return openMissions; }

    void ShowAvailableQuests(bool shouldShowOnExit) override {
        shown.push_back(shouldShowOnExit ? "quests, on exit" : "quests");
    }

    // The button is ignored: the log shows only when the binding goes off and on relative to the
    // screens.
    void SetGamepadBindingEnabled(const Engine::Ref<Loomwork::UI::LoomButton>&,
                                  bool enabled) override {
        shown.push_back(enabled ? "binding on" : "binding off");
    }

    // The callback takes the transform the camera should move to, or null when the backpack closes
    // without one.
    void ShowBackpackResourcesScreen(std::function<void(Engine::Transform*)> closed) override {
        shown.emplace_back("backpack");
        backpackClosed = std::move(closed);
    }

    void FocusCameraFromPlayerTo(Engine::Transform&) override { shown.emplace_back("focus"); }

    // Open logs the line and keeps the callback, so this pop-up stays open until CloseOldest.
    void ShowSocialSubscriptionPopup(bool isAutoShow, Closed closed) override {
        Open(isAutoShow ? "social pop-up, auto" : "social pop-up", std::move(closed));
    }

    void ShowHeroScreen(bool showBackpacksCollection, Closed closed) override {
        shown.push_back(showBackpacksCollection ? "hero with collection" : "hero");
        closed();
    }

    // These callbacks are empty until the matching screen is asked for, and each new opening
    // replaces the one before. Calling an empty one would throw std::bad_function_call.
    Closed storeShown;
    Closed storeClosed;
    Closed adDone;
    std::function<void(Engine::Transform*)> backpackClosed;
    bool withAds = false;
    int openMissions = 0;
};

class GameSessionOpenersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The settings and both services are in place before the session is created. The same object
    // is installed twice, once per interface, which is what keeps everything in one log.
    GameSessionOpenersTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        Testing::SetSessionScreens(_services);
        SessionLevelServices::SetCurrent(_services);
        _session = GameSession::Create();
    }

    // The services and the time scale are static state that outlives the fixture. A test that ends
    // with the scale at 0 would otherwise leave the next one paused.
    ~GameSessionOpenersTest() override {
        Testing::SetSessionScreens(nullptr);
        SessionLevelServices::SetCurrent(nullptr);
        Engine::Time::SetTimeScale(1);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    Lines& Shown() { return _services->shown; }

    // The island runs, so that queued actions open; the load's new-version notice is closed.
    void RunIsland() {
        // The level has to be loaded before it runs. The three frames let the first queued action
        // open its notice; closing it frees the queue, and clearing the log leaves only what the
        // test itself opens.
        _session->OnLevelLoaded({});
        _session->RunLevel();
        StepFrames(3);
        _services->CloseOldest();
        Shown().clear();
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<RecordingOpenerServices> _services =
        std::make_shared<RecordingOpenerServices>();
    Engine::Ref<GameSession> _session;
};

TEST_F(GameSessionOpenersTest, TheStorePausesARunningGameOnlyAndRunsItAtOneAfterwards) {
    struct Case {
        float scaleBefore;
        float scaleWhileOpen;
        float scaleAfter;
    };

    // The scale is not restored but set to 1: a game at 0.5 goes to 0 and comes back at 1. A game
    // already at 0 was paused by something else, so closing the store must leave it at 0.
    for (const Case c : {Case{1, 0, 1}, Case{0.5f, 0, 1}, Case{0, 0, 0}}) {
        Engine::Time::SetTimeScale(c.scaleBefore);
        int closes = 0;
        _session->ShowStore("hint", ActionInitiator::Game, "gems", false, [&] { ++closes; });
        EXPECT_EQ(Engine::Time::TimeScale(), c.scaleBefore);  // until the store shows
        _services->storeShown();
        EXPECT_EQ(Engine::Time::TimeScale(), c.scaleWhileOpen) << c.scaleBefore;
        _services->storeClosed();
        EXPECT_EQ(Engine::Time::TimeScale(), c.scaleAfter) << c.scaleBefore;
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(Shown().back(), "store hint at gems");
}

TEST_F(GameSessionOpenersTest, AStoreThatNeverShowsLeavesTheTimeScaleAndAForcedOneClosesTheOld) {
    // The close callback still has to run when no store can show, or the caller would wait
    // forever. As the shown callback never runs, the scale stays at 1.
    SessionScreenServices::SetCurrent(nullptr);  // no store: closed at once, never shown
    int closes = 0;
    _session->ShowStore("hint", ActionInitiator::Game, std::nullopt, false, [&] { ++closes; });
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(closes, 1);

    SessionScreenServices::SetCurrent(_services);
    _session->ShowStore("pass", ActionInitiator::User, std::nullopt, true, nullptr);
    // The recorder does not track open stores itself, so the test marks one as open. The second
    // forced call then logs "store closed" before its own opening, while the plain ShowStore call
    // opens without closing anything.
    _services->openScreens.insert(SessionScreen::Store);
    _session->ShowStore("pass", ActionInitiator::User, std::nullopt, true, nullptr);
    _session->ShowStore();
    EXPECT_EQ(Shown(),
              (Lines{"store pass", "store closed", "store pass", "store iap_store_button"}));
}

TEST_F(GameSessionOpenersTest, TheTicketsStoreWaitsUnscaledSecondsUnlessItIsOpen) {
    int callbacks = 0;
    // With the tickets store already open, the call opens no second one and calls back at once,
    // without waiting for the delay.
    _services->openScreens.insert(SessionScreen::StoreTickets);
    _session->ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, 1, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);

    _services->openScreens.clear();
    Engine::Time::SetTimeScale(0);  // a paused game still gets its store
    _session->ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, 1, [&] { ++callbacks; });
    // Three frames do not yet make up the one second of delay; the fourth does. The callback count
    // stays at 1 until the screen is closed.
    StepFrames(3);
    EXPECT_TRUE(Shown().empty());
    StepFrame();
    EXPECT_EQ(Shown(), Lines{"tickets not_enough game"});
    EXPECT_EQ(callbacks, 1);
    _services->CloseOldest();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(GameSessionOpenersTest, OfferWallRewardsAboveZeroOpenTheirScreenWhichDropsTheReward) {
    RunIsland();
    // Zero and negative amounts must not even reach the queue, which is why the queue is checked
    // as well as the log.
    _session->Handle_OfferWallsRewards(ResourceType::Ticket, 0);
    _session->Handle_OfferWallsRewards(ResourceType::Ticket, -3);
    StepFrames(2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(_session->HasGameSessionActions());

    Runtime::ConsoleCapture console;
    _session->Handle_OfferWallsRewards(ResourceType::Ticket, 25);
    StepFrames(2);
    EXPECT_EQ(Shown(), Lines{"offer wall Ticket 25"});
    // The reward drops when the screen closes, not when it opens.
    _services->CloseOldest();
    EXPECT_EQ(Shown().back(), "drop Ticket 25 offerwall_reward");
    const Lines logged = console.Messages();
    EXPECT_EQ(
        std::ranges::count(logged, "Handle_OfferWallsRewards -> resourceType :Ticket  amount : 25"),
        1);
    // The finished action leaves the queue only as frames go by.
    StepFrames(2);
    EXPECT_FALSE(_session->HasGameSessionActions());
}

TEST_F(GameSessionOpenersTest, TheFastTravelTutorialGivesTokensOnlyToAPlayerWithout) {
    _settings.Author(R"({"_fastTravelSettings": {"_tutorialSettings":
                           {"_tutorialResourceAmount": 3}}})");
    const auto& tutorial = GameSettings::Get().FastTravelMapSettings().TutorialSettingsConfig();
    // A player with 0 tokens gets the 3 from the settings; one with 2 keeps 2 and is not topped
    // up. The second round runs with the tutorial already marked completed and still has to call
    // back once.
    for (const int held : {0, 2}) {
        SaveArea<ResourceStorageArea>(Save())->SetResourceAmountForPlayer(ResourceType::PortalToken,
                                                                          held, "test");
        int clicks = 0;
        _session->ShowFastTravelMapTutorial(tutorial, [&] { ++clicks; });
        EXPECT_EQ(
            SaveArea<ResourceStorageArea>(Save())->GetResourceForPlayer(ResourceType::PortalToken),
            held == 0 ? 3 : held);
        EXPECT_TRUE(SaveArea<TimersAndOffersArea>(Save())->IsFastTravelTutorialCompleted());
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(GameSessionOpenersTest, TheMineOpensAfterItsAdAndAtOnceWithoutAnAdsService) {
    int closes = 0;
    _session->ShowMineMiniGameScreen([&] { ++closes; });
    EXPECT_EQ(Shown(), Lines{"mine"});
    EXPECT_EQ(closes, 1);

    Shown().clear();
    _services->withAds = true;
    _session->ShowMineMiniGameScreen([&] { ++closes; });
    EXPECT_EQ(Shown(), Lines{"ad ad_interstitial_mineminigame_in"});
    _services->adDone();
    EXPECT_EQ(Shown().back(), "mine");
    EXPECT_EQ(closes, 2);
}

TEST_F(GameSessionOpenersTest, TheFirstQuestTutorialRunsOnceOnTheBaseIslandAtAMissionStart) {
    // On another island the call must leave the flag unset as well, or the tutorial would count as
    // shown before the player reached the base island "Level".
    SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
    _session->TryShowFirstQuestTutorial(true, true);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(SaveArea<QuestsArea>(Save())->QuestCameraTutorialShown());

    SaveArea<LocationArea>(Save())->SetCurrentLocation("Level", TravelType::ForceTravel);
    _session->TryShowFirstQuestTutorial(true, true);
    _session->TryShowFirstQuestTutorial(true, true);
    EXPECT_EQ(Shown(), Lines{"quests, on exit"});
    EXPECT_TRUE(SaveArea<QuestsArea>(Save())->QuestCameraTutorialShown());

    // Outside a mission start: only while no mission is open.
    _services->openMissions = 1;
    // The flag set above does not stop this path: with one mission open nothing shows, and with
    // none open the list appears although the tutorial has been shown.
    _session->TryShowFirstQuestTutorial(false, false);
    _services->openMissions = 0;
    _session->TryShowFirstQuestTutorial(false, false);
    EXPECT_EQ(Shown(), (Lines{"quests, on exit", "quests"}));

    _settings.Author(R"({"_questSettings": {"_questsEnabled": false}})");
    _session->TryShowFirstQuestTutorial(false, false);
    EXPECT_EQ(Shown().size(), 2U);
}

TEST_F(GameSessionOpenersTest, TheBackpackAndHeroScreensHoldTheGamepadBindingOff) {
    _session->ShowInventory();
    const auto hint = Engine::SceneObject::Create("Hint");
    // A closing transform moves the camera before the binding comes back on; the null one below
    // skips the focus but must still restore the binding.
    _services->backpackClosed(&hint->Transform());
    _session->ShowInventory();
    _services->backpackClosed(nullptr);
    EXPECT_EQ(Shown(), (Lines{"binding off", "backpack", "focus", "binding on", "binding off",
                              "backpack", "binding on"}));

    Shown().clear();
    _session->ShowHero();
    EXPECT_EQ(Shown(), (Lines{"binding off", "hero", "binding on"}));
}

TEST_F(GameSessionOpenersTest, ListedMissionsOpenTheSocialPopupWhileARewardIsLeft) {
    _settings.Author(R"({"_socialSettings": {"_widgetMission": "W",
                                             "_autoShowPopupMissions": ["W", "M1"]}})");
    RunIsland();
    // "M2" is not on the list. The three calls together give one pop-up, and the size check at the
    // end shows that no second one was waiting behind it.
    for (const char* mission : {"W", "M2", "M1"}) {
        _session->TryAutoShowSocialPopupScreen(mission);
        StepFrames(2);
    }
    EXPECT_EQ(Shown(), Lines{"social pop-up, auto"});
    _services->CloseOldest();
    StepFrames(2);
    EXPECT_FALSE(_session->HasGameSessionActions());

    // Both rewards have to be taken before the pop-up stops: "M1" is still listed, yet the log
    // stays at one line.
    SaveArea<CoreSaveArea>(Save())->SetDiscordSocialRewardReceived();
    SaveArea<CoreSaveArea>(Save())->SetFacebookSocialRewardReceived();  // nothing left to take
    _session->TryAutoShowSocialPopupScreen("M1");
    StepFrames(2);
    EXPECT_EQ(Shown().size(), 1U);
}

}  // namespace
}  // namespace Game
