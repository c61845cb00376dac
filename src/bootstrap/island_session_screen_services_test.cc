#include "bootstrap/island_session_screen_services.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_game_manager_services.h"
#include "hero_screens/chest_offer_screen.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/passes/season_pass_screen.h"
#include "missions/passes/season_pass_screen_scene.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/application_info.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/missions_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/seeded_random.h"
#include "store/screen/store_screen.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Runtime::DateTime;
using Runtime::TimeSpan;

const DateTime kStart(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);

// One season pass "season" of two tiers and one farm pass "farm" of two stages.
const std::string kSessionScreenSettings = R"({
    "_battlePassSettings": {"_battlePasses": [{"_passID": "season", "_entries": [
        {"_rewards": [{"_resourceType": "Wood", "_amount": 1}, {"_resourceType": "Money", "_amount": 10}, {"_resourceType": "Gold", "_amount": 5}]},
        {"_rewards": [{"_resourceType": "Wood", "_amount": 2}, {"_resourceType": "Money", "_amount": 20}, {"_resourceType": "Gold", "_amount": 5}]}]}]},
    "_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [{"_id": "holes", "_type": "DigHole"}]}]},
    "_farmPassSettings": {
        "_missionWeights": [{"_missionGroup": "Misc", "_baseWeight": 10, "_passWeight": 10}],
        "_farmPasses": [{"_passID": "farm", "_pointsForReward": 100, "_basePoints": 20,
            "_totalBaseMissions": 1, "_totalPassMissions": 0,
            "_missions": [{"_id": "holes", "_target": 2}],
            "_entries": [
                {"_rewards": [{"_resourceType": "Wood", "_amount": 10}, {"_resourceType": "Money", "_amount": 100}]},
                {"_rewards": [{"_resourceType": "Wood", "_amount": 20}, {"_resourceType": "Money", "_amount": 100}]}]}]}})";

class IslandSessionScreenServicesTest : public Testing::MissionsTest {
protected:
    IslandSessionScreenServicesTest() {
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);
        Engine::SceneManager::AddSceneToApplication("PassScreen", &BuildPassScreenScene);
        Testing::InstallSettings(kSessionScreenSettings);
        PassMissionsManager::SetInstance(manager);
    }

    ~IslandSessionScreenServicesTest() override { PassMissionsManager::SetInstance(nullptr); }

    const FarmPassSet& Farm() const { return GameSettings::Get().FarmPasses().front(); }

    const GameSettings::BattlePassSet& SeasonPass() const {
        return GameSettings::Get().GetBattlePassSettings().BattlePasses().front();
    }

    template <class TSeason>
    static void Run(TSeason& season) {
        season.Start(kStart);
        season.Update(kStart + TimeSpan::FromHours(1));
    }

    const Testing::KeyTexts texts;
    SeededRandom random{7};
    std::shared_ptr<PassMissionsManager> manager = std::make_shared<PassMissionsManager>(&random);
    IslandSessionScreenServices session;
    int closed = 0;
};

// The session's pass openings show the pass screens on the save's seasons: open until the
// player closes them, and the session hears of the close once.
TEST_F(IslandSessionScreenServicesTest, PassScreensOpenOnTheSavesSeasonsAndReportTheirCloseOnce) {
    FarmPassSeason& farm = SaveArea<PassSeasonsArea>(save)->GetFarmPassSeason("farm", 1);
    Run(farm);
    EXPECT_FALSE(session.IsFarmPassScreenOpen());
    session.ShowFarmPassScreen(Farm(), farm, std::nullopt, [this] { ++closed; });
    StepFrames(4, 0.1f);
    auto farmScreen = UIScreenLayout::FindScreen<FarmPassScreen>();
    ASSERT_TRUE(farmScreen);
    EXPECT_TRUE(session.IsFarmPassScreenOpen());
    EXPECT_FALSE(session.IsSeasonPassScreenOpen());
    EXPECT_EQ(&farmScreen->Season(), &farm);
    EXPECT_EQ(closed, 0);
    farmScreen->Close(nullptr);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(session.IsFarmPassScreenOpen());
    EXPECT_EQ(closed, 1);

    BattlePassSeason& battle = SaveArea<PassSeasonsArea>(save)->GetBattlePassSeason("season");
    Run(battle);
    session.ShowSeasonPassScreen(SeasonPass(), battle, [this] { ++closed; });
    StepFrames(6, 0.1f);  // past the entrance, which ends with the unlock button
    auto seasonScreen = UIScreenLayout::FindScreen<PassScreen>();
    ASSERT_TRUE(seasonScreen);
    EXPECT_TRUE(session.IsSeasonPassScreenOpen());
    EXPECT_FALSE(session.IsFarmPassScreenOpen());
    EXPECT_EQ(&seasonScreen->Season(), &battle);
    // The season's first day: its two tiers, the first one reached.
    ASSERT_EQ(seasonScreen->Slots().size(), 2U);
    EXPECT_TRUE(seasonScreen->Slot(0).ReachedBackShown());
    EXPECT_FALSE(seasonScreen->Slot(1).ReachedBackShown());
    EXPECT_EQ(seasonScreen->Slot(0).Button(0).State(), SlotButtonState::Active);
    EXPECT_TRUE(seasonScreen->UnlockButtonShown());
    seasonScreen->Close(nullptr);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(session.IsSeasonPassScreenOpen());
    EXPECT_EQ(closed, 2);
}

// A season the save does not hold could go while its screen shows: nothing opens and the
// session goes on at once.
TEST_F(IslandSessionScreenServicesTest, ASeasonTheSaveDoesNotHoldClosesAtOnce) {
    FarmPassSeason farm;
    Run(farm);
    session.ShowFarmPassScreen(Farm(), farm, std::nullopt, [this] { ++closed; });
    BattlePassSeason battle;
    Run(battle);
    session.ShowSeasonPassScreen(SeasonPass(), battle, [this] { ++closed; });
    EXPECT_EQ(closed, 2);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(session.IsFarmPassScreenOpen());
    EXPECT_FALSE(session.IsSeasonPassScreenOpen());
    EXPECT_EQ(closed, 2);
}

// The game manager's teardown takes every screen the session opened off the layout.
TEST_F(IslandSessionScreenServicesTest, TheGameManagersTeardownRemovesEveryOpenScreen) {
    FarmPassSeason& farm = SaveArea<PassSeasonsArea>(save)->GetFarmPassSeason("farm", 1);
    Run(farm);
    BattlePassSeason& battle = SaveArea<PassSeasonsArea>(save)->GetBattlePassSeason("season");
    Run(battle);
    session.ShowFarmPassScreen(Farm(), farm, std::nullopt, [this] { ++closed; });
    session.ShowSeasonPassScreen(SeasonPass(), battle, [this] { ++closed; });
    StepFrames(6, 0.1f);
    ASSERT_EQ(UIScreenLayout::Screens().size(), 2U);

    IslandGameManagerServices().RemoveOpenScreens();
    EXPECT_TRUE(UIScreenLayout::Screens().empty());
}

// The chest offer counts as open while the layout holds it, and the session's close answers its
// opener that the offer was not earned; no store screen is ever open.
TEST_F(IslandSessionScreenServicesTest, TheChestOfferIsOpenUntilTheSessionClosesItUnearned) {
    Loomwork::UI::Testing::AddQuietScreenScene<ChestOfferScreen>("ChestOfferScreen");
    std::optional<bool> earned;
    ChestOfferScreen::Show(
        ChestOfferScreen::Parameters{
            .ChestResourceSet = GameSettings::ChestResourceSet::Create(ResourceType::Money, 50, 3)},
        [&earned](const ChestOfferScreen::Result& result) { earned = result.Earned; });
    StepFrames(4, 0.1f);
    EXPECT_TRUE(session.IsScreenOpen(SessionScreen::ChestOffer));
    EXPECT_FALSE(session.IsScreenOpen(SessionScreen::Store));

    session.CloseChestOfferScreen();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(session.IsScreenOpen(SessionScreen::ChestOffer));
    EXPECT_EQ(earned, false);
    session.CloseChestOfferScreen();
}

// The tickets store is the store sent to its tickets: a store that sells none closes unbought,
// and while any store stands open the tickets store closes at once without a second one.
TEST_F(IslandSessionScreenServicesTest, TheTicketsStoreClosesAtOnceWithoutTicketsOrOverAStore) {
    Loomwork::UI::Testing::AddQuietScreenScene<StoreScreen>(StoreScreen::SceneName);
    session.ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, [this] { ++closed; });
    EXPECT_EQ(closed, 0);
    StepFrames(1, 0.1f);
    const auto store = UIScreenLayout::FindScreen<StoreScreen>();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Params().SnapTo, StoreScreen::TicketsContainer);
    EXPECT_TRUE(store->Params().RequireSnapTarget);
    EXPECT_EQ(store->Params().ActionSource, "not_enough");
    StepFrames(6, 0.1f);
    EXPECT_FALSE(session.IsScreenOpen(SessionScreen::Store));
    EXPECT_EQ(closed, 1);

    session.ShowStoreScreen(std::nullopt, "test", ActionInitiator::User, nullptr,
                            [this] { ++closed; });
    StepFrames(6, 0.1f);
    ASSERT_TRUE(session.IsScreenOpen(SessionScreen::Store));
    EXPECT_FALSE(session.IsScreenOpen(SessionScreen::StoreTickets));
    session.ShowStoreTicketsScreen("not_enough", ActionInitiator::Game, [this] { ++closed; });
    EXPECT_EQ(closed, 2);
    StepFrames(2, 0.1f);
    EXPECT_EQ(UIScreenLayout::Screens().size(), 1U);

    session.CloseStoreScreen(false);
    StepFrames(6, 0.1f);
    EXPECT_FALSE(session.IsScreenOpen(SessionScreen::Store));
    EXPECT_EQ(closed, 3);
}

// The update notice shows once per version of the game, and only to a player past its mission: a
// player short of it skips this version's pages for good; the next version shows them once the
// mission is done, and the session hears of the close once.
TEST_F(IslandSessionScreenServicesTest, TheUpdateNoticeShowsOncePerVersionPastItsMission) {
    Loomwork::UI::Testing::AddQuietScreenScene<GameUpdateInfoScreen>(
        GameUpdateInfoScreen::SceneName);
    const std::string version = Engine::ApplicationInfo::Version();
    const auto show = [this] {
        session.ShowGameUpdateInfoScreen([this] { ++closed; });
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<GameUpdateInfoScreen>();
    };
    Engine::ApplicationInfo::SetVersion("1.0");
    EXPECT_FALSE(show()) << "shown before its mission";
    EXPECT_EQ(closed, 1);
    SaveArea<MissionsArea>(save)->SetMissionCompleted(
        GameSettings::Get().ShowGameUpdateInfoScreenAfterMission());
    EXPECT_FALSE(show()) << "this version's pages came back";
    EXPECT_EQ(closed, 2);

    Engine::ApplicationInfo::SetVersion("1.1");
    const auto notice = show();
    ASSERT_TRUE(notice);
    EXPECT_EQ(closed, 2);
    notice->Close(GameUpdateInfoResult{true});
    StepFrames(4, 0.1f);
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(SaveArea<TimersAndOffersArea>(save)->IsGameUpdateInfoScreenWasShown());
    EXPECT_FALSE(show());
    EXPECT_EQ(closed, 4);
    Engine::ApplicationInfo::SetVersion(version);
}

}  // namespace
}  // namespace Game
