/*
 * Checks the choices behind the race's reward bubbles: which reward a tapped marker stands for,
 * how far the tracks must scroll to bring its bubble into sight, and what a tap reports. The first
 * two tests run tables of cases through static functions and need no scene. The last one builds a
 * row with two markers, taps one that exists and one that does not, and reads the outcome from the
 * tracked events, the scroll callback and the console.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "publisher/quill_kit_test_support.h"
#include "regatta/regatta_race_record_view.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_reward_preview_processor.h"

namespace Game::Regatta::RewardPreviewTest {

TEST(RegattaRewardPreviewTest, AFinalRewardCoversThePlacesUpToTheNextAndAnOngoingOneItsTarget) {
    RegattaLeagueConfig league;
    // The targets stand out of order, so taking the first one that fits would fail: place 3 must
    // give 2, the greatest target not above it, although 1 comes earlier in the list.
    league.FinalRewards = std::vector<RegattaReward>{{10, {}}, {1, {}}, {4, {}}, {2, {}}};
    league.OngoingRewards = std::vector<RegattaReward>{{200, {}}, {900, {}}};

    const struct {
        int target;
        RegattaRewardPreviewProcessor::RewardType type;
        std::optional<int> found;
    } cases[] = {
        {1, RegattaRewardPreviewProcessor::Final, 1},
        {3, RegattaRewardPreviewProcessor::Final, 2},
        {9, RegattaRewardPreviewProcessor::Final, 4},
        {30, RegattaRewardPreviewProcessor::Final, 10},
        {0, RegattaRewardPreviewProcessor::Final, std::nullopt},
        {900, RegattaRewardPreviewProcessor::Ongoing, 900},
        {899, RegattaRewardPreviewProcessor::Ongoing, std::nullopt},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " type " + std::to_string(c.type));
        const RegattaReward* reward =
            RegattaRewardPreviewProcessor::FindReward(league, c.target, c.type);
        ASSERT_EQ(reward != nullptr, c.found.has_value());
        if (reward) {
            EXPECT_EQ(reward->Target, *c.found);
        }
    }
    EXPECT_FALSE(RegattaRewardPreviewProcessor::FindReward(RegattaLeagueConfig(), 1,
                                                           RegattaRewardPreviewProcessor::Final))
        << "a league without rewards";
}

TEST(RegattaRewardPreviewTest, TheTracksScrollOnlyAsFarAsTheBubbleAndItsMarginsNeed) {
    // Content 4000 wide seen through 1000: half the viewport is 0.125 of the scroll.
    const struct {
        const char* name;
        float bubble;
        float current;
        float centred;
        // No value means the tracks stay where they are. Past the left edge the sum is 0.3 - 0.045
        // + 0.125 = 0.38, past the right edge 0.7 + 0.06 - 0.125 = 0.635; each margin enters on
        // its own side.
        std::optional<float> target;
    } cases[] = {
        {"wider than the viewport: centred on the marker", 1200, 0.1f, 0.7f, 0.7f},
        {"already in sight", 400, 0.5f, 0.5f, std::nullopt},
        {"past the left edge", 400, 0.5f, 0.3f, 0.3f - (200 - 20) / 4000.0f + 0.125f},
        {"past the right edge", 400, 0.5f, 0.7f, 0.7f + (200 + 40) / 4000.0f - 0.125f},
        {"beyond the end: clamped", 990, 0.5f, 1.0f, 1.0f},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> target = RegattaRaceRecordView::PreviewScrollTarget(
            c.bubble, 1000, 4000, c.current, c.centred, {.Min = 20, .Max = 40});
        // Presence is compared first, so the dereferences below run only when both sides hold a
        // value.
        ASSERT_EQ(target.has_value(), c.target.has_value());
        if (target) {
            EXPECT_NEAR(*target, *c.target, 1e-5f);
        }
    }
    EXPECT_FALSE(RegattaRaceRecordView::PreviewScrollTarget(400, 1000, 0, 0.5f, 0.5f, {}))
        << "content without width";
}

TEST(RegattaRewardPreviewTest, AMarkersTapWithoutALeagueLogsShowsNoBubbleAndIsStillReported) {
    auto record = std::make_shared<Leaderboards::LeaderboardRecord>(
        "lb", "mine", "Mine", 3, 400, Runtime::DateTime(), Runtime::DateTime());
    RegattaRaceTrack track;
    track.SetWidth(2000);
    track.SetScoreRange({0, 1000});
    RegattaRaceRecordView row;
    // Two scores give the row two markers, so index 1 is the last valid one and 7 lies outside.
    row.SetData(record, {.isMine = true}, std::vector<int>{900, 300}, track);
    int scrolls = 0;
    const auto processorObject = Engine::SceneObject::Create("RaceRewardPreviewProcessor");
    row.SetRewardsPreview(processorObject->AddComponent<RegattaRewardPreviewProcessor>(), 975, {},
                          [&scrolls](float) { ++scrolls; });
    Runtime::ConsoleCapture console;
    QuillKitInternal::Testing::StartQuillKit();
    // The count starts here because events tracked before the taps must not be taken for theirs.
    const auto before = QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_reward_barrel");

    row.PressMarker(1, 0.5f, {});
    row.PressMarker(7, 0.5f, {});  // no such marker: nothing

    const auto events = QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_reward_barrel");
    ASSERT_EQ(events.size(), before.size() + 1);
    EXPECT_EQ(events.back().param1, 1);
    EXPECT_EQ(events.back().param2, 0);
    EXPECT_EQ(events.back().param3, 0);
    EXPECT_EQ(events.back().extra1, "False");
    EXPECT_EQ(scrolls, 0) << "no bubble, no scroll";
    const std::vector<std::string> logged = console.Messages();
    // One message for two taps: the tap on marker 7 ends before it looks for a league.
    EXPECT_EQ(std::ranges::count(logged, "Can't find current league data."), 1);
    Engine::Object::Destroy(processorObject.Get());
}

}  // namespace Game::Regatta::RewardPreviewTest
