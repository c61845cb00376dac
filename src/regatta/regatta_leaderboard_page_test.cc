/*
 * Checks the parts of the leaderboard that need no scene: the static Rank and a row view built on
 * its own. Member builds the ranking's input, and the row tests fill a view through SetData and
 * read back its state.
 */
#include "regatta/regatta_leaderboard_page.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_role.h"
#include "clans/clan_user.h"

namespace Game::Regatta {
namespace {

// The username is derived from the id, so the ranking test can check that a name stayed with its
// member through the sort.
std::shared_ptr<Clans::ClanUser> Member(const std::string& id, int score) {
    auto data = std::make_shared<Clans::ClanUserData>();
    data->Id = id;
    data->Username = id + "-name";
    return std::make_shared<Clans::ClanUser>(Clans::GroupUserState::Member, data, score);
}

TEST(RegattaLeaderboardPageTest, MembersRankByPointsEqualPointsKeepTheClansOrder) {
    // The null entry must vanish without leaving a gap in the ranks, so five inputs give four
    // records. "a" is passed before "b" with the same 10 points and must stay ahead of it.
    const auto records = RegattaLeaderboardScrollAdapter::Rank(
        {Member("a", 10), nullptr, Member("me", 30), Member("b", 10), Member("c", 0)}, "me");

    // Stops the test on a wrong size, as the loop below indexes the four expected rows by the
    // record count.
    ASSERT_EQ(records.size(), 4u);

    const struct {
        const char* id;
        int rank;
        int score;
        bool myself;
    } expected[] = {
        {"me", 1, 30, true}, {"a", 2, 10, false}, {"b", 3, 10, false}, {"c", 4, 0, false}};

    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(records[i].UserId, expected[i].id);
        EXPECT_EQ(records[i].Name, std::string(expected[i].id) + "-name");
        EXPECT_EQ(records[i].Rank, expected[i].rank);
        EXPECT_EQ(records[i].Score, expected[i].score);
        EXPECT_EQ(records[i].IsMyself, expected[i].myself);
    }
    // Without an account no row is the player's.
    for (const UserLeaderboardRecordData& record :
         RegattaLeaderboardScrollAdapter::Rank({Member("me", 1)}, "")) {
        EXPECT_FALSE(record.IsMyself);
    }
}

TEST(RegattaLeaderboardPageTest, AMemberWithoutPointsIsShaded) {
    RegattaLeaderboardRecordView row;
    // A fresh row holds no record, which must not be taken for a score of 0.
    EXPECT_FALSE(row.IsShaded());
    row.SetData({1, "a", "A", 0, false}, std::nullopt, false);
    EXPECT_TRUE(row.IsShaded());
    row.SetData({1, "a", "A", 5, true}, std::nullopt, true);
    EXPECT_FALSE(row.IsShaded());
    EXPECT_TRUE(row.UsesMyColors());
}

// A profile closing with another name renames the row while it still holds that member; a blank
// name or another member's profile changes nothing.
TEST(RegattaLeaderboardPageTest, AProfileClosedWithANewNameRenamesTheMembersRow) {
    const struct {
        const char* name;
        const char* profileOf;
        const char* closedWith;
        const char* shown;
    } cases[] = {
        {"renamed", "a", "Skipper", "Skipper"},
        {"the same name", "a", "A", "A"},
        {"a blank name", "a", "  ", "A"},
        {"the row now holds another member", "b", "Skipper", "A"},
    };

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from a new row, so a rename in one cannot reach the next.
        RegattaLeaderboardRecordView row;
        row.SetData({1, "a", "A", 5, false}, std::nullopt, false);
        row.ShowNameFromProfile(each.profileOf, each.closedWith);
        EXPECT_EQ(row.Record()->Name, each.shown);
    }
}

}  // namespace
}  // namespace Game::Regatta
