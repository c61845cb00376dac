#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "game/play/social_subscription_button.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "save/timers_and_offers_area.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

using Lines = std::vector<std::string>;
using Level = SessionLevelServices::LoadedLevel;

// One object plays both the screens and the level services, so the calls to either land in the
// same list in the order they were made.
class ButtonServices final : public Testing::RecordingSessionScreens, public SessionLevelServices {
public:
    Level GetLoadedLevel() const override { return level; }

    bool IsOfferWallHudPlacementAvailable() const override { return offerWallPlacement; }

    void RemoveQuestTaskCard() override { shown.emplace_back("quest card removed"); }

    void ShowLeaderboardScreen() override { shown.emplace_back("leaderboard"); }

    // Reports the close at once, so the store never stays open and a test need not close it. The
    // requested item, the initiator and the first callback are ignored.
    void ShowStoreScreen(const std::optional<std::string>&, const std::string& source,
                         ActionInitiator, Closed, Closed closed) override {
        shown.push_back("store " + source);
        closed();
    }

    void SetGameplayCameraRendering(bool enabled) override {
        shown.emplace_back(enabled ? "camera on" : "camera off");
    }

    // Goes through Open, so the pop-up stays open and is counted until a test closes it.
    void ShowSocialSubscriptionPopup(bool isAutoShow, Closed closed) override {
        Open(isAutoShow ? "social pop-up, auto" : "social pop-up", std::move(closed));
    }

    // A plain island by default, which none of the fast-travel exclusions matches.
    Level level{.name = "Island_2", .isIsland = true};
    bool offerWallPlacement = true;
};

// The save's free-and-paid offers ask whether the device reaches the network.
class OnlineSaveServices final : public GameSaveServices {
public:
    // Stays true in the offline test too, so what hides the buttons there is the reachability that
    // the session itself asks for.
    bool IsNetworkReachable() const override { return true; }
};

class GameSessionButtonsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionButtonsTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        Testing::SetSessionScreens(_services);
        SessionLevelServices::SetCurrent(_services);
        GameSaveServices::SetCurrent(std::make_shared<OnlineSaveServices>());
        // The names used by the tests: more than one mission opens the store, mission "W" unlocks
        // the social widget, quest "unlock" starts the fast-travel tutorial and mission "lock"
        // unlocks the offer "ladder".
        _settings.Author(R"({"_showStoreAfterLevel": 1,
            "_socialSettings": {"_useWidget": true, "_widgetMission": "W"},
            "_fastTravelSettings": {"_isEnabled": true, "_unlockQuestId": "unlock",
                                    "_tutorialSettings": {"_tutorialResourceAmount": 2}},
            "_freePaidOfferSettings": {"_offers": [{"_offerId": "ladder", "_missionLock": "lock",
                "_durationMinutes": 60, "_maxCardsVisible": 1,
                "_offerProducts": {"_cardsContent": [{"_paymentKeys": [""]}]}}]}})");
    }

    // The network state and the services are shared by the whole process, so they are put back for
    // the test that follows.
    ~GameSessionButtonsTest() override {
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Testing::SetSessionScreens(nullptr);
        SessionLevelServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    // A session whose island runs, its load's notice closed and its reveals done.
    Engine::Ref<GameSession> RunningSession() {
        auto session = Testing::StartRunningSession(*_services);
        StepFrames(30);
        return session;
    }

    // By name anywhere under the canvas: some buttons stand in the HUD's columns.
    static bool Active(const Engine::Ref<GameSession>& session, const char* button) {
        // An unknown name counts as hidden. For a known one it is the button's own switch that is
        // read, not whether its parents are on.
        const Engine::Transform* found = Find(session->Transform(), button);
        return found != nullptr && found->SceneObject()->ActiveSelf();
    }

    // Searches depth first and returns the first object of that name. The pointer belongs to the
    // scene and is good only while that object lives.
    static const Engine::Transform* Find(const Engine::Transform& parent, std::string_view name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const Engine::Transform& child = parent.GetChild(i);
            if (child.SceneObject()->Name() == name) {
                return &child;
            }
            if (const Engine::Transform* found = Find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<ButtonServices> _services = std::make_shared<ButtonServices>();
};

TEST_F(GameSessionButtonsTest, TheStoreButtonShowsOnceTheStoreOpensWithItsMissions) {
    SaveArea<MissionsArea>(Save())->SetMissionCompleted(
        "m1");  // one mission: not more than the settings' one
    const auto session = RunningSession();
    EXPECT_FALSE(SaveArea<StoreArea>(Save())->IsStoreAvailable());
    EXPECT_FALSE(Active(session, "StoreButton"));

    // Two missions now exceed the setting of 1. The store opens, the opening raises its event and
    // the button goes on, all within this call, so no frame is needed before the checks.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m2");
    EXPECT_TRUE(SaveArea<StoreArea>(Save())->IsStoreAvailable());
    EXPECT_TRUE(Active(session, "StoreButton"));
    EXPECT_TRUE(SaveArea<StoreArea>(Save())->StoreTutorialWasShown());
    // The object is already on; these frames are for the queued reveal, which brings the canvas
    // group's alpha to 1.
    StepFrames(4);
    EXPECT_FLOAT_EQ(session->StoreButtonCanvas()->Alpha(), 1);

    // A later session finds the store open at once; its tap opens the store.
    Engine::Object::Destroy(session->SceneObject().Get());
    StepFrame();
    const auto next = RunningSession();
    EXPECT_TRUE(Active(next, "StoreButton"));
    // Drops what the session's start has recorded, so the list holds the tap's entry alone.
    _services->shown.clear();
    next->Transform()
        .Find("StoreButton")
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    EXPECT_EQ(_services->shown, Lines{"store iap_store_button"});
}

TEST_F(GameSessionButtonsTest, TheStoreButtonStaysHiddenWhereTheStoreIsOff) {
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m1");
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m2");
    // The save and the settings are separate gates: with two missions done the save has the store
    // open, but the settings still keep the button off.
    _settings.Author(R"({"_iapSettings": {"_iapStoreAvailable": false}})");
    const auto offStore = RunningSession();
    EXPECT_TRUE(SaveArea<StoreArea>(Save())->IsStoreAvailable());
    EXPECT_FALSE(Active(offStore, "StoreButton"));
    Engine::Object::Destroy(offStore->SceneObject().Get());
    StepFrame();

    _settings.Author(R"({"_iapSettings": {"_iapStoreAvailable": true}, "_levelSettings":
        {"_levelCanvasSettings": [{"_name": "Island_2", "_hideStoreButton": true}]}})");
    // The canvas settings are listed by level name, so the current location has to be Island_2 for
    // the entry above to apply.
    SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
    const auto hidden = RunningSession();
    EXPECT_FALSE(Active(hidden, "StoreButton"));
}

// The button's object stays off, its group transparent, and a refresh reports that nothing was
// shown.
TEST_F(GameSessionButtonsTest, TheLeaderboardButtonNeverShows) {
    const auto session = RunningSession();
    EXPECT_FALSE(Active(session, "LeaderboardButton"));
    EXPECT_FLOAT_EQ(session->LeaderbordButtonCanvas()->Alpha(), 0);
    EXPECT_FALSE(session->UpdateLeaderboardButton());
}

TEST_F(GameSessionButtonsTest, OfflineTheOfferSocialAndOfferWallButtonsStayHidden) {
    // Unlocks the offer and the social widget beforehand, so the network is all that differs
    // between the two cases.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("lock");
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("W");

    struct Case {
        Engine::NetworkReachability network;
        bool shown;
    };

    for (const Case& c :
         {Case{Engine::NetworkReachability::NotReachable, false},
          Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true}}) {
        // Set before the session starts, because the buttons get their first refresh during the
        // start.
        Engine::InternetReachability::Set(c.network);
        const auto session = RunningSession();
        for (const char* button :
             {"FreePaidButton", "SocialSubscriptionButton", "OfferWallsButton"}) {
            EXPECT_EQ(Active(session, button), c.shown) << button;
        }
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }
}

TEST_F(GameSessionButtonsTest, ARefreshWhileARevealIsPendingQueuesNoSecond) {
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("lock");
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("W");
    const auto session = RunningSession();
    ASSERT_TRUE(Active(session, "FreePaidButton"));
    // The reveals of the session's start are over, so hiding here gives the refreshes below a
    // clean beginning.
    session->HideFreePaidOfferButton();
    session->ToggleSocialSubscrioptionButton(false);

    // Two refreshes in a row: one reveal each, shown once; hidden again, nothing shows them.
    EXPECT_TRUE(session->UpdateFreePaidOfferButton(0.15f));
    // Returns true although it queues nothing: the result says that the refresh ran, not that a
    // reveal was added.
    EXPECT_TRUE(session->UpdateFreePaidOfferButton(0.15f));
    EXPECT_TRUE(session->UpdateSocialSubscriptionButton(0.15f));
    EXPECT_TRUE(session->UpdateSocialSubscriptionButton(0.15f));
    StepFrames(6);
    EXPECT_TRUE(Active(session, "FreePaidButton"));
    EXPECT_TRUE(Active(session, "SocialSubscriptionButton"));
    // Hidden once the reveal has completed. If the second refresh had queued another one, it would
    // switch the button on again during the next eight frames.
    session->HideFreePaidOfferButton();
    session->ToggleSocialSubscrioptionButton(false);
    StepFrames(8);
    EXPECT_FALSE(Active(session, "FreePaidButton"));
    EXPECT_FALSE(Active(session, "SocialSubscriptionButton"));

    // A completed offer hides its button.
    ASSERT_TRUE(session->UpdateFreePaidOfferButton(0.15f));
    StepFrames(2);
    ASSERT_TRUE(Active(session, "FreePaidButton"));
    // Completing the offer raises the event that the session listens to, and its handler hides the
    // button without a frame in between.
    SaveArea<MineAndFreePaidOffersArea>(Save())->FreePaidOfferSessionData()->Complete();
    EXPECT_FALSE(Active(session, "FreePaidButton"));
}

TEST_F(GameSessionButtonsTest, AnActiveLadderOpensByItselfUntilShownAndWithoutAWidgetShowsNone) {
    // The session runs before the mission is completed, so the unlocking comes through the mission
    // handler and not through the start.
    const auto session = RunningSession();
    SaveArea<MissionsArea>(Save())->SetMissionCompleted(
        "lock");  // the refresh starts the ladder and opens it
    StepFrames(4);
    EXPECT_TRUE(Active(session, "FreePaidButton"));
    EXPECT_EQ(_services->shown, Lines{"free-paid ladder auto auto_open_timer"});
    // Shown: the next refresh within the auto-open cooldown opens nothing.
    SaveArea<MineAndFreePaidOffersArea>(Save())->FreePaidOfferSessionData()->SetShown(
        GameSaveServices::Current().DeviceUtcNow());
    _services->shown.clear();
    // The refresh still runs and returns true; what the cooldown holds back is the screen, which
    // is why the list stays empty.
    EXPECT_TRUE(session->UpdateFreePaidOfferButton(0.15f));
    StepFrames(4);
    EXPECT_TRUE(_services->shown.empty());
    Engine::Object::Destroy(session->SceneObject().Get());
    StepFrame();

    // The same offer, now without a HUD widget. The mission is already completed in the save, so
    // the missing button can be put down to this setting.
    _settings.Author(R"({"_freePaidOfferSettings": {"_offers": [{"_offerId": "ladder",
        "_missionLock": "lock", "_hasHUDWidget": false, "_maxCardsVisible": 1,
        "_offerProducts": {"_cardsContent": [{"_paymentKeys": [""]}]}}]}})");
    const auto hidden = RunningSession();
    EXPECT_FALSE(Active(hidden, "FreePaidButton"));
}

TEST_F(GameSessionButtonsTest, TheSocialPopupOpensOnceWithTheButtonsFirstShowing) {
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("W");
    const auto session = RunningSession();  // the reveal queued the pop-up once
    EXPECT_TRUE(Active(session, "SocialSubscriptionButton"));
    EXPECT_TRUE(SaveArea<CoreSaveArea>(Save())->IsSocialPopupWasDisplayed());
    // The session's start has opened the pop-up, and it stays open until the test closes it.
    ASSERT_EQ(_services->OpenCount(), 1U);  // the auto pop-up

    // Its close refreshes the button: shown again, no second pop-up.
    session->ToggleSocialSubscrioptionButton(false);
    // Closing leads to another refresh. The save already has the pop-up marked as displayed, so
    // the button returns alone.
    _services->CloseOldest();
    StepFrames(4);
    EXPECT_TRUE(Active(session, "SocialSubscriptionButton"));
    EXPECT_EQ(_services->OpenCount(), 0U);
}

TEST_F(GameSessionButtonsTest, TheSocialWidgetsTapQueuesThePopupUntilBothRewardsAreReceived) {
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("W");
    const auto session = RunningSession();
    // Closed first, so that the pop-up opened by the tap is the only one open later on.
    _services->CloseOldest();  // the auto pop-up of the first showing
    StepFrames(4);
    const Engine::Transform* found = Find(session->Transform(), "SocialSubscriptionButton");
    ASSERT_NE(found, nullptr);
    const auto widget = found->SceneObject()->GetComponent<SocialSubscribtionButton>();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->IsBadgeActive());

    // A tap queues the pop-up, not as an auto-show; one reward left keeps widget and badge.
    _services->shown.clear();
    // A tap is recorded without the "auto" ending, which tells it from the pop-up of the first
    // showing.
    found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    StepFrames(2);
    EXPECT_EQ(_services->shown, Lines{"social pop-up"});
    // One of the two rewards. The widget stays available until the other has been received as
    // well.
    SaveArea<CoreSaveArea>(Save())->SetFacebookSocialRewardReceived();
    _services->CloseOldest();
    StepFrames(4);
    EXPECT_TRUE(Active(session, "SocialSubscriptionButton"));
    EXPECT_TRUE(widget->IsBadgeActive());

    // Both received: the close hides the widget.
    found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    // The pop-up has to open before there is anything to close; the tap merely queues it.
    StepFrames(2);
    // With both rewards received the save no longer offers the widget, so the refresh after the
    // close hides the button instead of queueing a reveal.
    SaveArea<CoreSaveArea>(Save())->SetDiscordSocialRewardReceived();
    _services->CloseOldest();
    StepFrames(4);
    EXPECT_FALSE(Active(session, "SocialSubscriptionButton"));
}

TEST_F(GameSessionButtonsTest, FastTravelNeverShowsOnTheExcludedLevels) {
    struct Case {
        const char* name;
        Level level;
        bool shown;
    };

    // The island proves that the progress set below is enough to show the button. The home's shop
    // carries no flag and is excluded by its name alone.
    const Case cases[] = {
        {"an island", {.name = "Island_2", .isIsland = true}, true},
        {"an arena", {.name = "Arena_1", .isArena = true}, false},
        {"a battle zone", {.name = "Island_5", .isBattleZone = true}, false},
        {"the home", {.name = "Home", .isHome = true}, false},
        {"the home's shop", {.name = "HomeShop"}, false},
        {"an intro", {.name = "Intro_2", .isIntroScene = true}, false},
        {"a boss zone", {.name = "Boss_1", .isBossZone = true}, false},
    };
    // The tutorial is completed and the button allowed in the save, which leaves the level as the
    // one thing that decides.
    SaveArea<TimersAndOffersArea>(Save())->CompleteFastTravelTutorial();
    SaveArea<TimersAndOffersArea>(Save())->SetFastTravelButtonVisible();
    for (const Case& c : cases) {
        _services->level = c.level;
        const auto session = RunningSession();
        EXPECT_EQ(Active(session, "FastTravelButton"), c.shown) << c.name;
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }

    _settings.Author(R"({"_fastTravelSettings": {"_isEnabled": false}})");
    // Back to the island that showed the button before, so it is the setting that hides it now.
    _services->level = cases[0].level;
    const auto off = RunningSession();
    EXPECT_FALSE(Active(off, "FastTravelButton"));
}

TEST_F(GameSessionButtonsTest, TheUnlockQuestRunsTheFastTravelTutorialThenShowsTheButton) {
    const auto session = RunningSession();
    EXPECT_FALSE(Active(session, "FastTravelButton"));  // tutorial not completed

    SaveArea<QuestsArea>(Save())->SetQuestStarted("unlock", false);
    // The test raises the change by itself, and the tutorial runs to its end inside this call, so
    // the save can be checked without stepping a frame.
    SaveArea<QuestsArea>(Save())->CurrentQuestChanged.Raise();
    EXPECT_TRUE(SaveArea<TimersAndOffersArea>(Save())->IsFastTravelTutorialCompleted());
    EXPECT_TRUE(SaveArea<TimersAndOffersArea>(Save())->IsCanShowFastTravelButton());
    // The tutorial hands out the amount from the fixture's settings, 2 in this case.
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(Save())->GetResourceForPlayer(ResourceType::PortalToken), 2);
    // The tutorial's end has queued the reveal; these frames let the element queue run it.
    StepFrames(2);
    EXPECT_TRUE(Active(session, "FastTravelButton"));
    session->ToggleFastTravelMap(false);  // the hero's boat hides it
    EXPECT_FALSE(Active(session, "FastTravelButton"));

    // Without a current quest the quest's card goes.
    SaveArea<QuestsArea>(Save())->SetQuestCompleted("unlock");
    _services->shown.clear();
    SaveArea<QuestsArea>(Save())->CurrentQuestChanged.Raise();
    EXPECT_EQ(_services->shown, Lines{"quest card removed"});
}

// Missions point at the fast-travel button only once its click tutorial was completed.
TEST_F(GameSessionButtonsTest, TheFastTravelButtonIsATargetOnlyAfterItsClickTutorial) {
    const auto session = RunningSession();
    // The button exists but is not handed out yet, since the fresh save has no completed click
    // tutorial.
    EXPECT_EQ(session->FastTravelButtonRect(), nullptr);
    SaveArea<TimersAndOffersArea>(Save())->CompleteFastTravelButtonClickHandTutorial();
    const Engine::UI::RectTransform* rect = session->FastTravelButtonRect();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SceneObject()->Name(), "FastTravelButton");
}

TEST_F(GameSessionButtonsTest, ACompletedMissionRefreshesTheButtonsItUnlocks) {
    // Set before the session starts, or its first refresh would already show the offer-wall
    // button.
    _services->offerWallPlacement = false;
    const auto session = RunningSession();
    EXPECT_FALSE(Active(session, "SocialSubscriptionButton"));
    EXPECT_FALSE(Active(session, "OfferWallsButton"));

    _services->offerWallPlacement = true;
    // Unlocks the social widget. The offer-wall button comes along because the handler looks at
    // the placement after any completed mission.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("W");
    StepFrames(4);
    EXPECT_TRUE(Active(session, "SocialSubscriptionButton"));
    EXPECT_TRUE(Active(session, "OfferWallsButton"));

    _services->offerWallPlacement = false;
    // This mission unlocks nothing and serves only to call the handler. The lost placement hides
    // the button at once, so no frame is stepped.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("other");
    EXPECT_FALSE(Active(session, "OfferWallsButton"));
}

TEST_F(GameSessionButtonsTest, TheBattleButtonsShowOnBattleZonesAndTheRaidHubOnly) {
    struct Case {
        Level level;
        bool shown;
    };

    for (const Case& c : {Case{{.name = "Island_2", .isIsland = true}, false},
                          Case{{.name = "Island_5", .isBattleZone = true}, true},
                          Case{{.name = "RaidHub", .isRaidHub = true}, true}}) {
        _services->level = c.level;
        const auto session = GameSession::Create();
        // The session is loaded but not run: the battle buttons are already set when the level has
        // loaded.
        session->OnLevelLoaded({});
        EXPECT_EQ(Active(session, "BattleButtons"), c.shown) << c.level.name;
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }
}

TEST_F(GameSessionButtonsTest, TheVignettesFollowTheirAlphaAndShowOnlyAboveZero) {
    const auto session = GameSession::Create();
    auto* red = session->Transform()
                    .Find("RedVignette")
                    ->SceneObject()
                    ->GetComponent<Engine::UI::Image>()
                    .Get();
    auto* neon = session->Transform()
                     .Find("NeonVignette")
                     ->SceneObject()
                     ->GetComponent<Engine::UI::Image>()
                     .Get();
    // Starts from a switched-off, fully transparent image, so both the switch and the alpha must
    // come from the call under test.
    red->SetEnabled(false);
    red->SetColor(Engine::Color{1, 0, 0, 0});

    session->SetRedVignetteAlpha(0.6f, 1);
    EXPECT_TRUE(red->Enabled());  // at once
    // A frame lasts a quarter of a second here, so five frames make 1.25 s and outlast the fade of
    // 1 s.
    StepFrames(5);
    EXPECT_FLOAT_EQ(red->Color().a, 0.6f);

    // Towards 0: still shown while it fades, off at its end; a later fade replaces it.
    session->SetRedVignetteAlpha(0, 1);
    // Half a second into a fade of 1 s, the image is still partly visible and must stay on.
    StepFrames(2);
    EXPECT_TRUE(red->Enabled());
    session->SetRedVignetteAlpha(0, 0.5f);
    // Three frames are 0.75 s, longer than the new fade of 0.5 s, so the alpha has reached 0 and
    // the image is off.
    StepFrames(3);
    EXPECT_FLOAT_EQ(red->Color().a, 0);
    EXPECT_FALSE(red->Enabled());

    // Takes no duration: the alpha and the switch change within the call.
    session->SetNeonVignetteAlpha(0.4f);
    EXPECT_FLOAT_EQ(neon->Color().a, 0.4f);
    EXPECT_TRUE(neon->Enabled());
    session->SetNeonVignetteAlpha(0);
    EXPECT_FALSE(neon->Enabled());
}

TEST_F(GameSessionButtonsTest, AFullscreenPopupSwitchesTheRenderingOffAndBackOn) {
    const auto session = GameSession::Create();
    auto canvas = session->SceneObject()->GetComponent<Engine::UI::Canvas>();
    session->OptimizeRenderingForFullscreenPopup(true);
    EXPECT_FALSE(canvas->Enabled());
    // A static call, so a pop-up can switch the rendering back on without holding the session.
    GameSession::StopOptimizeRenderingForFullscreenPopup();
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(_services->shown, (Lines{"camera off", "camera on"}));

    // The arena timer in the short form, shown on demand.
    auto timer =
        session->Transform().Find("CaveTimer")->SceneObject()->GetComponent<Engine::UI::UIText>();
    session->UpdateArenaTimer(Runtime::TimeSpan::FromSeconds(65));
    // The formatter wants a variable to write to; its value is not used here. The expected text
    // comes from the same formatter, so this checks which form is chosen and not its exact
    // wording.
    float period = 0;
    EXPECT_EQ(timer->Text(), Loomwork::Timer::TimerFormatter::ToTimerShortFormat(
                                 Runtime::TimeSpan::FromSeconds(65), period, true));
    session->ShowArenaTimer(false);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(GameSessionButtonsTest, ANewHomeItemFlashesTheHomeButtonOnceAtATime) {
    const auto session = RunningSession();
    session->OnNewHomeItemCountChange(true);
    ASSERT_TRUE(Active(session, "HomeFakeButton"));
    session->OnNewHomeItemCountChange(true);  // showing already: nothing more
    StepFrames(4);                            // 1 s: still shown
    EXPECT_TRUE(Active(session, "HomeFakeButton"));
    // Seven frames in all, or 1.75 s, by which time the fade has ended and the object is off.
    StepFrames(3);  // faded out, then switched off
    EXPECT_FALSE(Active(session, "HomeFakeButton"));

    _settings.Author(R"({"_levelSettings":
        {"_levelCanvasSettings": [{"_name": "Island_2", "_hideHomeFakeButton": true}]}})");
    // Makes Island_2 the current location, so the entry that hides the button applies to the next
    // session.
    SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
    const auto hidden = RunningSession();
    hidden->OnNewHomeItemCountChange(true);
    EXPECT_FALSE(Active(hidden, "HomeFakeButton"));
}

}  // namespace
}  // namespace Game
