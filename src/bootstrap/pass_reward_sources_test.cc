#include "bootstrap/pass_reward_sources.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens.h"
#include "platform/runtime/date_time.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/pass_settings.h"

namespace Game {
namespace PassRewardSourcesTest {

using Runtime::DateTime;
using Kind = PassRewardSources::PassKind;

DateTime Day(int day) {
    return DateTime(2027, 1, day, 9, 0, 0, Runtime::DateTimeKind::Utc);
}

// A season pass of three days giving the cape on day 2 (and a chest, an amount only), and a farm
// pass of two stages giving the hat and the cape, whose premium preview shows the boots.
constexpr const char* kPasses = R"({
    "_battlePassSettings": {"_battlePasses": [{"_passID": "season", "_entries": [
        {"_rewards": [{"_resourceType": "Wood", "_amount": 5}]},
        {"_rewards": [{"_rewardType": "Outfit", "_id": "cape"},
                      {"_rewardType": "Chest", "_id": "chest"}]},
        {"_rewards": [{"_resourceType": "Money", "_amount": 5}]}]}]},
    "_farmPassSettings": {"_farmPasses": [{"_passID": "farm", "_version": 1, "_entries": [
        {"_rewards": [{"_rewardType": "Outfit", "_id": "hat"}]},
        {"_rewards": [{"_rewardType": "Outfit", "_id": "cape"}]}],
        "_premiumPreviewRewards": [{"_rewardType": "Outfit", "_id": "boots"},
                                   {"_resourceType": "Gold", "_amount": 5}]}]}})";

class PassRewardSourcesTest : public ::testing::Test {
protected:
    PassRewardSourcesTest() {
        RegisterCurrentSaveQueries();
        Testing::InstallSettings(kPasses);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        seasons = CurrentSaveArea<PassSeasonsArea>();
        const GameSettings& settings = GameSettings::Get();
        sources = std::make_unique<PassRewardSources>(
            settings.BattlePasses(), settings.FarmPasses(),
            [this](Kind kind, const std::string& itemId) { opened.emplace_back(kind, itemId); });
    }

    std::shared_ptr<PassSeasonsArea> seasons;
    std::unique_ptr<PassRewardSources> sources;
    std::vector<std::pair<Kind, std::string>> opened;
};

// Every outfit of a pass's days or stages and of the farm pass's premium preview maps to its
// pass; amounts do not; an item of both passes keeps the season pass's source.
TEST_F(PassRewardSourcesTest, ThePassesItemsMapToTheirPass) {
    ASSERT_NE(seasons, nullptr);
    seasons->GetFarmPassSeason("farm", 1).Start(Day(1));
    seasons->GetFarmPassSeason("farm", 1).Update(Day(1));
    for (const char* item : {"hat", "boots"}) {
        const std::shared_ptr<IRewardSource> source = sources->SourceFor(item);
        ASSERT_NE(source, nullptr) << item;
        EXPECT_EQ(source->Kind(), RewardSourceKind::Pass) << item;
        EXPECT_TRUE(source->IsActive()) << item;
    }
    EXPECT_EQ(sources->SourceFor("hat"), sources->SourceFor("boots"));
    const std::shared_ptr<IRewardSource> cape = sources->SourceFor("cape");
    ASSERT_NE(cape, nullptr);
    EXPECT_NE(cape, sources->SourceFor("hat"));
    EXPECT_FALSE(cape->IsActive());  // the season pass has no season yet
    for (const char* amount : {"chest", "Wood", "Gold", ""}) {
        EXPECT_EQ(sources->SourceFor(amount), nullptr) << amount;
    }
}

// A source runs while the save's season of its pass does, as the save last brought it up to
// date: not before its start, from day 1 to the pass's last day, no longer after it; only a
// running source opens its pass's screen, on the item.
TEST_F(PassRewardSourcesTest, ASourceRunsAndOpensWhileItsSeasonRuns) {
    ASSERT_NE(seasons, nullptr);
    const std::shared_ptr<IRewardSource> cape = sources->SourceFor("cape");
    ASSERT_NE(cape, nullptr);
    BattlePassSeason& season = seasons->GetBattlePassSeason("season");

    struct Case {
        const char* what;
        std::optional<int> startDay;
        int updateDay;
        bool active;
    };

    const Case cases[] = {
        {"never started", std::nullopt, 1, false},
        {"the start day", 1, 1, true},
        {"the last day", 1, 3, true},
        {"the day after", 1, 4, false},
    };
    for (const Case& step : cases) {
        if (step.startDay) {
            season.Start(Day(*step.startDay));
        }
        season.Update(Day(step.updateDay));
        EXPECT_EQ(cape->IsActive(), step.active) << step.what;
        std::optional<bool> answer;
        cape->TryOpenSource("cape", [&answer](bool open) { answer = open; });
        EXPECT_EQ(answer, step.active) << step.what;
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.front(), std::make_pair(Kind::Season, std::string("cape")));

    sources->SourceFor("hat")->TryOpenSource("hat", nullptr);  // the farm pass has no season
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace PassRewardSourcesTest
}  // namespace Game
