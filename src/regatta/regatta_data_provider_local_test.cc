/*
 * Runs the local race provider through whole calls and checks both its answers and the list it
 * keeps between them. Testing::AwaitFrames hands back each finished result, so a test reads as a
 * plain sequence. The fixture owns the clan and account the provider reads through its sources,
 * and gathers reported errors in one list. Order matters within a test: a mission list comes
 * before a reservation, a board before a score change.
 */
#include "regatta/regatta_data_provider_local.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/random_seed.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/random_stream_seed.h"
#include "regatta/regatta_await_test_support.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_mission.h"
#include "save/save_test_support.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {
namespace {

using Sunmeadow::Nakama::NakamaResultCode;

// One blueprint in each group the slots draw from.
std::vector<RegattaMissionBlueprint> EveryGroup() {
    std::vector<RegattaMissionBlueprint> blueprints;
    // The slots map asks for groups 0 to 4, and a single blueprint in each leaves no choice within
    // a group: slot index 3 maps to group 2, so its mission must be named group_2.
    for (int group = 0; group <= 4; ++group) {
        RegattaMissionBlueprint blueprint;
        blueprint.Name = "group_" + std::to_string(group);
        blueprint.GenerateData.Group = group;
        blueprint.Duration = 1800;
        blueprint.Rewards = RegattaMissionReward(10);
        blueprint.Tasks = {{10, ""}};
        blueprints.push_back(blueprint);
    }
    return blueprints;
}

class RegattaDataProviderLocalTest : public Testing::MissionsTest {
protected:
    // Both generators get a fixed seed so that the draws repeat. Members are built before this
    // body runs, so the provider already exists here and only draws made after its construction
    // follow the seeds.
    RegattaDataProviderLocalTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        Engine::SeedRandom(11);
        Runtime::SeedRandomStreams(11);
        TimeManager::SetUnixTimestamp(1'767'225'600);
        TimeManager::LoadSavedTime();
        provider.ErrorHandled().Add(
            [this](const NakamaOperationStatus& status) { errors.push_back(status.message); });
    }

    std::optional<RegattaDataProviderLocal::Clan> clan =
        RegattaDataProviderLocal::Clan{"c1", "Reef"};
    std::optional<std::string> account = "me";

    // The lambdas hold the fixture, not copies of its values, so a test that resets the clan later
    // changes what the next call sees. With no clanmates listed, the provider makes up takers
    // whose ids start with test-user-.
    RegattaDataProviderLocal::Sources Sources() {
        return {[this] { return clan; }, [] { return std::vector<std::string>{}; },
                [this] { return account; }, [] { return std::string("regatta_lb_local"); },
                [] {
                    return std::string("regatta_profile_local");
                }};
    }

    RegattaDataProviderLocal provider{Sources(), EveryGroup()};
    std::vector<std::string> errors;
};

TEST_F(RegattaDataProviderLocalTest, AListDealsEightSlotsAndMissionsOfGeneratedClanmates) {
    const auto missions = Testing::AwaitFrames(provider.GetMissions("p", 0)).Value();
    ASSERT_TRUE(missions);
    ASSERT_GE(missions->size(), 9u);
    ASSERT_LE(missions->size(), 11u);
    const auto& slots = RegattaDataProviderLocal::SlotsMap;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const RegattaMissionRecord& record = *(*missions)[i]->Record();
        EXPECT_EQ(record.Name, "group_" + std::to_string(slots[i]));
        EXPECT_TRUE(IsEmptyRegattaId(record.UserId));
        // A slot is either ready or on its five-minute cooldown. The clock is read after the
        // answer came, so a cooling slot shows slightly under 5 and a ready one about zero or
        // less.
        const double cooldown = (record.StartTime - Runtime::DateTime::UtcNow()).TotalMinutes();
        EXPECT_TRUE(cooldown < 0.1 || (cooldown > 4.9 && cooldown <= 5.0)) << cooldown;
    }
    for (std::size_t i = slots.size(); i < missions->size(); ++i) {
        EXPECT_TRUE((*missions)[i]->Record()->UserId->starts_with("test-user-"));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(RegattaDataProviderLocalTest,
       AReservedMissionMovesBehindTheSlotsAndAFreshOneCoolsInItsPlace) {
    const auto missions = Testing::AwaitFrames(provider.GetMissions("p", 0)).Value();
    ASSERT_TRUE(missions && missions->size() > 3);
    const std::string id = *(*missions)[2]->Record()->Id;
    const auto reserved = Testing::AwaitFrames(provider.ReserveMission("p", id));
    ASSERT_TRUE(reserved.IsSuccess());
    ASSERT_NE(reserved.Value().NewMission, nullptr);
    const std::vector<RegattaMissionRecord>& kept = *provider.KeptMissions();
    EXPECT_EQ(kept[2].Id, reserved.Value().NewMission->Record()->Id);
    EXPECT_TRUE(IsEmptyRegattaId(kept[2].UserId));
    EXPECT_NEAR((kept[2].StartTime - Runtime::DateTime::UtcNow()).TotalMinutes(), 5.0, 0.1);
    // Indexes 0 to 7 are the slots, so 8 is the first place behind them, ahead of the missions
    // clanmates had already taken.
    EXPECT_EQ(kept[8].Id, id);
    EXPECT_EQ(kept[8].UserId, "me");
    EXPECT_EQ(reserved.Value().TakenTime, TimeManager::UTCNow());

    // At least one clanmate's mission was in the list from the start, so the last entry is theirs.
    // The player can neither complete nor cancel it, and the refusal reads as if it did not exist.
    const std::string mate = *kept.back().Id;
    for (const auto& finish :
         {&RegattaDataProviderLocal::CompleteMission, &RegattaDataProviderLocal::CancelMission}) {
        // Clearing first lets the exact comparison prove one report per call. The token is passed
        // outright below because default arguments do not apply through a pointer to member.
        errors.clear();
        EXPECT_FALSE(Testing::AwaitFrames((provider.*finish)("p", mate, {})).IsSuccess());
        EXPECT_EQ(errors, (std::vector<std::string>{"Mission not found."}));
    }
    EXPECT_TRUE(Testing::AwaitFrames(provider.CompleteMission("p", id)).IsSuccess());
    // The reservation added one entry and the completion removed it: a list of 9 grows to 10 and
    // returns to 9.
    EXPECT_EQ(kept.size(), missions->size());
}

TEST_F(RegattaDataProviderLocalTest,
       GroupsWithoutBlueprintsDealNoSlotAndAReservationStaysInTheList) {
    // As with the built-in library: one challenge in group 0 and the fixed groups 3 and 4.
    std::vector<RegattaMissionBlueprint> blueprints = EveryGroup();
    std::erase_if(blueprints, [](const RegattaMissionBlueprint& blueprint) {
        return blueprint.GenerateData.Group == 1 || blueprint.GenerateData.Group == 2;
    });
    RegattaDataProviderLocal few{{[this] { return clan; }, {}, [this] { return account; }, {}, {}},
                                 blueprints};
    const auto missions = Testing::AwaitFrames(few.GetMissions("p", 0)).Value();
    ASSERT_TRUE(missions);
    int slots = 0;
    for (const auto& mission : *missions) {
        slots += IsEmptyRegattaId(mission->Record()->UserId) ? 1 : 0;
    }
    // Without groups 1 and 2, the slots map 0, 1, 1, 2, 2, 3, 3, 4 keeps only 0, 3, 3 and 4, which
    // makes four slots.
    EXPECT_EQ(slots, 4);
    const std::string id = *missions->front()->Record()->Id;
    const auto result = Testing::AwaitFrames(few.ReserveMission("p", id));
    ASSERT_TRUE(result.IsSuccess());
    // A replacement drawn for a group without blueprints leaves the slot empty.
    const std::vector<RegattaMissionRecord>& kept = *few.KeptMissions();
    EXPECT_EQ(kept.size(), missions->size() + (result.Value().NewMission ? 1 : 0));
    const auto reserved =
        std::ranges::find(kept, std::optional<std::string>(id), &RegattaMissionRecord::Id);
    ASSERT_NE(reserved, kept.end());
    EXPECT_EQ(reserved->UserId, "me");
    // Four slots, at most three taken missions and one replacement make at most eight entries, so
    // the last index is 7 or less and the 8 never decides: the reserved mission has to be last.
    EXPECT_EQ(reserved - kept.begin(), std::min<std::ptrdiff_t>(8, kept.size() - 1));
}

TEST_F(RegattaDataProviderLocalTest, WithoutAClanEveryOperationIsRefusedOnce) {
    clan.reset();
    EXPECT_EQ(Testing::AwaitFrames(provider.GetRegattaStatus("lb")).Status().code,
              NakamaResultCode::ClientAbortedError);
    EXPECT_EQ(Testing::AwaitFrames(provider.GetMissionsStatus("p")).Status().message,
              "No clan found.");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(RegattaDataProviderLocalTest, TheSwitchLosesAboutOneCallInSix) {
    Engine::PlayerPrefs::SetInt(RegattaDataProviderLocal::SimulatePreference, 1);
    int lost = 0;
    // One call in six loses ten of sixty on average. The bounds 3 and 20 check that rate loosely,
    // without tying the test to one sequence of draws.
    for (int call = 0; call < 60; ++call) {
        const auto status = Testing::AwaitFrames(provider.GetMissionsStatus("p"));
        if (!status.IsSuccess()) {
            ++lost;
            EXPECT_EQ(status.Status().code, NakamaResultCode::ServerError);
        } else {
            EXPECT_GE(status.Value()->MissionsLeft, 1);
            EXPECT_LE(status.Value()->MissionsLeft, 4);
        }
    }
    EXPECT_GE(lost, 3);
    EXPECT_LE(lost, 20);
    for (const std::string& error : errors) {
        EXPECT_EQ(error, "Network ERROR.");
    }
}

TEST_F(RegattaDataProviderLocalTest, TheMetadataRewardsAndTheBoardsScoreChange) {
    const auto data =
        Testing::AwaitFrames(provider.GetLeaderboardData("regatta_lb_local", std::nullopt)).Value();
    ASSERT_TRUE(data.Modified && data.Value && data.Value->Leagues);
    ASSERT_EQ(data.Value->Leagues->size(), 5u);
    for (const RegattaLeagueConfig& league : *data.Value->Leagues) {
        std::vector<int> places;
        for (const RegattaReward& reward : *league.FinalRewards) {
            places.push_back(reward.Target);
        }
        EXPECT_EQ(places, (std::vector{1, 2, 3, 4, 11, 20, 29}));
        const auto& ongoing = *league.OngoingRewards;
        ASSERT_GE(ongoing.size(), 1u);
        ASSERT_LE(ongoing.size(), 4u);
        EXPECT_EQ(ongoing[0].Target, 900);
        for (std::size_t i = 1; i < ongoing.size(); ++i) {
            EXPECT_GE(ongoing[i].Target, 200);
            EXPECT_LE(ongoing[i].Target, 699);
            // The first marker is fixed at 900 and the drawn ones start lower, so only drawn
            // neighbours are compared: in 900, 250, 420 the step from 250 to 420 is 170 and
            // passes, while 900 to 250 would fail.
            if (i > 1) {
                EXPECT_GT(ongoing[i].Target - ongoing[i - 1].Target, 150);
            }
        }
    }

    EXPECT_FALSE(provider.TryChangeLeaderboardRecordScore(5, 5000));  // no board yet
    const auto board =
        Testing::AwaitFrames(provider.GetLeaderboardRecords("regatta_lb_local", 0)).Value();
    ASSERT_NE(board, nullptr);
    // The owner is noted first because sorting moves the record: 5000 more points lift it from
    // index 5 to the top. The board in hand is the provider's own, so it shows the new order
    // without another request.
    const std::string owner = board->GetRecordAt(5)->OwnerId();
    EXPECT_TRUE(provider.TryChangeLeaderboardRecordScore(5, 5000));
    EXPECT_EQ(board->GetRecordAt(0)->OwnerId(), owner);
    EXPECT_EQ(board->GetRecordAt(0)->RankNum(), 1);
    EXPECT_EQ(board->GetRecordAt(1)->RankNum(), 2);
    // The board has 24 records at indexes 0 to 23, so 24 is the first index past the end.
    EXPECT_FALSE(provider.TryChangeLeaderboardRecordScore(24, 1));
    EXPECT_FALSE(provider.TryChangeLeaderboardRecordScore(-1, 1));

    const auto profiles = Testing::AwaitFrames(provider.GetMissionsProfiles()).Value();
    ASSERT_TRUE(profiles && profiles->size() == 1 && profiles->front().Settings);
    EXPECT_EQ(profiles->front().Id, "regatta_profile_local");
    EXPECT_EQ(profiles->front().Settings->QuestsRestrictions.at(4), 5);
}

TEST_F(RegattaDataProviderLocalTest, TheRaceItMakesUpDoesNotMoveWithTheGamesOtherDraws) {
    // The board's clans and scores, the leagues' markers and the missions' names and takers of a
    // fresh provider, with `otherDraws` of the engine's own before each call.
    auto race = [&](int otherDraws) {
        // The streams start from the same seed in both runs, while the engine's generator is not
        // seeded again. A provider drawing from the latter would be expected to give another race
        // after the extra draws.
        Runtime::SeedRandomStreams(3);
        RegattaDataProviderLocal fresh{Sources(), EveryGroup()};
        auto others = [&] {
            for (int i = 0; i < otherDraws; ++i) {
                (void)Engine::Random::Value();
            }
        };
        std::vector<std::string> seen;
        others();
        const auto data =
            Testing::AwaitFrames(fresh.GetLeaderboardData("regatta_lb_local", std::nullopt))
                .Value();
        for (const RegattaLeagueConfig& league : *data.Value->Leagues) {
            for (const RegattaReward& reward : *league.OngoingRewards) {
                seen.push_back("marker " + std::to_string(reward.Target));
            }
        }
        others();
        const auto board =
            Testing::AwaitFrames(fresh.GetLeaderboardRecords("regatta_lb_local", 0)).Value();
        for (const auto& record : board->RecordsTyped()) {
            seen.push_back(record->Username() + " " + std::to_string(record->ScoreNum()));
        }
        others();
        const auto missions = Testing::AwaitFrames(fresh.GetMissions("p", 0)).Value();
        for (const auto& mission : *missions) {
            // Start times are left out because they follow the device clock. Eleven characters
            // keep the ten of test-user- and one more, and a slot without a taker's id adds an
            // empty string.
            seen.push_back(*mission->Record()->Name + " "
                           + mission->Record()->UserId.value_or("").substr(0, 11));
        }
        return seen;
    };
    EXPECT_EQ(race(0), race(5));
}

}  // namespace
}  // namespace Game::Regatta
