/*
 * Checks the track's score range and curve mapping on their own, then the row view built on them.
 * Track tests compare against positions worked out by hand, including targets at the ends and a
 * range of no length. View tests bind small made-up records and read the getters; the last one
 * also steps frames by hand to play the score animation to its end.
 */
#include "regatta/regatta_race_track.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/date_time.h"
#include "regatta/regatta_race_record_view.h"

namespace Game::Regatta {
namespace {

using Record = Leaderboards::LeaderboardRecordsList::Record;

// By default the clan has never been looked at (-1) and stands first, so a test names just the
// values it is about.
Record Clan(const std::string& id, std::int64_t score, int seen = -1, int rank = 1) {
    auto record = std::make_shared<Leaderboards::LeaderboardRecord>(
        "lb", id, id + "-name", rank, score, Runtime::DateTime(), Runtime::DateTime());
    record->SetScoreSeen(seen);
    return record;
}

// Keeps the straight default curves and has no reward targets, so a score's position is simply its
// share of the range.
RegattaRaceTrack Track(float width, Tarn::MinMaxInt range) {
    RegattaRaceTrack track;
    track.SetWidth(width);
    track.SetScoreRange(range);
    return track;
}

// Each expected end is the highest score or target plus a fifth of the span. Seen 100 and a leader
// at 500 give 500 + 80 = 580; targets 50 and 900 widen the span to 850, so the end is 900 + 170 =
// 1070.
TEST(RegattaRaceTrackTest, TheRangeSpansTheSeenAndCurrentScoresAndTheTargetsAheadOfUs) {
    const struct {
        const char* name;
        std::vector<Record> records;
        std::optional<std::vector<int>> targets;
        int min;
        int max;
    } cases[] = {
        {"nothing to span: 0 to 1000 and the finish line's fifth", {}, std::nullopt, 0, 1200},
        {"empty records count for nothing",
         {Leaderboards::LeaderboardRecord::Empty()},
         std::vector<int>{},
         0,
         1200},
        {"seen and current scores",
         {Clan("mine", 500, 100), Clan("b", 300, 300)},
         std::nullopt,
         100,
         580},
        {"without our clan a target before every clan pulls the start back, one above pushes "
         "the end",
         {Clan("b", 500, 100), Clan("c", 300, 300)},
         std::vector<int>{50, 900},
         50,
         1070},
        {"a target below our seen score does not lower the start",
         {Clan("mine", 500, 200), Clan("b", 300, 300)},
         std::vector<int>{150},
         200,
         560},
        {"a clan never seen starts from 0", {Clan("mine", 400)}, std::nullopt, 0, 480},
        {"a single seen score has no span: 0 to 1000",
         {Clan("mine", 400, 400)},
         std::nullopt,
         0,
         1200},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The float 0.2f lies slightly above 0.2, so the truncated space comes out at the whole
        // numbers in the table and not one below them.
        const Tarn::MinMaxInt range =
            RegattaRaceTrack::ScoreRange(c.records, "mine", c.targets, 0.2f);
        EXPECT_EQ(range.Min, c.min);
        EXPECT_EQ(range.Max, c.max);
    }
}

TEST(RegattaRaceTrackTest, StraightCurvesPlaceTheScoreAlongTheTrackCentredOnIt) {
    RegattaRaceTrack track = Track(2000, {0, 1000});
    for (const int score : {0, 250, 500, 1000}) {
        EXPECT_FLOAT_EQ(track.PositionOf(score), 2000 * (score / 1000.0f - 0.5f)) << score;
    }
    // A target at 400 splits the track at 0.4. The straight edge curve returns 0.4 too, so nothing
    // is stretched and the two parts join into the same line as before; only rounding differs,
    // hence the tolerance.
    track.SetRewardTargets({400});
    for (const int score : {0, 200, 400, 700, 1000}) {
        EXPECT_NEAR(track.PositionOf(score), 2000 * (score / 1000.0f - 0.5f), 1e-3) << score;
    }
    // Score 250 stands at -500 on a track of 2000, and the scroll turns that back into its share
    // of the range.
    EXPECT_FLOAT_EQ(track.NormalizedScrollOf(track.PositionOf(250)), 0.25f);
}

TEST(RegattaRaceTrackTest, AnEdgeCurveAboveTheLastTargetStretchesTheFirstPart) {
    RegattaRaceTrack track = Track(1000, {0, 1000});
    // The last target at 0.4 lands at 0.6 of the track.
    track.SetCurves(Engine::AnimationCurve::Linear(0, 0, 1, 1),
                    Engine::AnimationCurve::Linear(0, 0, 1, 1),
                    Engine::AnimationCurve::Linear(0, 0.2f, 1, 1.2f));
    track.SetRewardTargets({400});
    EXPECT_NEAR(track.Remap(0.4f), 0.6f, 1e-5);
    // Half of the first part stays half of it after stretching: 0.2 * 0.6 / 0.4 = 0.3.
    EXPECT_NEAR(track.Remap(0.2f), 0.3f, 1e-5);
    // The second part shrinks to make room: 0.6 + 0.3 * 0.4 / 0.6 = 0.8, while the track's end
    // below stays at 1.
    EXPECT_NEAR(track.Remap(0.7f), 0.8f, 1e-5);
    EXPECT_NEAR(track.Remap(1), 1, 1e-5);
}

// These cases reach the guards in Remap and Progress. A target at the start leaves a first part of
// no length, one at the end leaves no second part, and equal ends leave no span to divide by.
TEST(RegattaRaceTrackTest, TargetsAtEitherEndAndARangeWithoutLengthStayFinite) {
    const struct {
        const char* name;
        Tarn::MinMaxInt range;
        int target;
    } cases[] = {
        {"the last target at the start", {0, 1000}, 0},
        {"the last target at the end", {0, 1000}, 1000},
        {"equal ends", {300, 300}, 300},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegattaRaceTrack track = Track(1000, c.range);
        // The edge lies 0.3 past the last target, so the stretching branches run in every case,
        // even with the edge beyond the track's end at 1.3.
        track.SetCurves(Engine::AnimationCurve::Linear(0, 0, 1, 1),
                        Engine::AnimationCurve::Linear(0, 0, 1, 1),
                        Engine::AnimationCurve::Linear(0, 0.3f, 1, 1.3f));
        track.SetRewardTargets({c.target});
        for (const int score : {c.range.Min, (c.range.Min + c.range.Max) / 2, c.range.Max}) {
            // Asks only for a finite position, since a division by zero would show up as NaN or
            // infinity.
            EXPECT_TRUE(std::isfinite(track.PositionOf(score))) << score;
        }
    }
}

// The tween base brings the frame stepping that moves the score animation along.
class RegattaRaceRecordViewTest : public ::testing::Test, protected Engine::Testing::TweenTest {};

// Ranks 4 and 5 lie on either side of the last highlighted place. The clan without points has rank
// 2 and is still blank, so points decide that and not rank.
TEST_F(RegattaRaceRecordViewTest, BlankRowsShowNoTrackAndTopPlacesGetTheLargeBadge) {
    const struct {
        const char* name;
        Record record;
        bool blank;
        float flag;
        float badge;
        int font;
    } cases[] = {
        {"an empty record", Leaderboards::LeaderboardRecord::Empty(), true, -518.5f, 0, 0},
        {"a clan without points", Clan("b", 0, -1, 2), true, -518.5f, 0, 0},
        {"rank 4", Clan("b", 10, 10, 4), false, -427, 64, 38},
        {"rank 5", Clan("b", 10, 10, 5), false, -427, 52, 30},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegattaRaceRecordView row;
        row.SetData(c.record, {}, std::nullopt, Track(1000, {0, 100}));
        EXPECT_EQ(row.IsBlank(), c.blank);
        EXPECT_FLOAT_EQ(row.FlagPosition(), c.flag);
        // The zeros in the blank cases are fillers: SetData sets no badge on a blank row, so
        // nothing is compared there.
        if (!c.blank) {
            EXPECT_FLOAT_EQ(row.PlaceBadgeSize(), c.badge);
            EXPECT_EQ(row.PlaceFontSize(), c.font);
            EXPECT_EQ(row.ScoreText(), "10");
        }
    }
}

TEST_F(RegattaRaceRecordViewTest,
       MarkersStandOnlyOnOurRowFromTheRangesStartAndAreCollectedInOrder) {
    const std::optional<std::vector<int>> targets = std::vector<int>{50, 200, 300, 900};
    RegattaRaceRecordView theirs;
    // The row gets the same targets as ours but a default look, so isMine alone keeps the markers
    // away.
    theirs.SetData(Clan("b", 400), {}, targets, Track(1000, {100, 1000}));
    EXPECT_TRUE(theirs.Markers().empty());

    RegattaRaceRecordView ours;
    ours.SetData(Clan("mine", 400, 250), {.isMine = true}, targets, Track(1000, {100, 1000}));
    ASSERT_EQ(ours.Markers().size(), 3u);  // 50 lies before the track's start
    // Order 2 shows that the dropped target 50 still counts in the numbering.
    EXPECT_EQ(ours.Markers()[0].Order, 2);
    EXPECT_TRUE(ours.Markers()[0].IsCollected);  // seen 250 passed 200
    EXPECT_FALSE(ours.Markers()[1].IsCollected);
    EXPECT_EQ(ours.ScoreText(), "250");
    // The expected track has no targets, yet it agrees because all curves are straight: 250 is a
    // sixth of the way from 100 to 1000, so x is about -333.
    EXPECT_FLOAT_EQ(ours.ShipPosition(), Track(1000, {100, 1000}).PositionOf(250));

    ours.AnimateScoresChange(1, 0.5f, Engine::Ease::Linear);
    // The delay is 0.5, so after 0.25 nothing has moved yet. The eight frames that follow add 2
    // seconds, well past the end at 1.5.
    StepFrame(0.25f);
    EXPECT_EQ(ours.ScoreText(), "250");  // still waiting
    StepFrames(8, 0.25f);
    EXPECT_EQ(ours.ScoreText(), "400");
    // The count passed 300 on its way to 400 and collected that marker; 900 is still ahead.
    EXPECT_TRUE(ours.Markers()[1].IsCollected);
    EXPECT_FALSE(ours.Markers()[2].IsCollected);
    EXPECT_FLOAT_EQ(ours.ShipPosition(), Track(1000, {100, 1000}).PositionOf(400));
}

}  // namespace
}  // namespace Game::Regatta
