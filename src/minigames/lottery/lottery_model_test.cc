/*
 * Checks the lottery model against a real saved board, with the clock, event state, ownership and
 * random draws under the test's control. The fixture parses a small settings text and installs an
 * engine generator that picks the first candidate, so fields come out in a fixed order that can be
 * written down as expected values. Tests build a board, wrap it in a model, move the environment's
 * clock or script its draws, and then read the board, its JSON form, the raised events or the
 * console messages. Board states that play would reach slowly are made by editing the saved JSON
 * and loading it back.
 */
#include "minigames/lottery/lottery_model.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/random_stream_seed.h"
#include "resources/reward_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/random_source_test_support.h"
#include "testing/source_tree.h"

namespace Game::Lottery {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Every engine draw takes the first candidate, so pools and chances come out in a known order.
class FirstPick final : public Engine::RandomGenerator {
public:
    // The lower bound is within range for both overloads, so this also works where the result is
    // used as an index into a list that is not empty.
    float Range(float minInclusive, float /*maxInclusive*/) override { return minInclusive; }

    int Range(int minInclusive, int /*maxExclusive*/) override { return minInclusive; }
};

// The model keeps a reference to this object, so a field changed between two calls takes effect at
// the next call without building a new model.
class TestEnvironment final : public LotteryEnvironment {
public:
    // Time stands still until a test assigns a new value, so repeated queries cannot cross an
    // interval boundary by accident.
    Runtime::DateTime now{2026, 3, 1, 9, 0, 0, Runtime::DateTimeKind::Utc};
    bool eventActive = false;
    std::set<std::string> owned;
    // Holds the fractional draws first, then the member indexes. A test that scripts steps gives
    // one of each for every step that opens a cell.
    std::optional<Game::Testing::ScriptedRandom> weighted;

    Runtime::DateTime UtcNow() const override { return now; }

    bool IsEventActive() const override { return eventActive; }

    bool IsOwned(const RewardSettings& reward) const override {
        return owned.contains(reward.Id());
    }

    // While no script is set, the base class's source is used, so a test that never fills
    // `weighted` still gets real weighted picks.
    RandomSource& WeightedRandom() override {
        return weighted ? *weighted : LotteryEnvironment::WeightedRandom();
    }
};

// Main rewards: 0 and 1 ordered Rare (Order 1 and 0), 2 unordered Rare, 3 the item "sword" and
// 4 a resource, both Epic. Common rewards: two Common and one Rare.
constexpr const char* kSettings = R"({"_lotterySettings": {"_lotteryRewardPresets": [
  {"_id": "p", "_freeSpinsAmount": 2,
   "_commonRewards": [
     {"_rarity": "Common", "_settings": {"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 20}},
     {"_rarity": "Common", "_settings": {"_rewardType": "Resource", "_resourceType": "Stone", "_amount": 10}},
     {"_rarity": "Rare", "_settings": {"_rewardType": "Gold", "_amount": 5}}],
   "_commonRewardRaritySets": [{"_rarity": "Common", "_count": 2}, {"_rarity": "Rare", "_count": 1}],
   "_mainRewards": [
     {"_rarity": "Rare", "_order": 1, "_settings": {"_rewardType": "Gold", "_amount": 50}},
     {"_rarity": "Rare", "_order": 0, "_settings": {"_rewardType": "Gold", "_amount": 40}},
     {"_rarity": "Rare", "_settings": {"_rewardType": "Gold", "_amount": 30}},
     {"_rarity": "Epic", "_settings": {"_rewardType": "Item", "_id": "sword"}},
     {"_rarity": "Epic", "_settings": {"_rewardType": "Gold", "_amount": 90}}],
   "_mainRewardRaritySets": [{"_rarity": "Rare", "_count": 3, "_chance": 0.4},
                             {"_rarity": "Epic", "_count": 2, "_chance": 0.25}]},
  {"_id": "renewing", "_useFreeSpinsRenewLogic": true, "_freeSpinsAmount": 2, "_timeIntervalHours": 0,
   "_commonRewards": [{"_settings": {"_rewardType": "Gold", "_amount": 1}}],
   "_mainRewards": [{"_settings": {"_rewardType": "Gold", "_amount": 2}}]},
  {"_id": "empty", "_commonRewards": [{"_settings": {"_rewardType": "Gold", "_amount": 1}}]}]}})";

// Models refer to the settings and environment held here, so both live as long as the test body.
// The tests declare the board before the model for the same reason.
class LotteryModelTest : public ::testing::Test {
protected:
    LotteryModelTest() {
        Runtime::PopulateFromJsonText(kSettings, _settings.AsRecord());
        // The engine generator is global to the process, so the destructor has to take this one
        // out again or it would steer the draws of tests that run later.
        Engine::Random::SetGenerator(std::make_shared<FirstPick>());
    }

    ~LotteryModelTest() override { Engine::Random::SetGenerator(nullptr); }

    // The model cannot be copied, and returning it by value works only because the returned
    // temporary is built directly in the caller's variable. Naming it in a local first would not
    // compile.
    LotteryModel Model(Container& container) {
        return LotteryModel(container, _settings.GetLotterySettings(), _environment);
    }

    // Goes through the same record description that loading uses, so tests can check private saved
    // values by key, and compare whole boards with one equality.
    static nlohmann::ordered_json Saved(const Container& container) {
        return Runtime::ToJson(Runtime::ConstRecordRef(container));
    }

    // Replaces the board with the saved one (the reader appends to lists it finds filled).
    static void Load(Container& container, const nlohmann::ordered_json& json) {
        container = Container();
        Runtime::PopulateFromJson(json, Runtime::RecordRef(container));
    }

    // A drawn board whose cells are all open but those listed.
    static Container OpenedBut(const std::vector<std::pair<int, int>>& locked) {
        // The outer index is x and the inner one y, matching the board's own grid. State 0 is a
        // locked cell and 2 an opened one.
        nlohmann::ordered_json states = nlohmann::ordered_json::array();
        for (int x = 0; x < FieldSize; ++x) {
            nlohmann::ordered_json column = nlohmann::ordered_json::array();
            for (int y = 0; y < FieldSize; ++y) {
                bool isLocked = std::ranges::find(locked, std::pair{x, y}) != locked.end();
                column.push_back(isLocked ? 0 : 2);
            }
            states.push_back(column);
        }
        // All other keys come from a new board, so the line rewards are still locked even where
        // every cell of the line is open. Tests of line unlocking depend on that.
        nlohmann::ordered_json json = Saved(Container("p"));
        json["_gridRewardStates"] = states;
        Container container;
        Load(container, json);
        return container;
    }

    GameSettings _settings;
    TestEnvironment _environment;
    Runtime::ConsoleCapture _console;
};

// Both plays start from the same seed and differ only in the extra engine draws. Comparing a
// snapshot after each of the five stages also catches a difference that later steps would hide.
TEST_F(LotteryModelTest, AFieldAndTheOrderItsCellsOpenInDoNotMoveWithTheGamesOtherDraws) {
    // Takes out the first-candidate generator of the fixture, with which the boards would agree
    // whatever the extra draws did.
    Engine::Random::SetGenerator(nullptr);
    // The board after its drawing and after each of four steps, with `otherDraws` of the
    // engine's own before each of them.
    auto play = [&](int otherDraws) {
        Runtime::SeedRandomStreams(11);
        Container board("p");
        LotteryModel model = Model(board);
        std::vector<nlohmann::ordered_json> boards;
        for (int step = 0; step <= 4; ++step) {
            for (int i = 0; i < otherDraws; ++i) {
                (void)Engine::Random::Value();
            }
            if (step == 0) {
                EXPECT_TRUE(model.RenewField());
            } else {
                EXPECT_TRUE(model.DoStep(true));
            }
            boards.push_back(Saved(board));
        }
        return boards;
    };
    EXPECT_EQ(play(0), play(7));
}

TEST_F(LotteryModelTest, TheAllowanceAndFreeSpinsOfANewBoard) {
    Container board("p");
    LotteryModel model = Model(board);
    EXPECT_EQ(Saved(board)["_awailableSteps"], -1);
    EXPECT_EQ(board.LastTimeUpdate(), 0);

    // Preset "p" names neither a step count nor an interval, so 100 steps and 24 hours are the
    // settings' defaults. The first query turns the stored -1 into the full count and starts the
    // interval at the current time.
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    std::int32_t start = board.LastTimeUpdate();
    EXPECT_EQ(start, Runtime::ToUnixTimeSeconds(_environment.now));
    EXPECT_EQ(model.GetTimeToNextInterval(), Runtime::TimeSpan::FromHours(24));
    // A new player is owed one free spin. The preset's amount of 2 is not added here, because "p"
    // does not use the renew logic.
    EXPECT_EQ(model.FreeSpinsLeft(), 1);
    EXPECT_FALSE(model.IsFreeSpinUsed());
    model.UseFreePlay();
    EXPECT_EQ(Saved(board)["_freeSpinsLeft"], 0);
    EXPECT_EQ(Saved(board)["_firstFreeSpins"], 0);
    EXPECT_TRUE(model.IsFreeSpinUsed());

    // Paid steps count down; a free one does not. Steps left at the renewal are lost.
    ASSERT_TRUE(model.RenewField());
    _environment.weighted.emplace(std::deque<double>{0.1, 0.1}, std::deque<int>{0, 0});
    ASSERT_TRUE(model.DoStep(false));
    ASSERT_TRUE(model.DoStep(true));
    EXPECT_EQ(model.GetAvailableSteps(), 99);
    // The two advances are 86040 and 360 seconds. Together they make exactly the 86400 of the
    // interval, so this pins that a renewal is due at the boundary and not only after it.
    _environment.now = _environment.now.Add(Runtime::TimeSpan::FromHours(23.9));
    EXPECT_EQ(model.GetAvailableSteps(), 99);
    _environment.now = _environment.now.Add(Runtime::TimeSpan::FromHours(0.1));
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    EXPECT_EQ(board.LastTimeUpdate(), Runtime::ToUnixTimeSeconds(_environment.now));
    // Without the renew logic the free spins stay used.
    EXPECT_EQ(model.FreeSpinsLeft(), 0);
}

TEST_F(LotteryModelTest, FreeSpinsRenewWithTheIntervalWhileAnEventRuns) {
    Container board("renewing");
    LotteryModel model = Model(board);
    // Set before the first query, because that query already counts as a renewal and adds free
    // spins only while an event runs.
    _environment.eventActive = true;
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    // One spin owed to a new player plus the preset's 2.
    EXPECT_EQ(model.FreeSpinsLeft(), 3);

    // An interval below one hour lasts one hour: queries within it renew nothing.
    model.UseFreePlay();
    _environment.now = _environment.now.Add(Runtime::TimeSpan::FromMinutes(59));
    EXPECT_EQ(model.FreeSpinsLeft(), 2);
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    EXPECT_EQ(model.FreeSpinsLeft(), 2);
    _environment.now = _environment.now.Add(Runtime::TimeSpan::FromMinutes(1));
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    // The first spin was used: the renewal gives 0 + 2.
    EXPECT_EQ(model.FreeSpinsLeft(), 2);
}

TEST_F(LotteryModelTest, AFieldDrawsOrderedRewardsFirstAndLeavesOwnedOnesOut) {
    Container board("p");
    LotteryModel model = Model(board);
    int renewed = 0;
    model.FieldRenewed.Add([&] { ++renewed; });
    ASSERT_TRUE(model.RenewField());
    EXPECT_EQ(renewed, 1);
    // The pool is 1, 0 (by Order), 2, 3, 4; rows and columns draw in turn, then fall back to 0.
    EXPECT_THAT(board.RowRewards(), ElementsAre(1, 2, 4, 0, 0, 0));
    EXPECT_THAT(board.ColumnRewards(), ElementsAre(0, 3, 0, 0, 0, 0));
    EXPECT_THAT(board.GridRewards()[0], ElementsAre(0, 1, 2, 0, 0));
    EXPECT_THAT(_console.Messages(),
                Each("Lottery (p): Not enough rewards in the pool, using random."));
    // Seven of the twelve lines find the main pool empty, and 22 of the 25 cells find the common
    // pool of three empty.
    EXPECT_EQ(_console.Messages().size(), 7u + 22u);
    // One cell per line at its main rarity's chance; a crossing line reuses a marked cell.
    EXPECT_THAT(board.GridRewardChances()[0], ElementsAre(0.4F, 0.4F, 0.25F, 0.4F, 0.4F));
    // Column 1 holds reward 3, also Epic, and marks its own first cell (1, 0). Column 0 adds no
    // mark, since the rows have already marked its cells.
    EXPECT_THAT(board.GridRewardChances()[1], ElementsAre(0.25F, 1, 1, 1, 1));
    EXPECT_THAT(board.GridRewardChances()[2], ElementsAre(0.4F, 1, 1, 1, 1));

    // Collected ordered rewards are not offered again; owned items are left out.
    model.CollectRowReward(0);
    model.CollectColumnReward(0);
    EXPECT_EQ(model.CountRewardsInState(CellState::Collected), 2);
    ASSERT_TRUE(model.RenewField());
    EXPECT_THAT(board.RowRewards(), ElementsAre(2, 4, 0, 0, 0, 0));
    EXPECT_THAT(board.ColumnRewards(), ElementsAre(3, 0, 0, 0, 0, 0));
    // Drawing a field locks all twelve lines again, while the memory of collected ordered rewards
    // stays on the board.
    EXPECT_EQ(model.CountRewardsInState(CellState::Locked), 12);
    _environment.owned = {"sword"};
    ASSERT_TRUE(model.RenewField());
    // Without the sword the pool is only 2 and 4, one for the first row and one for the first
    // column.
    EXPECT_THAT(board.RowRewards(), ElementsAre(2, 0, 0, 0, 0, 0));
    EXPECT_THAT(board.ColumnRewards(), ElementsAre(4, 0, 0, 0, 0, 0));
}

TEST_F(LotteryModelTest, APresetWithoutRewardsDrawsNoFieldAndAnUnfitBoardIsRenewed) {
    Container empty("empty");
    EXPECT_FALSE(Model(empty).RenewField());
    // The exact list also shows that the refusal comes before any drawing, as no message about a
    // short pool follows.
    EXPECT_THAT(_console.Messages(),
                ElementsAre("Lottery (empty): preset \"empty\" has no common or main rewards; no "
                            "field is drawn."));

    Container board("p");
    LotteryModel model = Model(board);
    ASSERT_TRUE(model.RenewField());
    EXPECT_TRUE(model.IsFit());
    // In turn: a reward index beyond the five main rewards, a grid of the wrong shape, and a
    // number that is no cell state. Each breaks a different part of the fit check.
    for (const char* damage :
         {R"({"_rowRewards": [0, 0, 0, 0, 0, 9]})", R"({"_gridRewardStates": [[0], [0]]})",
          R"({"_columnRewardStates": [0, 0, 7, 0, 0, 0]})"}) {
        nlohmann::ordered_json json = Saved(board);
        // Replaces whole top-level keys and leaves the rest of the saved board valid, so only the
        // named damage can make it unfit.
        json.update(nlohmann::ordered_json::parse(damage));
        Load(board, json);
        EXPECT_FALSE(model.IsFit()) << damage;
        // The renewal logs its own short-pool messages after the warning. Clearing here makes the
        // warning the first entry.
        _console.Clear();
        model.RenewIfUnfit();
        EXPECT_TRUE(model.IsFit()) << damage;
        EXPECT_EQ(_console.Entries().front().message,
                  "Lottery (p): the saved field does not fit its rewards; drawing a new one.");
    }
}

TEST_F(LotteryModelTest, TheLowChanceCellOpensByItsShareOfTheChanceValues) {
    // 24 cells of chance 1 and (4, 4) of 0.2: the two values weigh 1 and 0.2.
    struct Case {
        double draw;
        int member;
        std::pair<int, int> expected;
    };

    // The weights add up to 1.2, so the border lies at 1 / 1.2 = 0.833: 0.83 falls to the value 1
    // and 0.84 to 0.2. The 24 ordinary cells share one weight, so (4, 4) opens one time in six and
    // not 0.2 in 24.2. Members count up a column before moving right, so member 3 is (0, 3).
    for (const auto& [draw, member, expected] : {Case{0.84, 0, {4, 4}}, Case{0.83, 3, {0, 3}}}) {
        Container board = OpenedBut({});
        nlohmann::ordered_json json = Saved(board);
        for (auto& column : json["_gridRewardStates"]) {
            column = {0, 0, 0, 0, 0};
        }
        json["_gridRewardChances"][4][4] = 0.2;
        Load(board, json);
        _environment.weighted.emplace(std::deque<double>{draw}, std::deque<int>{member});
        LotteryModel model = Model(board);
        std::vector<std::pair<int, int>> opened;
        model.CellStateChanged.Add([&](int x, int y) { opened.emplace_back(x, y); });
        ASSERT_TRUE(model.DoStep(true));
        EXPECT_THAT(opened, ElementsAre(expected)) << draw;
        EXPECT_EQ(board.GridRewardStates()[expected.first][expected.second], CellState::Collected);
    }
}

TEST_F(LotteryModelTest, AStepUnlocksTheLinesItCompletes) {
    struct Case {
        std::pair<int, int> last;
        std::vector<std::string> events;
        // The first number is the column and the second the row, so opening (1, 2) gives {1, 2,
        // false, false}.
        FieldUpdateInfo info;
    };

    for (const Case& c : {
             // The centre completes its row, its column and both diagonals.
             Case{{2, 2}, {"row 2", "column 2", "row 5", "column 5"}, {2, 2, true, true}},
             // Off the diagonals no diagonal is reported, though both are complete.
             Case{{1, 2}, {"row 2", "column 1"}, {1, 2, false, false}},
         }) {
        Container board = OpenedBut({c.last});
        _environment.weighted.emplace(std::deque<double>{0.5}, std::deque<int>{0});
        LotteryModel model = Model(board);
        std::vector<std::string> events;
        std::vector<FieldUpdateInfo> infos;
        model.RowStateChanged.Add([&](int i) { events.push_back("row " + std::to_string(i)); });
        model.ColumnStateChanged.Add(
            [&](int i) { events.push_back("column " + std::to_string(i)); });
        model.FieldUpdateCompleted.Add([&](FieldUpdateInfo info) { infos.push_back(info); });
        ASSERT_TRUE(model.DoStep(false));
        EXPECT_EQ(events, c.events);
        EXPECT_THAT(infos, ElementsAre(c.info));
        // Equal counts show that lines which were complete beforehand but do not pass through the
        // opened cell stay locked.
        EXPECT_EQ(model.CountRewardsInState(CellState::Unlocked),
                  static_cast<int>(c.events.size()));

        // Nothing is left to open: the next step changes nothing and raises nothing.
        int steps = model.GetAvailableSteps();
        events.clear();
        EXPECT_FALSE(model.HasLockedCell());
        EXPECT_FALSE(model.DoStep(false));
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(infos.size(), 1u);
        EXPECT_EQ(model.GetAvailableSteps(), steps);
    }
}

TEST_F(LotteryModelTest, TheBoardRoundTripsThroughItsSavedKeys) {
    Container board("p");
    LotteryModel model = Model(board);
    ASSERT_TRUE(model.RenewField());
    (void)model.GetAvailableSteps();
    _environment.weighted.emplace(std::deque<double>{0.1}, std::deque<int>{0});
    ASSERT_TRUE(model.DoStep(false));
    model.CollectRowReward(1);
    model.UseFreePlay();
    nlohmann::ordered_json saved = Saved(board);
    // Pins the number of saved keys, so a field added to or dropped from the record shows up here
    // even if it would survive the round trip.
    EXPECT_EQ(saved.size(), 15u);
    Container loaded;
    Runtime::PopulateFromJson(saved, Runtime::RecordRef(loaded));
    EXPECT_EQ(Saved(loaded), saved);
}

TEST_F(LotteryModelTest, TheBuiltInPresetFillsAFieldFromItsPools) {
    std::shared_ptr<GameSettings> shipped =
        GameSettingsLoader::Load(SourceTree::Assets() / "settings");
    ASSERT_NE(shipped, nullptr);
    Container board("default_lottery");
    LotteryModel model(board, shipped->GetLotterySettings(), _environment);
    // Drops anything logged while loading, so the empty list below speaks for the drawing alone:
    // the pools cover all twelve lines and 25 cells without the fallback.
    _console.Clear();
    ASSERT_TRUE(model.RenewField());
    EXPECT_TRUE(_console.Messages().empty());
    // The ordered rewards come first, by their order.
    EXPECT_EQ(board.RowRewards()[0], 0);
    EXPECT_EQ(board.ColumnRewards()[0], 1);
    EXPECT_TRUE(model.IsFit());
    EXPECT_EQ(model.GetAvailableSteps(), 100);
}

TEST_F(LotteryModelTest, TheIntervalAlignsToTheLastSchedulePointBeforeNow) {
    using Runtime::DateTime;
    using Runtime::DateTimeKind;

    struct Case {
        DateTime now;
        DateTime scheduleStart;
        DateTime expected;
    };

    for (const Case& c : {
             // Opened at 09:00 the day after a 10:00 start.
             Case{DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc),
                  DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc),
                  DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc)},
             // A schedule that began in the previous year, and one that starts later.
             Case{DateTime(2026, 1, 2, 9, 0, 0, DateTimeKind::Utc),
                  DateTime(2025, 12, 20, 10, 0, 0, DateTimeKind::Utc),
                  DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind::Utc)},
             Case{DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc),
                  DateTime(2026, 3, 5, 10, 0, 0, DateTimeKind::Utc),
                  DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc)},
         }) {
        _environment.now = c.now;
        Container board("p");
        LotteryModel model = Model(board);
        // The interval is 24 hours. From 20 December 10:00, twelve intervals reach 1 January
        // 10:00. For the later start, now is 73 hours before it, so the count must round down to
        // four intervals back; three would give 2 March 10:00, which is still ahead of now.
        model.AlignInterval(c.scheduleStart);
        EXPECT_EQ(Runtime::FromUnixTimeSeconds(board.LastTimeUpdate()), c.expected);
        EXPECT_EQ(model.GetAvailableSteps(), 100);
    }

    // A renewal that is due is given before aligning.
    Container board("p");
    LotteryModel model = Model(board);
    _environment.now = DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    ASSERT_TRUE(model.RenewField());
    _environment.weighted.emplace(std::deque<double>{0.1}, std::deque<int>{0});
    ASSERT_TRUE(model.DoStep(false));
    EXPECT_EQ(model.GetAvailableSteps(), 99);
    // Exactly 24 hours after the interval began, so a renewal is due. Aligning to 10:00 first
    // would leave only two hours elapsed, and the count would stay at 99.
    _environment.now = DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Utc);
    model.AlignInterval(DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(model.GetAvailableSteps(), 100);
    EXPECT_EQ(Runtime::FromUnixTimeSeconds(board.LastTimeUpdate()),
              DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc));
}

}  // namespace
}  // namespace Game::Lottery
