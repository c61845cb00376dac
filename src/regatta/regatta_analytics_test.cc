#include "regatta/regatta_analytics.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/runtime/date_time.h"
#include "publisher/quill_kit_test_support.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_mission.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {
namespace {

using QuillKitInternal::Testing::TrackedEvents;

// A clan board of (clan id, score) in rank order.
Leaderboards::LeaderboardRecordsList
Board(const std::vector<std::pair<std::string, std::int64_t>>& clans) {
    std::vector<Leaderboards::LeaderboardRecordsList::Record> records;
    for (const auto& [id, score] : clans) {
        records.push_back(std::make_shared<Leaderboards::LeaderboardRecord>(
            "lb", id, id + "-name", static_cast<int>(records.size()) + 1, score,
            Runtime::DateTime(), Runtime::DateTime()));
    }
    return Leaderboards::LeaderboardRecordsList(std::move(records), Leaderboards::OwnerType::Clan);
}

class RegattaAnalyticsTest : public ::testing::Test {
protected:
    RegattaAnalyticsTest() { QuillKitInternal::Testing::StartQuillKit(); }
};

TEST_F(RegattaAnalyticsTest, AJoinIsSentOnlyForTheClansFirstPointsWithTheScoredClansLowestFirst) {
    const auto board = Board({{"c3", 90}, {"mine", 30}, {"c2", 40}, {"c0", 0}});

    const struct {
        const char* name;
        std::int64_t score;
        const char* clan;
        bool sent;
    } cases[] = {
        {"the mission's points are all the clan has", 30, "mine", true},
        {"the clan had points before", 10, "mine", false},
        {"the board lacks the clan", 30, "other", false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = TrackedEvents("regatta_lb_join").size();
        RegattaAnalytics::TryTrackRegattaJoinLeaderboard(c.score, 4, board, c.clan);
        const auto events = TrackedEvents("regatta_lb_join");
        ASSERT_EQ(events.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(events.back().extra1, "4");
            EXPECT_EQ(events.back().extra2, R"([{"clan_id":"mine","score":30},)"
                                            R"({"clan_id":"c2","score":40},)"
                                            R"({"clan_id":"c3","score":90}])");
        }
    }
}

TEST_F(RegattaAnalyticsTest, AnUpdateListsEveryClanInRankOrderOnceTheBoardHoldsOurs) {
    auto board = Board({{"c3", 90}, {"mine", 30}, {"c0", 0}});
    board.AddEmptyRecords(2);

    RegattaAnalytics::TrackLeaderboardUpdate(std::nullopt, board, "other");
    EXPECT_TRUE(TrackedEvents("regatta_lb_update").empty());

    RegattaAnalytics::TrackLeaderboardUpdate(std::nullopt, board, "mine");
    const auto events = TrackedEvents("regatta_lb_update");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].extra1, "");
    EXPECT_EQ(events[0].extra2, R"([{"clan_id":"c3","score":90},{"clan_id":"mine","score":30},)"
                                R"({"clan_id":"c0","score":0}])");
}

// The missions read their kinds from the game's settings.
class RegattaMissionAnalyticsTest : public Testing::MissionsTest {
protected:
    RegattaMissionAnalyticsTest() { QuillKitInternal::Testing::StartQuillKit(); }
};

TEST_F(RegattaMissionAnalyticsTest,
       TheHeldMissionsStatesReportReachedUnreachedAndExpiredOnceOnlyForTheirMission) {
    const auto mission = [](const char* id) {
        return std::make_shared<RegattaMission>(id, "m", "me", Runtime::DateTime(),
                                                Runtime::DateTime(), 600, RegattaMissionReward(10),
                                                RegattaMissionTask{}, std::nullopt);
    };
    const auto held = mission("held");
    const auto other = mission("other");
    using State = RegattaMission::State;

    const struct {
        const char* name;
        const RegattaMission& mission;
        State state;
        const char* status;  // none when nothing is sent
    } steps[] = {
        {"falling below a target never reached", *held, State::InProgressByMe, nullptr},
        {"the target met", *held, State::Completed, "reached"},
        {"back below it", *held, State::InProgressByMe, "unreached"},
        {"another mission below its target", *other, State::InProgressByMe, nullptr},
        {"a cooldown", *held, State::Cooldown, nullptr},
        {"a clanmate's", *held, State::TakenByClanmate, nullptr},
        {"the time limit passed", *held, State::Expired, "expired"},
        // A view's fresh look at the held mission, or its read-back after a restart.
        {"expired once more", *held, State::Expired, nullptr},
    };

    RegattaCache cache;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = TrackedEvents("regatta_challenge_update").size();
        RegattaAnalytics::TrackMissionStateChanged(step.mission, step.state, cache);
        const auto events = TrackedEvents("regatta_challenge_update");
        ASSERT_EQ(events.size(), before + (step.status ? 1 : 0));
        if (step.status) {
            EXPECT_NE(events.back().extra1.find(R"("challenge_id":"held")"), std::string::npos);
            EXPECT_NE(events.back().extra1.find(std::string(R"("challenge_status":")") + step.status
                                                + "\""),
                      std::string::npos)
                << events.back().extra1;
        }
    }
    EXPECT_EQ(cache.LastReadyToCompleteMissionID, "held");
    EXPECT_EQ(cache.LastExpiredMissionID, "held");
}

}  // namespace
}  // namespace Game::Regatta
