/*
 * Loads the shipped pack from the source tree and checks its chest icons, league keys and score
 * icon, then checks that a race row shows the chest icon it is given only when it has points.
 */
#include "regatta/regatta_visuals_pack.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/runtime/date_time.h"
#include "regatta/regatta_race_record_view.h"
#include "testing/source_tree.h"

namespace Game::Regatta {
namespace VisualsPackTests {

// The data path is set before the load, so that the pack comes from the source tree's assets. The
// path outlives the fixture, so the destructor resets it for the tests that follow.
class RegattaVisualsPackTest : public ::testing::Test {
protected:
    RegattaVisualsPackTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        pack = Engine::Resources::Load<RegattaVisualsPack>(RegattaVisualsPack::AssetPath);
    }

    ~RegattaVisualsPackTest() override { Engine::ApplicationPaths::Reset(); }

    Engine::Ref<RegattaVisualsPack> pack;
};

// The shipped pack: each chest icon covers the places after the previous entry's up to its own;
// past the last entry, and for a league out of range, there is none.
TEST_F(RegattaVisualsPackTest, TheShippedChestIconsCoverThePlacesUpToTheirOwn) {
    ASSERT_TRUE(pack);

    // The places sit on both sides of each limit: 10 still gets the wooden chest, 11 the small
    // one, and 31 is past the last entry. The lookup has no lower limit, so -3 gets the first
    // entry's icon.
    const struct {
        int place;
        const char* icon;
    } cases[] = {
        {-3, "Icons/Regatta/ChestGold"},
        {1, "Icons/Regatta/ChestGold"},
        {2, "Icons/Regatta/ChestSilver"},
        {3, "Icons/Regatta/ChestBronze"},
        {4, "Icons/Regatta/ChestWooden"},
        {10, "Icons/Regatta/ChestWooden"},
        {11, "Icons/Regatta/ChestSmall"},
        {30, "Icons/Regatta/ChestSmall"},
        {31, nullptr},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const SpriteReference* icon = pack->GetChestIcon(c.place);
        if (c.icon == nullptr) {
            EXPECT_EQ(icon, nullptr);
        } else {
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->Name(), c.icon);
        }
    }
    // Leagues 0 to 4 are filled; -1 and 5 are the nearest numbers outside.
    for (int league = 0; league < 5; ++league) {
        ASSERT_NE(pack->GetLeagueData(league), nullptr);
        EXPECT_EQ(pack->GetLeagueData(league)->NameKey,
                  "regatta_league_" + std::to_string(league) + "_key");
    }
    EXPECT_EQ(pack->GetLeagueData(-1), nullptr);
    EXPECT_EQ(pack->GetLeagueData(5), nullptr);
    EXPECT_EQ(pack->ScoreIcon().Name(), "Icons/Regatta/RacePoint");
}

// A row with points shows the chest icon of its place at 128; a blank row shows none.
TEST_F(RegattaVisualsPackTest, OnlyARowWithPointsShowsItsChest) {
    ASSERT_TRUE(pack);
    RegattaRaceTrack track;
    track.SetWidth(1000);
    track.SetScoreRange({0, 100});
    RegattaRaceRecordView::Look look;
    // The row gets its icon through the look. The dereference needs an entry covering place 2,
    // which the cases above include.
    look.finalRewardIcon = *pack->GetChestIcon(2);
    for (const int score : {10, 0}) {
        SCOPED_TRACE(score);
        RegattaRaceRecordView row;
        row.SetData(std::make_shared<Leaderboards::LeaderboardRecord>(
                        "lb", "b", "b-name", 2, score, Runtime::DateTime(), Runtime::DateTime()),
                    look, std::nullopt, track);
        // This row gets the same look, icon included, so only the score of 0 can account for the
        // missing chest.
        if (score == 0) {
            EXPECT_FALSE(row.FinalRewardIcon());
            continue;
        }
        ASSERT_TRUE(row.FinalRewardIcon());
        EXPECT_EQ(row.FinalRewardIcon()->Name(), "Icons/Regatta/ChestSilver");
        EXPECT_FLOAT_EQ(row.FinalRewardIconSize(), 128);
    }
}

}  // namespace VisualsPackTests
}  // namespace Game::Regatta
