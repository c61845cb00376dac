/*
 * Runs the session's screen actions against a recorder that writes down the screens asked for and
 * lets the test close them. The tests either execute an action directly or queue it on a session,
 * step frames, then compare the recorded lines and the action's completion. The action tables are
 * shared, so the same actions are tried with no session, with a running one and with their screens
 * already open. A recorded screen stays open until the test closes it, which lets a test see an
 * action still pending.
 */
#include "game/play/game_session_screen_actions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/gameplay_save_services.h"
#include "game/play/play_test_support.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using Lines = std::vector<std::string>;

class GameSessionScreenActionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionScreenActionsTest() {
        Restart();  // the data folders reset the process once more
        Testing::AddLevelCanvasTemplate(_folders);
        _settings.Install();
        Engine::Tweens::Install();  // the tickets store's delay
        Testing::SetSessionScreens(_screens);
        _screens->bundleProducts = {{"FactoryPack", "pack_factory"},
                                    {"StarterPack", "pack_start"},
                                    {"FoodPack", "pack_food"}};
        _screens->resourceOffers = {"offer_7"};
    }

    ~GameSessionScreenActionsTest() override { Testing::SetSessionScreens(nullptr); }

    // A session whose queue runs both phases at once.
    Engine::Ref<GameSession> RunningSession() {
        // The load queues the new-version notice and the queue waits for the level to run, so the
        // notice is opened and closed here first. Left open, it would hold up the queue and be the
        // screen that CloseOldest closes. The list is cleared last, so expectations start with the
        // test's own actions.
        auto session = GameSession::Create();
        session->OnLevelLoaded({});
        session->RunLevel();
        StepFrames(3);
        _screens->CloseOldest();  // the new-version notice queued at the load
        StepFrames(2);
        _screens->shown.clear();
        return session;
    }

    // The settings are written before the action is built, because its constructor receives the
    // tutorial configuration right then. The callback counts its runs in the fixture, so a test
    // can tell one run from two.
    std::shared_ptr<GameSessionAction> FastTravel() {
        _settings.Author(R"({"_fastTravelSettings": {"_tutorialSettings":
                               {"_tutorialResourceAmount": 3}}})");
        return std::make_shared<ShowFastTravelTutorialAction>(
            GameSettings::Get().FastTravelMapSettings().TutorialSettingsConfig(),
            [this] { ++_fastTravelCallbacks; });
    }

    // The actions that open a screen, with the screen each asks for.
    struct Case {
        std::shared_ptr<GameSessionAction> action;
        // The line the recorder is expected to write, such as "tickets not_enough game": the
        // screen, the source and the initiator. The delay of 0.5 given to that action is not part
        // of it.
        const char* screen;
    };

    std::vector<Case> Cases() {
        using Initiator = ActionInitiator;
        return {
            {std::make_shared<ShowBundleOfferAction>(IAPStoreBundleType::FactoryPack, "mission",
                                                     Initiator::Game),
             "bundle FactoryPack mission game"},
            {std::make_shared<ShowIapOfferAction>("offer_7", "hud", Initiator::User),
             "offer offer_7 hud user"},
            {std::make_shared<ShowStoreTicketsScreenAction>("not_enough", Initiator::Game, 0.5f),
             "tickets not_enough game"},
            {std::make_shared<ShowOfferWallScreenAction>(ResourceType::Ticket, 12),
             "offer wall Ticket 12"},
            {std::make_shared<ShowGameUpdateInfoScreenAction>(), "update info"},
        };
    }

    // The actions that complete without a screen in a fresh save: no active free-and-paid
    // offer, and the fast-travel tutorial, which has no screen of its own.
    std::vector<std::shared_ptr<GameSessionAction>> WithoutAScreen() {
        // Executing this list raises the callback count by one, through the action that FastTravel
        // builds.
        return {std::make_shared<ShowFreePaidScreenAction>(true, true, "event"),
                std::make_shared<ShowFreePaidScreenAction>(false, false, "button"), FastTravel()};
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<Testing::RecordingSessionScreens> _screens =
        std::make_shared<Testing::RecordingSessionScreens>();
    int _fastTravelCallbacks = 0;
    // The close functions in the order their screens opened; calling one completes its action.
    std::vector<ShowAnyScreenAction::ScreenClosed> _anyClosed;
};

// The recorder is registered here as in the other tests, so an empty list means the actions asked
// for no screen, not that nobody was listening.
TEST_F(GameSessionScreenActionsTest, WithoutASessionTheScreenActionsCompleteAtOnce) {
    for (const Case& c : Cases()) {
        c.action->Execute();
        EXPECT_TRUE(c.action->IsCompleted()) << c.screen;
    }
    for (const auto& action : WithoutAScreen()) {
        action->Execute();
        EXPECT_TRUE(action->IsCompleted());
    }
    // Gives a delayed opening time to happen, as the tickets action was made with a delay of 0.5.
    StepFrames(3);
    EXPECT_TRUE(_screens->shown.empty());
    EXPECT_EQ(_fastTravelCallbacks, 1);

    // The any-screen action opens its screen all the same and waits for it to close.
    ShowAnyScreenAction::ScreenClosed close;
    const auto any = std::make_shared<ShowAnyScreenAction>(
        [&close](ShowAnyScreenAction::ScreenClosed closed) { close = std::move(closed); });
    any->Execute();
    EXPECT_FALSE(any->IsCompleted());
    close(std::make_shared<int>(4));  // any result
    EXPECT_TRUE(any->IsCompleted());
}

TEST_F(GameSessionScreenActionsTest, EachActionOpensItsScreenAndCompletesWhenItCloses) {
    const auto session = RunningSession();
    for (const Case& c : Cases()) {
        c.action->Execute();
        StepFrames(3);  // past the tickets store's delay
        // Stops the test here, as back() on an empty list would be undefined.
        ASSERT_FALSE(_screens->shown.empty());
        EXPECT_EQ(_screens->shown.back(), c.screen);
        EXPECT_FALSE(c.action->IsCompleted()) << c.screen;
        _screens->CloseOldest();
        EXPECT_TRUE(c.action->IsCompleted()) << c.screen;
    }
    for (const auto& action : WithoutAScreen()) {
        action->Execute();
        EXPECT_TRUE(action->IsCompleted());
    }
    EXPECT_EQ(_screens->OpenCount(), 0u);
    EXPECT_EQ(_fastTravelCallbacks, 1);
}

TEST_F(GameSessionScreenActionsTest, AnOfferWhoseScreenIsOpenCompletesAtOnce) {
    const auto session = RunningSession();
    _screens->openScreens = {SessionScreen::StoreBundle, SessionScreen::ResourceOffer,
                             SessionScreen::StoreTickets};
    for (const Case& c : Cases()) {
        // Matches the whole prefix "offer wall", so "offer offer_7 hud user" is still tested.
        if (std::string_view(c.screen).starts_with("offer wall")
            || std::string_view(c.screen).starts_with("update")) {
            continue;  // no check of their own
        }
        c.action->Execute();
        EXPECT_TRUE(c.action->IsCompleted()) << c.screen;
    }
    StepFrames(3);
    EXPECT_TRUE(_screens->shown.empty());
}

TEST_F(GameSessionScreenActionsTest, TheFastTravelCallbackRunsOnceHoweverTheActionEnds) {
    const auto session = RunningSession();
    const auto action = FastTravel();
    action->Execute();
    EXPECT_TRUE(action->IsCompleted());
    // The action has completed already, so this second completion must leave the count at one.
    action->ForseSetCompleted();
    EXPECT_EQ(_fastTravelCallbacks, 1);
}

TEST_F(GameSessionScreenActionsTest, QueuedBundlesKeepTheFirstWhileEveryAnyScreenRuns) {
    const auto session = RunningSession();
    const auto anyScreen = [this](const char* name) {
        return std::make_shared<ShowAnyScreenAction>(
            [this, name](ShowAnyScreenAction::ScreenClosed closed) {
                _screens->shown.emplace_back(name);
                _anyClosed.push_back(std::move(closed));
            });
    };
    // Both bundles are queued before a frame runs. The second one's screen never opens, although
    // it asks for a different bundle kind.
    session->AddAction(std::make_shared<ShowBundleOfferAction>(IAPStoreBundleType::StarterPack,
                                                               "first", ActionInitiator::Game));
    session->AddAction(std::make_shared<ShowBundleOfferAction>(IAPStoreBundleType::FoodPack,
                                                               "second", ActionInitiator::Game));
    session->AddAction(anyScreen("race 1"));
    session->AddAction(anyScreen("race 2"));
    StepFrames(2);
    EXPECT_EQ(_screens->shown, Lines{"bundle StarterPack first game"});
    _screens->CloseOldest();
    StepFrames(2);
    // One entry, not two: the second any-screen action waits until the first is closed. The check
    // also guards the index below.
    ASSERT_EQ(_anyClosed.size(), 1u);
    _anyClosed[0](nullptr);
    StepFrames(2);
    ASSERT_EQ(_anyClosed.size(), 2u);
    _anyClosed[1](nullptr);
    StepFrames(2);
    EXPECT_EQ(_screens->shown, (Lines{"bundle StarterPack first game", "race 1", "race 2"}));
    EXPECT_FALSE(session->HasGameSessionActions());
}

TEST_F(GameSessionScreenActionsTest, TheSavesTicketsRequestIsQueuedOnTheSession) {
    GameplaySaveServices save;
    EXPECT_FALSE(save.HasGameSession());
    save.ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, 1);  // nowhere to go
    // The session is not handed to the save services; they find it once it exists.
    const auto session = RunningSession();
    EXPECT_TRUE(save.HasGameSession());
    save.ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, 1);
    // The two waits bracket the delay: after three frames the screen is still absent, after five
    // it is there.
    StepFrames(3);
    EXPECT_TRUE(_screens->shown.empty());  // 1 s of unscaled time first
    StepFrames(2);
    EXPECT_EQ(_screens->shown, Lines{"tickets not_enough game"});
}

TEST_F(GameSessionScreenActionsTest, AnAnyScreenActionWithoutAFunctionIsRefused) {
    // The constructor itself throws, so the mistake surfaces where the action is made and not when
    // the queue reaches it.
    EXPECT_THROW(ShowAnyScreenAction(nullptr), Runtime::ArgumentNullException);
}

}  // namespace
}  // namespace Game
