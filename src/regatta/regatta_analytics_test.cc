/*
 * Calls the race's event senders and reads back what the publisher's test kit recorded, checking
 * both whether an event went out and what it carried. Where cases run in a loop the recorded
 * events pile up, so a case looks at the count taken just before its call or at the newest event.
 * Board builds the leaderboards for the clan events. Senders that depend on cached state get a
 * RegattaCache filled by the test; in the mission state test one cache lives through all the
 * steps, which makes their order matter.
 */
#include "regatta/regatta_analytics.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/results/nakama_operation_status.h"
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
        // The rank is the number of records already stored plus one, read before this record is
        // pushed: the first clan gets 1, the second 2. The caller's order therefore sets the
        // ranks, whatever the scores are.
        records.push_back(std::make_shared<Leaderboards::LeaderboardRecord>(
            "lb", id, id + "-name", static_cast<int>(records.size()) + 1, score,
            Runtime::DateTime(), Runtime::DateTime()));
    }
    return Leaderboards::LeaderboardRecordsList(std::move(records), Leaderboards::OwnerType::Clan);
}

// GoogleTest builds a new fixture for each test, so the kit is started again before every test
// body.
class RegattaAnalyticsTest : public ::testing::Test {
protected:
    RegattaAnalyticsTest() { QuillKitInternal::Testing::StartQuillKit(); }
};

TEST_F(RegattaAnalyticsTest, AJoinIsSentOnlyForTheClansFirstPointsWithTheScoredClansLowestFirst) {
    // c2 stands behind mine although it has more points, so reading the ranks backwards would give
    // c2, mine, c3. The expected mine 30, c2 40, c3 90 needs a sort by score, and c0 drops out for
    // having no points.
    const auto board = Board({{"c3", 90}, {"mine", 30}, {"c2", 40}, {"c0", 0}});

    // What counts is whether the mission's points equal the clan's score on the board. With 30
    // against 30 the clan had nothing before; with 10 against 30 it already had 20, so it joined
    // earlier.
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
        // A wrong count ends the test here, which keeps back() below from being called on an empty
        // list.
        ASSERT_EQ(events.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // The bucket travels as text in the first extra, the board as JSON in the second.
            EXPECT_EQ(events.back().extra1, "4");
            EXPECT_EQ(events.back().extra2, R"([{"clan_id":"mine","score":30},)"
                                            R"({"clan_id":"c2","score":40},)"
                                            R"({"clan_id":"c3","score":90}])");
        }
    }
}

TEST_F(RegattaAnalyticsTest, AnUpdateListsEveryClanInRankOrderOnceTheBoardHoldsOurs) {
    auto board = Board({{"c3", 90}, {"mine", 30}, {"c0", 0}});
    // Two empty records follow the three clans, and the expected payload leaves them out. c0 is a
    // real clan and stays in with its 0 points, unlike in the join event.
    board.AddEmptyRecords(2);

    // The board has clans but lacks this one, so nothing may go out; the same board asked for a
    // clan it holds sends one event.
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
TEST_F(RegattaAnalyticsTest, SeasonEventsGoOnlyWhileThePlayerAndTheClanMayCompete) {
    // The minute 5 must come out as 05 and the afternoon hour as 15, so this value checks both the
    // zero padding and the 24-hour form.
    const Runtime::DateTime end(2026, 12, 30, 15, 5, 43, Runtime::DateTimeKind::Utc);

    // Each of the first three rows fails exactly one condition, so a check dropped from the
    // senders shows up in its own row. In the row without a status the two flags are not used.
    const struct {
        const char* name;
        bool withStatus;
        bool userCompetes;
        bool groupCompetes;
        bool sent;
    } cases[] = {
        {"no status", false, true, true, false},
        {"the player may not compete", true, false, true, false},
        {"the clan does not compete", true, true, false, false},
        {"both compete", true, true, true, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegattaCache cache;
        // Skipping this leaves the cache with no status at all, which is a different case from a
        // status that says no.
        if (c.withStatus) {
            RegattaStatus status;
            status.RunningState = 2;
            status.CanUserCompete = c.userCompetes;
            status.IsGroupCompeting = c.groupCompetes;
            cache.Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(status, 3600);
        }
        // Counts events of every name, so an unexpected extra event fails the case as well as a
        // missing one. The same number is then the index of the first new event.
        const std::size_t before = TrackedEvents().size();
        RegattaAnalytics::TrackRegattaStart(cache, end);
        RegattaAnalytics::TrackRegattaEnd(cache, Runtime::DateTime::MinValue());
        RegattaAnalytics::TrackRegattaDisabled(cache, end);
        const auto events = TrackedEvents();
        ASSERT_EQ(events.size(), before + (c.sent ? 3 : 0));
        if (c.sent) {
            // Without a clans service the clan is none; the smallest end is told as no end.
            EXPECT_EQ(events[before].name, "regatta_stage_start");
            EXPECT_EQ(events[before].extra1,
                      R"({"clan_id":null,"regatta_end_time":"2026-12-30 15:05:43"})");
            EXPECT_EQ(events[before + 1].name, "regatta_stage_end");
            EXPECT_EQ(events[before + 1].extra1, R"({"clan_id":null,"regatta_end_time":""})");
            EXPECT_EQ(events[before + 2].name, "regatta_disabled");
        }
    }
}

TEST_F(RegattaAnalyticsTest, AnErrorIsToldByItsFailureElseItsMessageElseItsCodeAndScreens) {
    using Sunmeadow::Nakama::NakamaOperationStatus;
    using Sunmeadow::Nakama::NakamaResultCode;

    // The first row carries an exception, the second a result code with a message, and the third
    // is told by the code's name. The second row's code is ServerError too, yet its text must be
    // the message alone.
    const struct {
        const char* name;
        NakamaOperationStatus status;
        const char* text;
        bool whole;  // the text is all the event says
    } cases[] = {
        {"a failure",
         NakamaOperationStatus(std::make_exception_ptr(std::runtime_error("socket closed")),
                               "GetMissions"),
         "socket closed", false},
        {"a message", NakamaOperationStatus(NakamaResultCode::ServerError, "Network ERROR.", "x"),
         "Network ERROR.", true},
        // No screen is open in the test.
        {"neither", NakamaOperationStatus(NakamaResultCode::ServerError, "", "x"),
         "Code ServerError, active screens: ", true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegattaAnalytics::TrackErrorShown(c.status);
        const auto events = TrackedEvents("ui_regatta_show_error");
        // Guards back() below. The rows expect different texts, so an event left from the previous
        // row cannot pass for a new one.
        ASSERT_FALSE(events.empty());
        if (c.whole) {
            EXPECT_EQ(events.back().extra1, c.text);
        } else {
            // The exception's text may stand inside a longer description, so it is only searched
            // for, and the whole text is printed if it is absent.
            EXPECT_NE(events.back().extra1.find(c.text), std::string::npos) << events.back().extra1;
        }
    }
}

TEST_F(RegattaAnalyticsTest, TheScreenAndItsMissionsAndRaceTabsAreToldTheOtherTabsNot) {
    RegattaAnalytics::TrackRegattaScreenOpened();
    // Indices 0 to 3 are all tried and just two may be told. The order of the events shows that
    // the challenges tab has a lower index than the race tab.
    for (int tab = 0; tab < 4; ++tab) {
        RegattaAnalytics::TrackRegattaTabSelected(tab);
    }
    EXPECT_EQ(TrackedEvents("ui_regatta_show_window").size(), 1u);
    const auto tabs = TrackedEvents("ui_regatta_show_tab");
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].extra1, "challenges");
    EXPECT_EQ(tabs[1].extra1, "race");
}

// The base is constructed first, so whatever MissionsTest sets up in its constructor is in place
// before the kit is started.
class RegattaMissionAnalyticsTest : public Testing::MissionsTest {
protected:
    RegattaMissionAnalyticsTest() { QuillKitInternal::Testing::StartQuillKit(); }
};

TEST_F(RegattaMissionAnalyticsTest,
       TheHeldMissionsStatesReportReachedUnreachedAndExpiredOnceOnlyForTheirMission) {
    // The state under test is handed to the tracker separately, so the missions can be alike
    // except for their ids.
    const auto mission = [](const char* id) {
        return std::make_shared<RegattaMission>(id, "m", "me", Runtime::DateTime(),
                                                Runtime::DateTime(), 600, RegattaMissionReward(10),
                                                RegattaMissionTask{}, std::nullopt);
    };
    const auto held = mission("held");
    const auto other = mission("other");
    using State = RegattaMission::State;

    // The rows cannot be reordered. The first sends nothing because no mission has been marked
    // ready; the second marks held, which lets the third send "unreached". The fourth has the same
    // state but another id, so it stays silent. The first expiry is sent and marks held as
    // expired, and the repeat finds that mark.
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
            // The opening quote is part of the search, so a row expecting "reached" cannot be
            // satisfied by "unreached".
            EXPECT_NE(events.back().extra1.find(std::string(R"("challenge_status":")") + step.status
                                                + "\""),
                      std::string::npos)
                << events.back().extra1;
        }
    }
    // Neither falling back below the target nor the expiry clears the ready mark.
    EXPECT_EQ(cache.LastReadyToCompleteMissionID, "held");
    EXPECT_EQ(cache.LastExpiredMissionID, "held");
}

TEST_F(RegattaMissionAnalyticsTest, TheStoredListIsToldInOrderWithTheMissionsLeftAndNeverEmpty) {
    RegattaCache cache;
    // This list is stored but empty, as opposed to no list being stored.
    cache.MissionsList = Sunmeadow::Cache::CachedTimedValue<RegattaCache::Missions>({}, 60);
    RegattaAnalytics::TrackMissionListUpdated(cache);
    EXPECT_TRUE(TrackedEvents("regatta_get_challenge_list").empty());

    // The reward of 25 and the 600 come back in the payload as score and duration.
    const auto mission = [](const char* id, RegattaMissionTask task) {
        return std::make_shared<RegattaMission>(id, "m", "", Runtime::DateTime(),
                                                Runtime::DateTime(), 600, RegattaMissionReward(25),
                                                std::move(task), std::nullopt);
    };
    cache.MissionsList = Sunmeadow::Cache::CachedTimedValue<RegattaCache::Missions>(
        {mission("wood", {10, "Wood"}), mission("any", {3, ""})}, 60);
    // No missions status is cached yet, so this call reports -1; the same list told again after a
    // status with 4 is stored reports 4.
    RegattaAnalytics::TrackMissionListUpdated(cache);
    cache.MissionsStatus =
        Sunmeadow::Cache::CachedTimedValue<RegattaMissionsStatus>(RegattaMissionsStatus(4), 60);
    RegattaAnalytics::TrackMissionListUpdated(cache);

    const auto events = TrackedEvents("regatta_get_challenge_list");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].extra2, "-1");
    EXPECT_EQ(events[1].extra2, "4");
    // The fixture's progression has not opened wood yet: that mission is unavailable.
    EXPECT_EQ(
        events[0].extra1,
        R"([{"challenge_id":"wood","challenge_type":"CollectResources","challenge_amount":10,)"
        R"("challenge_target":"Wood","score":25,"availability":"unavailable","duration":600},)"
        R"({"challenge_id":"any","challenge_type":"CollectResources","challenge_amount":3,)"
        R"("challenge_target":null,"score":25,"availability":"available","duration":600}])");
}

}  // namespace
}  // namespace Game::Regatta
