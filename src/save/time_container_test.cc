/*
 * Checks the saved timers and the records around them: elapsed time, the keys read and written,
 * the credits of resource mines, and the ship and time-limited product records. A timer stores
 * only its start and interval and works out the rest from the game clock, so a case sets the
 * services' now and reads the result at once. The mine cases add a provider whose save receives
 * the credits and an event handler that turns each storage update into text.
 */
#include "save/time_container.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/resource_mine_container.h"
#include "save/save_test_support.h"
#include "save/time_limited_purchase_data.h"
#include "save/trade_port_ship_container.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class TimeContainerTest : public ::testing::Test {
protected:
    // Timer() asks the current services for the time, so they must be set before a case reads any
    // timer.
    TimeContainerTest() { GameSaveServices::SetCurrent(_services); }

    ~TimeContainerTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The first member, so it is destroyed last, after the services and the members of derived
    // fixtures.
    Runtime::ScopedProcessReset _reset;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
};

TEST_F(TimeContainerTest, TheTimerCountsOnTheGameClockAndNeverGoesBelowZero) {
    // The period began 12.5 s ago, so Timer() reads 12.5 and 30 - 12.5 = 17.5 s are left.
    TimeContainer timer(30, _services->now.AddSeconds(-12.5));
    EXPECT_DOUBLE_EQ(timer.Timer(), 12.5);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.GetCurrentTimeSpan().TotalSeconds(), 17.5);
    EXPECT_DOUBLE_EQ(timer.GetStartingTimeSpan().TotalSeconds(), 30);

    // A start 5 s ahead gives -5, which is raised to 0: the whole interval is still to run.
    TimeContainer future(30, _services->now.AddSeconds(5));
    EXPECT_EQ(future.Timer(), 0);
    EXPECT_TRUE(future.IsActive());

    // The argument is what Timer() reads next, not what is left of the interval: after 4, there
    // are 26 of the 30 s to go.
    timer.UpdateLastIterationTime(4);
    EXPECT_DOUBLE_EQ(timer.Timer(), 4);
    // A negative value counts as 0, so the period starts at now; the interval stays as it was.
    timer.UpdateLastIterationTime(-3);
    EXPECT_EQ(timer.LastIterationTime(), _services->now);
    EXPECT_EQ(timer.Interval(), 30);

    _services->now = _services->now.AddSeconds(45);
    EXPECT_FALSE(timer.IsActive());
    // Only the elapsed time is held at 0 or above. The time left may go negative: 30 - 45 = -15.
    EXPECT_DOUBLE_EQ(timer.GetCurrentTimeSpan().TotalSeconds(), -15);
}

TEST_F(TimeContainerTest, AnUpdateNeverMovesTheTimerBeforeTheSmallestDateTime) {
    const Runtime::DateTime earliest = Runtime::DateTime::MinValue().ToUniversalTime();

    struct Case {
        Runtime::DateTime now;
        double secondsLeft;
        Runtime::DateTime expected;
    };

    const Runtime::DateTime now = _services->now;
    // The first two clocks have less than 900 s behind them, and 1e300 or infinity exceeds any
    // span, so these four end at the smallest date-time without a subtraction that would leave the
    // range. Not-a-number becomes 0, since std::max(0.0, x) keeps its first argument when the
    // comparison fails, and gives now. The ordinary 60 goes back one minute.
    for (const Case& test :
         {Case{earliest, 900, earliest}, Case{earliest.AddSeconds(10), 900, earliest},
          Case{now, 1e300, earliest}, Case{now, std::numeric_limits<double>::infinity(), earliest},
          Case{now, std::numeric_limits<double>::quiet_NaN(), now},
          Case{now, 60, now.AddSeconds(-60)}}) {
        // The clock is set before the update, which measures back from it.
        _services->now = test.now;
        TimeContainer timer(30, test.now);
        timer.UpdateLastIterationTime(test.secondsLeft);
        EXPECT_EQ(timer.LastIterationTime(), test.expected) << test.secondsLeft;
    }
}

TEST_F(TimeContainerTest, OlderKeysAreReadButOnlyTheShortKeysAreWritten) {
    ResourceMineContainer mine;
    // The long names are aliases for the members behind "t" and "i", so older text fills the same
    // timer. The minute read below places the game clock at 12:00:00.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_lastInerationTime": "2026-01-01T11:59:00.0000000Z", "_interval": 8.5,
            "_multiplier": 2.0})",
        mine));
    EXPECT_DOUBLE_EQ(mine.Timer(), 60);
    EXPECT_EQ(mine.Multiplier(), 2);
    EXPECT_EQ(Runtime::ToJsonText(mine), R"({"t":"2026-01-01T11:59:00.0000000Z","i":8.5,"m":2.0})");
    // A timer that never started is written in full, with the smallest date-time and a zero
    // interval.
    EXPECT_EQ(Runtime::ToJsonText(TimeContainer()),
              R"({"t":"0001-01-01T00:00:00.0000000Z","i":0.0})");
}

TEST_F(TimeContainerTest, SavedTimersRoundTripInThePlayerSave) {
    Testing::ExpectRoundTrip(R"({
        "_resourceMineContainers": {"GoldMine": {"t": {"$date": "2026-01-01T11:00:00Z"},
                                                 "i": 60.0, "m": 2.0}},
        "_rabbitHoleContainers": {"Hole_1": {"t": {"$date": "2026-01-01T10:00:00Z"}, "i": 5.0,
                                             "_resourcesToProduce": 3, "_resourcesDropped": 1}},
        "_timersSaveData": {"containers": {"settlement_lighthouse": {
            "t": {"$date": "2026-01-01T09:00:00Z"}, "i": 600.0}}}})");

    auto save = Testing::Read(Testing::BsonFrom(R"({"_resourceMineContainers": {"GoldMine": {
        "_lastInerationTime": {"$date": "2026-01-01T11:00:00Z"}, "_interval": 60.0,
        "_multiplier": 2.0}}})"));
    auto document = Testing::DocumentOf(*save);
    // A save read with the long keys is written back with the short ones alone.
    EXPECT_THAT(Testing::KeysOf(document["_resourceMineContainers"]["GoldMine"]),
                ElementsAre("t", "i", "m"));
    EXPECT_FALSE(document.contains("_timersSaveData"));  // no timer asked for yet

    // An empty name gives null and no timer.
    EXPECT_EQ(save->GetTimeContainer(""), nullptr);
    // The first request creates the timer and the next returns the same object. Asking therefore
    // changes the save: _timersSaveData is in the document from here on.
    TimeContainer* lighthouse = save->GetTimeContainer("settlement_lighthouse");
    ASSERT_NE(lighthouse, nullptr);
    EXPECT_EQ(save->GetTimeContainer("settlement_lighthouse"), lighthouse);
    EXPECT_TRUE(Testing::DocumentOf(*save).contains("_timersSaveData"));
}

TEST_F(TimeContainerTest, ANewShipRecordHasNoOrderNoRewardAndBothLevelsAtZero) {
    TradePortShipContainer ship;
    EXPECT_FALSE(ship.HasOrder());
    EXPECT_FALSE(ship.HasReward());
    EXPECT_EQ(ship.Capacity().LevelIndex(), 0);
    EXPECT_EQ(ship.Delivery().LevelIndex(), 0);
    // One entry in the order set or the reward is enough for the record to report it. The key
    // _currentreward has a small r in the saved format.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_currentOrderSet": [{"_type": "Wood", "_count": 5}], "_currentreward": {"Gold": 7},
            "_delivery": {"_levelIndex": 2}})",
        ship));
    EXPECT_TRUE(ship.HasOrder());
    EXPECT_TRUE(ship.HasReward());
    EXPECT_EQ(ship.Delivery().LevelIndex(), 2);
}

TEST_F(TimeContainerTest, ATimeLimitedProductCountsItsPeriodOnTheDeviceClock) {
    // The device clock is set, not the game clock, and the period start below is this time in Unix
    // seconds.
    _services->deviceNow = Runtime::DateTime::UnixEpoch().AddSeconds(1'700'000'000);
    TimeLimitedPurchaseData product;
    product.SelectForStore();
    product.TrackNewPurchase();
    product.TrackNewPurchase();
    EXPECT_EQ(product.PeriodStartTime(), 1'700'000'000);
    EXPECT_EQ(product.PurchaseCount(), 2);
    // The reset sets the period start and the purchase count to 0, while the sells count reads 1
    // afterwards.
    product.ResetCurrentPeriodData();
    EXPECT_EQ(product.PeriodStartTime(), 0);
    EXPECT_EQ(product.PurchaseCount(), 0);
    EXPECT_EQ(product.SellsCount(), 1);
    EXPECT_EQ(Runtime::ToJsonText(product),
              R"({"_periodStartTime":0,"_purchaseCount":0,"_sellsCount":1})");
}

// A mine over the current save's storage "Mine_1", with a limit of `place` free units.
class ResourceMineTest : public TimeContainerTest {
protected:
    // The provider is registered first, then its save is fetched and subscribed to, so the handler
    // listens to the save that the mines credit.
    ResourceMineTest() {
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        _save = _provider->Data();
        _save->SubscribeResourceUpdatedEvent("Mine_1", this, &ResourceMineTest::OnUpdated);
    }

    // A negative secondsAgo puts the last iteration in the future.
    ResourceMineContainer Mine(float interval, double secondsAgo, float multiplier) {
        ResourceMineContainer mine(TimeContainer(interval, _services->now.AddSeconds(-secondsAgo)));
        mine.SetMultiplier(multiplier);
        return mine;
    }

    // The event passes the new count before the previous one; the text turns them round to read
    // "previous -> count".
    void OnUpdated(ResourceType type, int count, int previous, const std::string& placement) {
        updates.push_back(Runtime::EnumName(type) + " " + std::to_string(previous) + " -> "
                          + std::to_string(count) + " " + placement);
    }

    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> _save;
    std::vector<std::string> updates;
};

TEST_F(ResourceMineTest, CreditsEveryWholeIntervalAtOnceAndKeepsTheRemainder) {
    struct Case {
        const char* name;
        float interval;
        double elapsed;
        float multiplier;
        int limit;
        int credited;      // units in the storage afterwards
        double timerLeft;  // Timer() afterwards
    };

    // 150 s hold two intervals of 60, so 2 * 2 = 4 units and 30 s stay. Three intervals of half a
    // unit make 1.5, rounded down once over the sum to 1, and the half is lost with the timer at
    // 0. Ten intervals of 5 units are cut from 50 to the 7 that fit. With no room, interval or
    // multiplier the timer keeps its 150 s, so the elapsed time is not spent for nothing.
    const Case cases[] = {
        {"two intervals of 60 s, multiplier 2", 60, 150, 2, 100, 4, 30},
        {"half a unit per interval over three", 60, 180, 0.5f, 100, 1, 0},
        {"less than an interval keeps its progress", 60, 59, 2, 100, 0, 59},
        {"a last time in the future reads 0", 60, -30, 2, 100, 0, 0},
        {"the free place caps the credit", 10, 100, 5, 7, 7, 0},
        {"a full storage changes nothing", 60, 150, 2, 0, 0, 150},
        {"no interval changes nothing", 0, 150, 2, 100, 0, 150},
        {"no multiplier changes nothing", 60, 150, 0, 100, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since units left by the one before would take up part of the
        // limit.
        _save->ClearStorage("Mine_1");
        _save->SetResourcesLimit("Mine_1", c.limit);
        ResourceMineContainer mine = Mine(c.interval, c.elapsed, c.multiplier);
        mine.ProcessMineResources("Mine_1", ResourceType::Gold, "mine");
        EXPECT_EQ(_save->GetResource("Mine_1", ResourceType::Gold), c.credited);
        EXPECT_DOUBLE_EQ(mine.Timer(), c.timerLeft);
    }
}

TEST_F(ResourceMineTest, AYearAwayIsOneCreditThatNeverWraps) {
    // The widest limit an int allows, so that the storage does not cut the credit below the
    // largest int.
    _save->SetResourcesLimit("Mine_1", std::numeric_limits<int>::max());
    ResourceMineContainer mine = Mine(1, 0, 100);
    _services->now = _services->now.AddDays(365).AddSeconds(0.25);
    mine.ProcessMineResources("Mine_1", ResourceType::Gold, "mine");
    // 31,536,000 intervals of 100 units are more than an int holds: the credit saturates.
    EXPECT_THAT(updates, ElementsAre("Gold 0 -> 2147483647 mine"));
    // The quarter second survives a year of whole intervals because the timer counts in double.
    EXPECT_DOUBLE_EQ(mine.Timer(), 0.25);

    // Built after the clock moved, so its elapsed time starts at 0 and the next 365 days are all
    // it counts.
    ResourceMineContainer slow = Mine(60, 0, 2);
    _save->ClearStorage("Mine_1");
    // Cleared after the storage, so that anything the clearing reports is dropped as well.
    updates.clear();
    _services->now = _services->now.AddDays(365);
    slow.ProcessMineResources("Mine_1", ResourceType::Gold, "mine");
    // 365 days are 525,600 minutes, times 2 units gives 1,051,200, reported as one update and not
    // one per interval.
    EXPECT_THAT(updates, ElementsAre("Gold 0 -> 1051200 mine"));
}

}  // namespace
}  // namespace Game
