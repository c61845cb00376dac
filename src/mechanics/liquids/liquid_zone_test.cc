/*
 * Checks how a liquid zone drains, pays out units, refills and is rebuilt from the save, on a pool
 * of 9 x 9 cells. Drain steps one frame and then collects once, returning the units granted, while
 * Record gives the amount and counter kept in the save. NextRun separates runs, so a pool made
 * again with the same layout starts from the record stored under its id. Clock, frame lengths and
 * application messages are set by hand, which lets the refill tests work with exact times.
 */
#include "mechanics/liquids/liquid_zone.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mechanics/liquids/liquid_zone_regenerate.h"
#include "mechanics/liquids/liquids_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/object.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LiquidZoneTest : public Testing::LiquidsTest {
protected:
    // Returns a reference to the save's own record, found by zone id, so the checks see what a
    // later run would load.
    const LiquidZoneContainer& Record(const std::string& id) {
        return AreaOf<TimersAndOffersArea>(*save).GetLiquidZoneContainer(id);
    }

    // Drains with `speed` for one frame of `seconds` under a brush of `brush` at (x, z).
    static std::vector<ResourceType> Drain(LiquidZone& zone, float x, float z, float speed,
                                           int brush, float seconds = 0.25f) {
        // The frame is stepped first because Collect scales its speed by the current frame's time.
        StepFrame(seconds);
        std::vector<ResourceType> granted;
        zone.Collect({x, 0, z}, speed, brush, [&](ResourceType type) { granted.push_back(type); });
        return granted;
    }
};

// 9 x 9 with the last row and row 0 as sides: 7 rows of 9 liquid cells.
constexpr float kLiquidCells = 63;

TEST_F(LiquidZoneTest, ANewRecordStartsFullUnderTheZonesIdAndSidesStayEmpty) {
    auto zone = Pool();
    EXPECT_EQ(zone->Id(), zone->SceneObject()->Scene().Name() + "-Pool-PoolData");
    EXPECT_FLOAT_EQ(zone->MaxLiquidAmount(), kLiquidCells);
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, kLiquidCells);
    // The first index is the row: rows 0 and 8 are sides and stay at 0, while column 0 of row 4
    // holds liquid.
    EXPECT_FLOAT_EQ(zone->Height(0, 3), 0);
    EXPECT_FLOAT_EQ(zone->Height(8, 3), 0);
    EXPECT_FLOAT_EQ(zone->Height(4, 0), 1);
    EXPECT_THAT(zone->DirtyCells(), IsEmpty());
}

TEST_F(LiquidZoneTest, TheCentreDropsBySpeedTimesFrameTimeWhateverTheTerrainsSize) {
    struct Case {
        float size;
        int brush;  // the requested size that makes a brush of 4 cells on this terrain
    };

    for (const Case& c : {Case{7, 4}, Case{14, 8}}) {
        SCOPED_TRACE(c.size);
        Testing::PoolLayout layout;
        layout.name = "Pool" + std::to_string(c.brush);
        layout.sizeX = c.size;
        layout.sizeZ = c.size;
        auto zone = Pool(layout);
        // The middle of cell 4 of 9: 3.5 on a terrain of 7 units and 7 on one of 14, so both cases
        // hit cell (4, 4).
        const float centre = 4.5f / 9 * c.size;
        (void)Drain(*zone, centre, centre, 0.5f, c.brush);
        // A speed of 0.5 over 0.25 s takes 0.125, leaving 0.875 on both terrains.
        EXPECT_NEAR(zone->Height(4, 4), 1 - 0.5f * 0.25f, 1e-5f);
        EXPECT_LT(Record(zone->Id()).liquidAmount, kLiquidCells);
        NextRun();
    }
}

TEST_F(LiquidZoneTest, UnitsComeOnlyPastEachStepAndNeverTwoPerCollect) {
    Testing::PoolLayout layout;
    layout.resourceCount = 4;  // a step of 15.75
    auto zone = Pool(layout);
    // A brush far wider than the map at a huge speed drains all 63 in one call.
    EXPECT_EQ(Drain(*zone, 3.5f, 3.5f, 1e4f, 64).size(), 1u);
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, 0);
    // 63 drained less the one step of 15.75 paid out. The next two calls bring the counter to 31.5
    // and then 15.75, which equals a step without passing it, so the call after them grants
    // nothing.
    EXPECT_FLOAT_EQ(Record(zone->Id()).collectCounter, 47.25f);
    // Nothing left to drain: the counter pays out one unit a call, and not at exactly one step.
    EXPECT_EQ(Drain(*zone, 3.5f, 3.5f, 1e4f, 64).size(), 1u);
    EXPECT_EQ(Drain(*zone, 3.5f, 3.5f, 1e4f, 64).size(), 1u);
    EXPECT_THAT(Drain(*zone, 3.5f, 3.5f, 1e4f, 64), IsEmpty());
    EXPECT_FLOAT_EQ(Record(zone->Id()).collectCounter, 15.75f);
}

TEST_F(LiquidZoneTest, OutsideTheMapOrWithBrushZeroNothingDrainsButCollectingIsRaised) {
    auto zone = Pool();
    std::vector<float> points;
    auto heard = zone->OnCollecting.Subscribe(
        [&](const Engine::Vector3& point) { points.push_back(point.x); });
    (void)Drain(*zone, 100, 100, 1e4f, 64);
    (void)Drain(*zone, 3.5f, 3.5f, 1e4f, 0);
    (void)Drain(*zone, std::numeric_limits<float>::quiet_NaN(), 0, 1e4f, 8);
    // Only the number of raises is compared, as the third point is not a number and would equal
    // nothing.
    EXPECT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, kLiquidCells);
    EXPECT_THAT(zone->DirtyCells(), IsEmpty());
}

TEST_F(LiquidZoneTest, RegenerationRefillsListedCellsAndPushesAPendingUpdate) {
    auto zone = Pool();
    (void)Drain(*zone, 3.5f, 3.5f, 1e4f, 8);
    const float drained = Record(zone->Id()).liquidAmount;
    ASSERT_LT(drained, kLiquidCells);
    const std::size_t listed = zone->DirtyCells().size();

    // A negative factor (a clock set back) must not drain; 0 only pushes what was pending.
    zone->RegenerateLiquid(-5, true);
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, drained);
    // The terrain data's version tells whether heights were pushed, which the saved amount alone
    // can't show.
    const auto version = [&] {
        return zone->SceneObject()->GetComponent<Engine::Terrain>()->Data()->Version();
    };
    const auto before = version();
    zone->RegenerateLiquid(0, true);
    EXPECT_EQ(version(), before);  // nothing pending: no push
    // With false the record gains liquid but the terrain is left alone, so an update is now
    // pending.
    zone->RegenerateLiquid(0.01f, false);
    EXPECT_EQ(version(), before);
    EXPECT_GT(Record(zone->Id()).liquidAmount, drained);
    zone->RegenerateLiquid(0, true);  // the pending update is pushed
    // Exactly one push, although the refill itself is 0.
    EXPECT_EQ(version(), before + 1);
    // Cells refilled only in part stay listed; they leave the list when they are full.
    EXPECT_EQ(zone->DirtyCells().size(), listed);

    // A factor of 1 is a whole cell's height, enough to fill even an empty cell in one call.
    zone->RegenerateLiquid(1, true);
    EXPECT_THAT(zone->DirtyCells(), IsEmpty());
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, kLiquidCells);
    EXPECT_FLOAT_EQ(zone->Height(4, 4), 1);
}

TEST_F(LiquidZoneTest, ADrainedCellIsFullAfterTenSecondsOfGameTime) {
    SetClock(1'000'000);
    Testing::PoolLayout layout;
    layout.regenerate = true;
    auto zone = Pool(layout);
    // Must come before the first frame, in which the regeneration starts and reads this time;
    // without it the whole clock value would count as time away.
    AreaOf<TimersAndOffersArea>(*save).SetLastTime(
        zone->Id(), 1'000'000);  // just saved: nothing owed for time away
    StepFrame(0.25f);            // the regeneration starts
    (void)Drain(*zone, 3.5f, 3.5f, 1e4f, 8);
    ASSERT_FLOAT_EQ(zone->Height(4, 4), 0);
    // 39 frames make 9.75 s, a height of about 0.975. Two more pass the 10 s mark with a frame to
    // spare, so rounding can't leave the cell just short of full.
    StepFrames(39, 0.25f);
    EXPECT_LT(zone->Height(4, 4), 1);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(zone->Height(4, 4), 1);
    EXPECT_THAT(zone->DirtyCells(), IsEmpty());
}

TEST_F(LiquidZoneTest, TimeAwayRefillsAndPauseQuitAndDestroyStoreTheTime) {
    SetClock(5000);
    // This pool has no regeneration, so it stays empty and no last time is stored for its id.
    auto zone = Pool();
    (void)Drain(*zone, 3.5f, 3.5f, 1e4f, 64);
    const std::string id = zone->Id();
    ASSERT_FLOAT_EQ(Record(id).liquidAmount, 0);

    // A new run with no stored time: everything since 1970 is owed, so the pool is full.
    NextRun();
    SetClock(5000);
    Testing::PoolLayout layout;
    layout.regenerate = true;
    zone = Pool(layout);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Record(id).liquidAmount, kLiquidCells);
    EXPECT_THAT(
        console.Messages(),
        Contains(HasSubstr("Applying offline regeneration seconds: 5000 regenAmount: 500")));

    SetClock(6000);
    Engine::ApplicationMessages::SendPause(true);
    // The clock moved from 5000 to 6000 after the start, so this value can only come from the
    // pause.
    EXPECT_EQ(AreaOf<TimersAndOffersArea>(*save).GetLastTime(id), 6000);
    SetClock(6100);
    Engine::Object::Destroy(zone->SceneObject()->GetComponent<LiquidZoneRegenerate>().Get());
    // The destruction is carried out by the next step; its length of 0 lets no game time pass.
    StepFrame(0);
    EXPECT_EQ(AreaOf<TimersAndOffersArea>(*save).GetLastTime(id), 6100);

    NextRun();
    SetClock(7000);
    zone = Pool(layout);
    StepFrame(0.25f);
    Engine::ApplicationMessages::SendQuit();
    EXPECT_EQ(AreaOf<TimersAndOffersArea>(*save).GetLastTime(id), 7000);
}

TEST_F(LiquidZoneTest, TheRebuildKeepsTheSavedAmountAndStopsWhenTheQueueRunsOut) {
    auto zone = Pool();
    const std::string id = zone->Id();
    // Edits the stored record directly, so that the next run has to rebuild its heights from an
    // amount that no draining produced.
    AreaOf<TimersAndOffersArea>(*save).GetLiquidZoneContainer(id).liquidAmount = 50.5f;
    NextRun();
    zone = Pool({}, 0, 0);
    EXPECT_FLOAT_EQ(Record(id).liquidAmount, 50.5f);
    // 12.5 short: twelve whole cells and a half, nearest the drawn centre first.
    EXPECT_EQ(zone->DirtyCells().size(), 13u);
    // Row 0 is a side, so cell (1, 0) is the liquid cell nearest a centre at (0, 0) and is emptied
    // completely.
    EXPECT_FLOAT_EQ(zone->Height(1, 0), 0);

    // A deficit beyond every queued cell: all of rows 1..7 but the last column, and no more.
    AreaOf<TimersAndOffersArea>(*save).GetLiquidZoneContainer(id).liquidAmount = 0;
    NextRun();
    zone = Pool();
    EXPECT_FLOAT_EQ(Record(id).liquidAmount, 0);
    // 7 liquid rows of 8 queued columns make 56 cells. The last column is never queued, so it
    // keeps its height of 1 even though the saved amount is 0.
    EXPECT_EQ(zone->DirtyCells().size(), 7u * 8u);
    EXPECT_FLOAT_EQ(zone->Height(4, 8), 1);
    EXPECT_FLOAT_EQ(zone->Height(0, 4), 0);
}

TEST_F(LiquidZoneTest, DamagedRecordsAndCountsAreTakenSafely) {
    struct Case {
        float saved;
        int count;
        float expected;
    };

    // Not a number, far too much and below zero: each of these amounts must come back as a full
    // pool of 63. The last case also has a resource count of 0.
    for (const Case& c : {Case{std::numeric_limits<float>::quiet_NaN(), 256, kLiquidCells},
                          Case{1e30f, 256, kLiquidCells}, Case{-1, 0, kLiquidCells}}) {
        SCOPED_TRACE(c.saved);
        Testing::PoolLayout layout;
        // Count and amount are part of the name, which gives each case a zone id and a record of
        // its own.
        layout.name = "Pool" + std::to_string(c.count) + std::to_string(c.saved);
        layout.resourceCount = c.count;
        auto zone = Pool(layout);
        const std::string id = zone->Id();
        // The first run only creates the record, which is then damaged here; the pool made after
        // NextRun is the one that reads it.
        AreaOf<TimersAndOffersArea>(*save).GetLiquidZoneContainer(id).liquidAmount = c.saved;
        NextRun();
        zone = Pool(layout);
        EXPECT_FLOAT_EQ(Record(id).liquidAmount, c.expected);
        if (c.count < 1) {
            // No step: draining grants nothing, ever.
            EXPECT_THAT(Drain(*zone, 3.5f, 3.5f, 1e4f, 64), IsEmpty());
            EXPECT_THAT(Drain(*zone, 3.5f, 3.5f, 1e4f, 64), IsEmpty());
        }
        NextRun();
    }
}

TEST_F(LiquidZoneTest, ResetMakesThePoolFullInItsFullestLook) {
    auto zone = Pool();
    (void)Drain(*zone, 3.5f, 3.5f, 1e4f, 64);
    zone->ResetTerrain(false);
    EXPECT_FLOAT_EQ(Record(zone->Id()).liquidAmount, kLiquidCells);
    // The drain before left units owed in the counter; a reset drops them as well, so they are not
    // paid out from the full pool.
    EXPECT_FLOAT_EQ(Record(zone->Id()).collectCounter, 0);
    auto terrain = zone->SceneObject()->GetComponent<Engine::Terrain>();
    EXPECT_EQ(terrain->MaterialName(), "Full");
    EXPECT_FLOAT_EQ(zone->Height(4, 4), 1);
}

}  // namespace
}  // namespace Game
