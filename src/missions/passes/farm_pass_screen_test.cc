#include "missions/passes/farm_pass_screen.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/farm_pass_notifications_handler.h"
#include "missions/passes/farm_pass_icon_handler.h"
#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_mission_view.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/seeded_random.h"
#include "settings/sprite_reference.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using State = SlotButtonState;

const DateTime kStart(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);

struct PassOptions {
    int stages = 5;
    bool premiumScreen = false;
    // The reward of the premium track of these stages is the chest "gold_chest".
    std::vector<int> goldChestStages;
    // Premium missions a day (with them the library's "enemies" next to "holes").
    int passMissions = 0;
};

// A pass "farm" of `stages` stages of 100 points (wood free, money premium), a bonus chest every
// 50 points after the last stage, and one basic mission a day (two holes) with `passMissions`
// premium ones (the library then also kills three enemies).
std::string PassSettings(const PassOptions& options) {
    std::string entries;
    for (int i = 0; i < options.stages; ++i) {
        const bool chest =
            std::ranges::find(options.goldChestStages, i) != options.goldChestStages.end();
        entries += std::string(i == 0 ? "" : ",") + R"({"_rewards": [
            {"_resourceType": "Wood", "_amount": )"
                   + std::to_string(10 * (i + 1)) + "}, "
                   + (chest ? R"({"_rewardType": "Chest", "_id": "gold_chest"})"
                            : R"({"_resourceType": "Money", "_amount": 100})")
                   + "]}";
    }
    return std::string(R"({"_dailyMissionsLibrary": {"_missionGroups": [
            {"_group": "Misc", "_missions": [{"_id": "holes", "_type": "DigHole"})")
           + (options.passMissions > 0 ? R"(, {"_id": "enemies", "_type": "KillEnemy"})" : "")
           + R"(]}]},
        "_farmPassSettings": {"_usePremiumScreen": )"
           + std::string(options.premiumScreen ? "true" : "false") + R"(,
          "_missionWeights": [{"_missionGroup": "Misc", "_baseWeight": 10, "_passWeight": 10}],
          "_passScreenData": [{"_colorScheme": "Farm"}, {"_colorScheme": "Fishing"}],
          "_farmPasses": [{"_passID": "farm", "_passPremiumIapID": "farm_premium",
            "_colorScheme": "Fishing", "_benefitSize": 12.5,
            "_pointsForReward": 100, "_basePoints": 20, "_passPoints": 40,
            "_totalBaseMissions": 1, "_totalPassMissions": )"
           + std::to_string(options.passMissions) + R"(,
            "_isBonusRewardsEnabled": true, "_bonusChestID": "bonus_chest",
            "_bonusRewardPoints": 50, "_missions": [{"_id": "holes", "_target": 2})"
           + (options.passMissions > 0 ? R"(, {"_id": "enemies", "_target": 3})" : "") + R"(],
            "_entries": [)"
           + entries + "]}]}}";
}

class FarmPassScreenTest : public Testing::MissionsTest {
protected:
    FarmPassScreenTest() {
        Prepare();
        Install({});
    }

    void Prepare() {
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);
        PassScreenServices::SetCurrent(passServices);
    }

    // The next run of the game: the process reset, the save kept without its pass missions. The
    // settings of a run are installed once, so a test with a pass of its own starts one.
    void Rerun() {
        manager->Deinit();
        Restart();
        Prepare();
        SaveArea<PassSeasonsArea>(save)->ActiveFarmPassMissions().clear();
    }

    static int BarValue(const FarmPassScreen& screen) {
        const auto bars =
            screen.SceneObject()->GetComponentsInChildren<Loomwork::UI::ProgressBarNumbered>();
        return bars.size() == 1 ? bars.front()->NumberedValue() : -1;
    }

    ~FarmPassScreenTest() override { PassScreenServices::SetCurrent(nullptr); }

    void Install(const PassOptions& options) {
        Testing::InstallSettings(PassSettings(options));
        season = std::make_shared<FarmPassSeason>();
        season->Start(kStart);
        season->Update(kStart + TimeSpan::FromHours(1));
        manager->SyncMissions(Set(), season, true);
    }

    const FarmPassSet& Set() const { return GameSettings::Get().FarmPasses().front(); }

    // Opens the screen and lets its appearance end.
    Engine::Ref<FarmPassScreen> Open(const std::string& focusRewardId = "") {
        FarmPassScreen::Show("",
                             FarmPassScreen::Parameters{season, &Set(), focusRewardId, manager});
        StepFrames(4, 0.1f);
        return Loomwork::UI::UIScreenLayout::FindScreen<FarmPassScreen>();
    }

    // The states of every row's free and premium cells, with "+lock" where the lock shows.
    static std::vector<std::string> Cells(const FarmPassScreen& screen) {
        std::vector<std::string> cells;
        for (const auto& slot : screen.Slots()) {
            for (int t = 0; t < slot->ButtonCount(); ++t) {
                const FarmPassScreenSlotButton& button = slot->Button(t);
                cells.push_back(std::string(Runtime::EnumName(button.State()))
                                + (button.LockShown() ? "+lock" : ""));
            }
        }
        return cells;
    }

    // The recorded calls of one pass-event member.
    std::vector<std::string> PassEvents(const std::string& member) const {
        std::vector<std::string> found;
        std::ranges::copy_if(
            saveServices->calls, std::back_inserter(found),
            [&](const std::string& call) { return call.starts_with(member + " "); });
        return found;
    }

    // The day's mission completed and waiting for its claim.
    void CompleteMission() { manager->ActiveMissions().front()->ForceComplete(); }

    std::shared_ptr<Testing::RecordingPassScreenServices> passServices =
        std::make_shared<Testing::RecordingPassScreenServices>();
    SeededRandom random{3};
    std::shared_ptr<PassMissionsManager> manager = std::make_shared<PassMissionsManager>(&random);
    std::shared_ptr<FarmPassSeason> season;
};

TEST_F(FarmPassScreenTest, CellsFollowTheReachedStagesAndThePremium) {
    struct Case {
        const char* name;
        int points;
        bool premium;
        std::string stageText;
        int barValue;
        std::vector<std::string> cells;
    };

    const std::vector<Case> cases = {
        {"no points",
         0,
         false,
         "1",
         0,
         {"Locked", "Locked+lock", "Locked", "Locked+lock", "Locked", "Locked+lock"}},
        {"within the first stage",
         40,
         false,
         "1",
         40,
         {"Locked", "Locked+lock", "Locked", "Locked+lock", "Locked", "Locked+lock"}},
        // At a boundary the stage is reached and the bar starts again.
        {"a stage boundary",
         100,
         false,
         "2",
         0,
         {"Active", "Locked+lock", "Locked", "Locked+lock", "Locked", "Locked+lock"}},
        {"two stages with the premium",
         250,
         true,
         "3",
         50,
         {"Active", "Active", "Active", "Active", "Locked", "Locked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rerun();
        Install({3, false, {}});
        season->EarnPassPoints(c.points);
        season->SetIsPremiumPurchased(c.premium);
        const Engine::Ref<FarmPassScreen> screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->StageText(), c.stageText);
        EXPECT_EQ(BarValue(*screen), c.barValue);
        EXPECT_EQ(Cells(*screen), c.cells);
        std::vector<bool> numbers;
        for (const auto& slot : screen->Slots()) {
            numbers.push_back(slot->NumberShown());
        }
        EXPECT_EQ(std::ranges::count(numbers, true), c.points / 100);
    }
}

TEST_F(FarmPassScreenTest, TapsClaimReachedRewardsAndExplainTheLockedOnes) {
    season->EarnPassPoints(500);
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    const int woodBefore =
        SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Wood);

    screen->Slot(4).Button(0).Tap();
    EXPECT_EQ(screen->Slot(4).Button(0).State(), State::Claimed);
    EXPECT_TRUE(season->IsRewardTaken(4, 0));
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Wood),
              woodBefore + 50);
    EXPECT_THAT(PassEvents("TrackSeasonGetRewards"),
                ElementsAre("TrackSeasonGetRewards farm 5 0 fp_season_get_rewards"));
    EXPECT_THAT(passServices->calls, Contains("ShowLootScreen Resource season_rewards_key"));

    passServices->calls.clear();
    screen->Slot(4).Button(0).Tap();  // claimed
    screen->Slot(4).Button(1).Tap();  // reached, premium not bought
    EXPECT_THAT(passServices->calls, ElementsAre("ShowMessage reward_already_claimed_key",
                                                 "ShowMessage buy_season_pass_first_key"));
    EXPECT_TRUE(season->IsRewardTaken(4, 0));
    EXPECT_FALSE(season->IsRewardTaken(4, 1));
}

TEST_F(FarmPassScreenTest, ALockedPremiumTapOpensThePremiumScreenWhenTheSettingsUseIt) {
    Rerun();
    Install({3, true, {}});
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    passServices->calls.clear();
    screen->Slot(0).Button(0).Tap();  // not reached
    screen->Slot(0).Button(1).Tap();  // not reached either
    season->EarnPassPoints(100);
    screen->Slot(0).SetAsReached();
    screen->Slot(0).Button(1).Tap();
    EXPECT_THAT(passServices->calls,
                ElementsAre("ShowMessage complete_fp_missions_key",
                            "ShowMessage complete_fp_missions_key", "ShowFarmPassPremiumScreen"));
    // The footer offers the premium screen rather than the purchase cell.
    EXPECT_TRUE(screen->ShowPremiumPassShown());
    EXPECT_FALSE(screen->StatusCellShown());
    EXPECT_FALSE(screen->ActivePremiumShown());
}

TEST_F(FarmPassScreenTest, TheHeaderBenefitAndTimerFollowThePassAndTheGameClock) {
    saveServices->now = kStart + TimeSpan::FromDays(2) + TimeSpan::FromHours(6);
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    // The header of the pass's scheme, and the premium's benefit.
    Engine::Transform& root = screen->SceneObject()->Transform();
    std::vector<std::string> headers;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Engine::SceneObject& child = *root.GetChild(i).SceneObject();
        if (child.Name().ends_with("Header") && child.ActiveSelf()) {
            headers.push_back(child.Name());
        }
    }
    EXPECT_THAT(headers, ElementsAre("FishingHeader"));
    Engine::Transform* benefit = root.Find("Benefit");
    ASSERT_NE(benefit, nullptr);
    EXPECT_TRUE(benefit->SceneObject()->ActiveSelf());
    EXPECT_EQ(benefit->SceneObject()->GetComponent<Engine::UI::UIText>()->Text(), "12.5%");
    // Five stages: the season ends five days after its start.
    EXPECT_EQ(screen->Timer().GetCurrentTimeSpan(), TimeSpan::FromHours(66));
    saveServices->now = saveServices->now + TimeSpan::FromHours(6);
    EXPECT_EQ(screen->Timer().GetCurrentTimeSpan(), TimeSpan::FromHours(60));
}

TEST_F(FarmPassScreenTest, TheScreenGivesBackOnlyATrackingContextItTook) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free);
        passServices->trackingFree = free;
        passServices->calls.clear();
        const Engine::Ref<FarmPassScreen> screen = Open();
        ASSERT_TRUE(screen);
        screen->Close(nullptr);
        screen->Close(nullptr);
        StepFrames(4, 0.1f);
        std::vector<std::string> tracking;
        std::ranges::copy_if(
            passServices->calls, std::back_inserter(tracking),
            [](const std::string& call) { return call.find("Tracking") != std::string::npos; });
        if (free) {
            EXPECT_THAT(tracking, ElementsAre("TrySetPurchaseTrackingData FarmPass User",
                                              "ResetPurchaseTrackingData"));
        } else {
            EXPECT_THAT(tracking, ElementsAre("TrySetPurchaseTrackingData FarmPass User"));
        }
    }
}

TEST_F(FarmPassScreenTest, TheBonusChestIsCountedWhenGivenAndComesBackWithMorePoints) {
    // Five stages, then 100 more points: two chests' worth.
    season->EarnPassPoints(600);
    passServices->holdLoot = true;
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    FarmPassScreenBonusSlot& bonus = *screen->BonusSlot();
    EXPECT_THAT(bonus.DescriptionArguments(), ElementsAre("5", "50"));
    EXPECT_EQ(bonus.BarValue(), 50);
    ASSERT_TRUE(bonus.IsRewardAvailable());

    bonus.TryTakeReward();
    // Counted before the loot screen shows anything: a loot screen that never shows cannot
    // give the same chest again.
    EXPECT_EQ(season->TakenBonusAwards(), 1);
    EXPECT_FALSE(bonus.IsRewardAvailable());
    bonus.TryTakeReward();
    EXPECT_EQ(season->TakenBonusAwards(), 1);
    EXPECT_THAT(passServices->calls,
                Contains("GiveRewardChest bonus_chest farm_pass_bonus_chest").Times(1));
    EXPECT_THAT(PassEvents("TrackSeasonGetRewards"),
                ElementsAre("TrackSeasonGetRewards farm 6 0 fp_season_get_rewards"));

    // Once the loot shows, the second chest's points are there.
    passServices->heldLoot();
    EXPECT_TRUE(bonus.IsRewardAvailable());
    bonus.TryTakeReward();
    passServices->heldLoot();
    EXPECT_EQ(season->TakenBonusAwards(), 2);
    EXPECT_FALSE(bonus.IsRewardAvailable());
    EXPECT_EQ(bonus.BarValue(), 0);
}

TEST_F(FarmPassScreenTest, TheBonusBarStaysEmptyUntilTheLastStageIsWorkedOn) {
    struct Case {
        int points;
        int bar;
        bool available;
    };

    // Five stages of 100: the last stage is worked on from 400 points.
    const std::vector<Case> cases = {
        {300, 0, false}, {420, -80, false}, {500, 0, false}, {549, 49, false}, {575, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        FarmPassSeason probe;
        probe.EarnPassPoints(c.points);
        FarmPassScreenBonusSlot bonus;
        bonus.Initialize(Set(), probe, nullptr);
        EXPECT_EQ(bonus.BarValue(), c.bar);
        EXPECT_EQ(bonus.IsRewardAvailable(), c.available);
    }
}

TEST_F(FarmPassScreenTest, TabsOpenOnWhatIsWorthALookAndFollowTheNotifications) {
    // Nothing to claim anywhere: the rewards tab.
    Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->RewardsTabActive());
    EXPECT_FALSE(screen->RewardsBadgeShown());
    EXPECT_FALSE(screen->MissionsBadgeShown());
    EXPECT_THAT(PassEvents("TrackFarmPassOpen"), ElementsAre("TrackFarmPassOpen farm"));
    screen->Close(nullptr);
    StepFrames(2, 0.1f);

    // Only a mission to claim: the missions tab, which opening alone does not mark as viewed.
    CompleteMission();
    SaveArea<PassSeasonsArea>(save)->SetActiveFarmPassHasNotViewedMissions(true);
    SaveArea<PassSeasonsArea>(save)->SetIsFarmPassRewardClaimTutorialPassed(true);
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->RewardsTabActive());
    EXPECT_TRUE(screen->MissionsBadgeShown());
    EXPECT_TRUE(SaveArea<PassSeasonsArea>(save)->ActiveFarmPassHasNotViewedMissions());
    screen->OnTabSelected(true);
    EXPECT_TRUE(screen->RewardsTabActive());
    screen->OnTabSelected(false);
    EXPECT_FALSE(SaveArea<PassSeasonsArea>(save)->ActiveFarmPassHasNotViewedMissions());
    EXPECT_EQ(screen->Placement(), 2);

    // A reward to claim wins over the mission.
    screen->Close(nullptr);
    StepFrames(2, 0.1f);
    season->EarnPassPoints(100);
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->RewardsTabActive());
    EXPECT_TRUE(screen->RewardsBadgeShown());
    EXPECT_TRUE(screen->MissionsBadgeShown());
}

TEST_F(FarmPassScreenTest, EarnedPointsTurnTheStageWhenTheBarTopsAndReachTheRows) {
    SaveArea<PassSeasonsArea>(save)->SetIsFarmPassRewardClaimTutorialPassed(true);
    season->EarnPassPoints(90);
    CompleteMission();
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->RewardsTabActive());

    // The claim pays 20 points: 110, past the first stage, with nothing left to claim.
    manager->ActiveMissions().front()->TakeReward(true);
    EXPECT_EQ(screen->PassLevel(), 1);
    EXPECT_EQ(screen->StageText(), "1");
    EXPECT_TRUE(screen->RewardsTabActive());
    StepFrames(3, 0.1f);
    EXPECT_FALSE(screen->Slot(0).IsReached());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(screen->Slot(0).IsReached());
    EXPECT_EQ(screen->Slot(0).Button(0).State(), State::Active);
    EXPECT_EQ(screen->Slot(0).NumberBounces(), 1);

    // The bar reports its top fill: the counter turns to the new stage shortly after.
    const auto bars =
        screen->SceneObject()->GetComponentsInChildren<Loomwork::UI::ProgressBarNumbered>();
    ASSERT_EQ(bars.size(), 1u);
    const Engine::Ref<Loomwork::UI::ProgressBarNumbered>& bar = bars.front();
    bar->TopFillCompleted.Raise(0.5f);
    StepFrames(2, 0.05f);
    EXPECT_EQ(screen->StageText(), "1");
    bar->TopFillCompleted.Raise(1.0f);
    StepFrames(2, 0.05f);
    EXPECT_EQ(screen->StageText(), "2");
}

TEST_F(FarmPassScreenTest, APremiumBoughtWhileOpenUnlocksTheRowsInSightOneAfterAnother) {
    // Ten stages, three reached; a viewport of 1200 shows rows 0 to 6.
    Rerun();
    Install({10, false, {}});
    season->EarnPassPoints(300);
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->StatusCellShown());
    passServices->premiumScreenOpen = true;

    screen->StatusCell().OnPurchaseCompleted(true);
    EXPECT_TRUE(season->IsPremiumPurchased());
    EXPECT_THAT(saveServices->calls, Contains("TrackFarmPassPremiumPaid farm farm_premium 1 1"));
    EXPECT_THAT(passServices->calls, Contains("CloseFarmPassPremiumScreen"));
    EXPECT_TRUE(screen->ActivePremiumShown());
    EXPECT_FALSE(screen->StatusCellShown());

    // Each row's lock flies 0.55 s after its turn (0.2 s apart): rows 0, 1 and 2 at 0.75, 0.95
    // and 1.15 s.
    const auto premiumStates = [&] {
        std::vector<std::string> states;
        for (int i = 0; i < 4; ++i) {
            states.push_back(Runtime::EnumName(screen->Slot(i).Button(1).State()));
        }
        return states;
    };
    StepFrames(14, 0.05f);  // 0.7 s
    EXPECT_THAT(premiumStates(), ElementsAre("Locked", "Locked", "Locked", "Locked"));
    StepFrames(2, 0.05f);  // 0.8 s
    EXPECT_THAT(premiumStates(), ElementsAre("Active", "Locked", "Locked", "Locked"));
    StepFrames(8, 0.05f);  // 1.2 s
    EXPECT_THAT(premiumStates(), ElementsAre("Active", "Active", "Active", "Locked"));
    // Unreached premium cells stay locked but lose their lock mark.
    EXPECT_FALSE(screen->Slot(9).Button(1).LockShown());
}

TEST_F(FarmPassScreenTest, TheFocusRewardScrollsToItsLastStageAndBouncesThere) {
    Rerun();
    Install({12, false, {2, 9}});
    const Engine::Ref<FarmPassScreen> screen = Open("gold_chest");
    ASSERT_TRUE(screen);
    StepFrames(3, 0.1f);
    // Stage 9's centre at the viewport's middle: 160 × 9 + 80 − 600.
    EXPECT_FLOAT_EQ(screen->ScrollY(), 920);
    EXPECT_EQ(screen->Slot(9).Button(1).SingleBounces(), 1);
    EXPECT_EQ(screen->Slot(2).Button(1).SingleBounces(), 0);
}

TEST_F(FarmPassScreenTest, TheBonusChestTutorialRunsOncePerInstallation) {
    season->EarnPassPoints(560);
    Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    StepFrames(10, 0.1f);
    EXPECT_THAT(passServices->calls,
                Contains("ShowTutorialHand " + std::string(FarmPassScreen::BonusSlotTarget)));
    EXPECT_FALSE(SaveArea<PassSeasonsArea>(save)->IsFarmPassBonusChestTutorPassed());
    screen->BonusSlot()->TryTakeReward();
    StepFrames(2, 0.1f);
    EXPECT_TRUE(SaveArea<PassSeasonsArea>(save)->IsFarmPassBonusChestTutorPassed());
    screen->Close(nullptr);
    StepFrames(2, 0.1f);

    season->EarnPassPoints(50);
    passServices->calls.clear();
    screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->BonusSlot()->IsRewardAvailable());
    StepFrames(10, 0.1f);
    EXPECT_THAT(passServices->calls, Not(Contains(::testing::StartsWith("ShowTutorial"))));
}

// The missions tab lists the day's missions as mission cards under its content, in card order:
// a finished claim first, the premium mission not started next, a claimed one last. A claim
// through a card pays its points and lists the cards again in the new order, once.
TEST_F(FarmPassScreenTest, TheMissionsTabListsTheMissionCardsInCardOrder) {
    Rerun();
    Install({.stages = 5, .premiumScreen = false, .goldChestStages = {}, .passMissions = 1});
    SaveArea<PassSeasonsArea>(save)->SetIsFarmPassRewardClaimTutorialPassed(true);
    ASSERT_EQ(manager->ActiveMissions().size(), 2u);
    std::shared_ptr<PassMissionHolder> basic = manager->ActiveMissions()[0];
    std::shared_ptr<PassMissionHolder> premium = manager->ActiveMissions()[1];
    if (basic->IsPremium()) {
        std::swap(basic, premium);
    }
    ASSERT_TRUE(premium->IsPremium());
    ASSERT_FALSE(basic->IsPremium());
    basic->ForceComplete();

    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Engine::Transform* content = screen->Transform().Find("MissionsContent");
    ASSERT_NE(content, nullptr);
    const auto cards = screen->MissionCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Mission(), basic);
    EXPECT_EQ(cards[0]->RewardText(), "20");
    EXPECT_TRUE(cards[0]->TakeRewardShown());
    EXPECT_EQ(cards[0]->SceneObject()->Name(),
              std::string(FarmPassScreen::MissionCardTargetPrefix) + basic->Id());
    EXPECT_EQ(cards[1]->Mission(), premium);
    EXPECT_EQ(cards[1]->RewardText(), "40");
    EXPECT_TRUE(cards[1]->LockedShown());
    for (const auto& card : cards) {
        EXPECT_EQ(card->Transform().Parent(), content);
        EXPECT_TRUE(card->Enabled());
    }

    cards[0]->TapTakeReward();
    EXPECT_EQ(season->PassPoints(), 20);
    const auto after = screen->MissionCards();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]->Mission(), premium);
    EXPECT_EQ(after[1]->Mission(), basic);
    EXPECT_TRUE(after[1]->CompletedLockShown());
    StepFrame(0.1f);
    EXPECT_EQ(screen->SceneObject()->GetComponentsInChildren<PassMissionView>().size(), 2u);
}

TEST_F(FarmPassScreenTest, EveryFiveSecondsAFinishedMissionsCardPlaysItsRewardEffect) {
    Rerun();
    Install({.stages = 5, .premiumScreen = false, .goldChestStages = {}, .passMissions = 1});
    SaveArea<PassSeasonsArea>(save)->SetIsFarmPassRewardClaimTutorialPassed(true);
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    const auto cards = screen->MissionCards();
    ASSERT_EQ(cards.size(), 2u);
    const auto flares = [&] {
        std::vector<int> played;
        for (const auto& card : cards) {
            played.push_back(card->BasicFlaresPlayed() + card->PremiumFlaresPlayed());
        }
        return played;
    };
    // Nothing finished: the rounds pass without an effect and keep looking.
    StepFrames(50, 0.1f);
    EXPECT_EQ(flares(), (std::vector<int>{0, 0}));
    cards[1]->Mission()->ForceComplete();
    StepFrames(50, 0.1f);
    EXPECT_EQ(flares(), (std::vector<int>{0, 1}));
    StepFrames(50, 0.1f);
    EXPECT_EQ(flares(), (std::vector<int>{0, 2}));
    // The draw shuffles a copy: the screen's cards keep their card order.
    EXPECT_EQ(screen->MissionCards(), cards);
}

// The HUD button's picture follows the running season's icon, at the icon's own size, when it
// starts and at each change of the farm pass's state while it is enabled.
TEST_F(FarmPassScreenTest, TheButtonsPictureTakesTheSeasonsIconAtItsOwnSize) {
    Engine::Resources::Register("Icons/SeasonIcon", [] {
        return std::static_pointer_cast<Engine::Object>(
            Engine::Sprite::Create("SeasonIcon", Engine::Rect{0, 0, 64, 48}).Shared());
    });
    PassMissionsManager::SetInstance(manager);
    const auto notices =
        Engine::SceneObject::Create("Notices")->AddComponent<FarmPassNotificationsHandler>();
    const auto button = Engine::SceneObject::Create("Icon");
    const auto rect = button->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({120, 120});
    const auto image = button->AddComponent<Engine::UI::Image>();
    button->AddComponent<FarmPassIconHandler>()->SetIcon(image);
    // A season without an icon leaves the picture as it is.
    StepFrame(0.1f);
    EXPECT_FALSE(image->Sprite());
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{120, 120}));

    season->SeasonIcon = SpriteReference("Icons/SeasonIcon");
    notices->FarmPassStateChanged.Raise(*notices, FarmPassState{});
    ASSERT_TRUE(image->Sprite());
    EXPECT_EQ(image->Sprite()->Name(), "SeasonIcon");
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{64, 48}));

    // Disabled, it no longer follows.
    button->SetActive(false);
    image->SetSprite({});
    notices->FarmPassStateChanged.Raise(*notices, FarmPassState{});
    EXPECT_FALSE(image->Sprite());
    PassMissionsManager::SetInstance(nullptr);
}

class FarmPassScreenStoreTest : private Testing::FarmPremiumStore, public FarmPassScreenTest {};

// Without a premium screen the footer's cell sells the premium: a purchase on the missions tab
// reports its placement 2 and turns the footer to the owned mark.
TEST_F(FarmPassScreenStoreTest, TheFootersCellBuysThePremiumWhereTheTabSays) {
    const Engine::Ref<FarmPassScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->StatusCellShown());
    EXPECT_EQ(screen->StatusCell().PriceText(), "$4.99");
    screen->OnTabSelected(false);
    screen->SceneObject()
        ->Transform()
        .Find("PremiumCell/BuyPremium")
        ->SceneObject()
        ->GetComponent<Engine::UI::Button>()
        ->OnPointerClick({});
    StepFrames(3, 0.05f);
    EXPECT_TRUE(season->IsPremiumPurchased());
    EXPECT_THAT(saveServices->calls, Contains("TrackFarmPassPremiumPaid farm farm_premium 1 2"));
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_FALSE(screen->StatusCellShown());
    EXPECT_TRUE(screen->ActivePremiumShown());
}

}  // namespace
}  // namespace Game
