/*
 * Checks the choice of skip items, the change for surplus minutes, the charging against a save and
 * the request over a saved timer. The first two tests run tables of cases, each restarting the
 * environment with settings built from that case's worths. The charging test reads holdings and
 * the recorded analytics trace back, and the last one drives a real timer through a request
 * without any screen.
 */
#include "buildings/skip_time_helper.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/skip_time_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using T = ResourceType;
using Worths = std::vector<std::pair<ResourceType, int>>;
using Items = std::map<ResourceType, int>;

// The skip settings with the items and their worths in one group.
std::string SkipSettings(const Worths& worths) {
    // Descriptors and group are filled in the same pass, so each listed item has a worth and
    // belongs to the single group in which GetChange looks for change.
    std::string descriptors;
    std::string group;
    for (const auto& [type, minutes] : worths) {
        const std::string name = Runtime::EnumName(type);
        descriptors += std::string(descriptors.empty() ? "" : ", ") + R"({"_resourceType": ")"
                       + name + R"(", "_minutesToSkip": )" + std::to_string(minutes) + "}";
        group += std::string(group.empty() ? "" : ", ") + "\"" + name + "\"";
    }
    return R"({"_skipTimeSettings": {"_skipTimeDesourceDescriptors": [)" + descriptors
           + R"(], "_skipTimeGroups": [{"_resourceTypes": [)" + group + "]}]}}";
}

// A timer with a fixed time left.
class FixedTimeLeft final : public IQuickSkipParameters {
public:
    // Negative seconds are allowed and stand for a timer that has already run out.
    explicit FixedTimeLeft(double seconds) : _seconds(seconds) {}

    std::string GetPlacement() const override { return "upgrade"; }

    // The value has no influence on the choice, which reads only the time left.
    float GetProgress() const override { return 0.5f; }

    Runtime::TimeSpan GetTimeLeft() const override {
        return Runtime::TimeSpan::FromSeconds(_seconds);
    }

private:
    double _seconds;
};

// Adds nothing to the base fixture; it gives these tests their own suite name.
class SkipTimeHelperTest : public Testing::BuildingsTest {};

// Each case compares the whole result, so a refused choice must also leave the minutes at 0 and
// both maps empty.
TEST_F(SkipTimeHelperTest, QuickSkipChoices) {
    const Worths fiveFifteenSixty{
        {T::SkipTimeTier0, 5}, {T::SkipTimeTier1, 15}, {T::SkipTimeTier2, 60}};
    const Worths fourTiers{{T::SkipTimeTier0, 5},
                           {T::SkipTimeTier1, 15},
                           {T::SkipTimeTier2, 30},
                           {T::SkipTimeTier3, 60}};

    // `worths` is everything the settings know, while `held` is what the player has. Change can
    // therefore come back in kinds that are not held, as in the 100-minute case. `withoutOverflow`
    // is passed on as the flag that allows spending everything when nothing covers the time.
    struct Case {
        const char* name;
        Worths worths;
        Items held;
        double secondsLeft;
        bool withoutOverflow;
        bool expected;
        int minutes;
        Items toSpend;
        Items toReturn;
    };

    // First case: one 60 leaves 10.33 minutes, one 15 covers them, and the overshoot of 4.67 is
    // cut to 4, too little for a 5. Fourth case: 60 and 15 leave 25 of 100 minutes open, and the
    // 60 alone leaves 40, so both attempts fail. The fifth has the same holdings but may spend
    // them all, for 75 minutes.
    const std::vector<Case> cases{
        {"70 min 20 s: one of 60 and one of 15, 4 minutes over are no item",
         fiveFifteenSixty,
         {{T::SkipTimeTier2, 2}, {T::SkipTimeTier1, 1}, {T::SkipTimeTier0, 0}},
         70 * 60 + 20,
         false,
         true,
         75,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         {}},
        {"exact cover gives no change",
         fiveFifteenSixty,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         75 * 60,
         false,
         true,
         75,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         {}},
        {"100 min: the 30 runs out, two of 60 cover it, 20 minutes back as 15 and 5",
         fourTiers,
         {{T::SkipTimeTier3, 2}, {T::SkipTimeTier2, 1}},
         100 * 60,
         false,
         true,
         120,
         {{T::SkipTimeTier3, 2}},
         {{T::SkipTimeTier1, 1}, {T::SkipTimeTier0, 1}}},
        {"not enough held",
         fiveFifteenSixty,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         100 * 60,
         false,
         false,
         0,
         {},
         {}},
        {"not enough held, spent without overflow",
         fiveFifteenSixty,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         100 * 60,
         true,
         true,
         75,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         {}},
        {"nothing held", fiveFifteenSixty, {{T::SkipTimeTier2, 0}}, 600, true, false, 0, {}, {}},
        {"a run-out timer spends nothing, even without overflow",
         fiveFifteenSixty,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}},
         -30,
         true,
         false,
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the items are built, because their worths are read from the settings it
        // loads.
        Start(SkipSettings(c.worths));
        std::vector<SkipTimeScreenModuleData> data;
        // The map yields items in the order of their type values, not by falling worth, so the
        // expected choices rely on the helper's own sort.
        for (const auto& [type, count] : c.held) {
            // Dereferenced without a check: every held type of a case must also appear in its
            // worths.
            const auto& descriptor = *GameSettings::Get().GetSkipTimeResourceDescrioptor(type);
            data.push_back({count, descriptor.MinutesToSkip(), type});
        }
        QuickSkipResources result;
        EXPECT_EQ(SkipTimeHelper::GetResourcesForQuickSkip(FixedTimeLeft(c.secondsLeft), data,
                                                           c.withoutOverflow, result),
                  c.expected);
        EXPECT_EQ(result.MinutesToSkip, c.minutes);
        EXPECT_EQ(result.ToSpend, c.toSpend);
        EXPECT_EQ(result.ToReturn, c.toReturn);
    }
}

// Calls GetChange directly, with whole surplus minutes, and checks both outputs: the items given
// and the minutes left in the in-out argument.
TEST_F(SkipTimeHelperTest, ChangeIsPaidFromTheLargestWorthBelowTheSurplus) {
    struct Case {
        const char* name;
        Worths group;
        int surplus;
        Items expected;
        int left;
    };

    // First case: 60 and 15 are not strictly below 15, so three 5s pay it all. Last case: 23
    // minutes give one 15, the remaining 8 give one 5, and 3 stay.
    const std::vector<Case> cases{
        {"an item as long as the surplus is not returned",
         {{T::SkipTimeTier2, 60}, {T::SkipTimeTier1, 15}, {T::SkipTimeTier0, 5}},
         15,
         {{T::SkipTimeTier0, 3}},
         0},
        {"nothing below the surplus", {{T::SkipTimeTier2, 60}, {T::SkipTimeTier1, 15}}, 15, {}, 15},
        {"one of each",
         {{T::SkipTimeTier0, 5}, {T::SkipTimeTier1, 15}, {T::SkipTimeTier2, 30}},
         50,
         {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}, {T::SkipTimeTier0, 1}},
         0},
        {"minutes no item covers stay",
         {{T::SkipTimeTier0, 5}, {T::SkipTimeTier1, 15}},
         23,
         {{T::SkipTimeTier1, 1}, {T::SkipTimeTier0, 1}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(SkipSettings(c.group));
        int delta = c.surplus;
        // The Gold entry is stale content that GetChange must clear; it would show up in the
        // comparison below, also in the case that returns nothing.
        Items change{{T::Gold, 1}};
        // The first type only selects the group. It need not be part of the change: in the first
        // case it is the 60, which is too large to be returned.
        EXPECT_EQ(SkipTimeHelper::GetChange(c.group.front().first, delta, change),
                  !c.expected.empty());
        EXPECT_EQ(change, c.expected);
        EXPECT_EQ(delta, c.left);
    }
}

// Charges the same choice twice against holdings that suffice only once.
TEST_F(SkipTimeHelperTest, ChargingMovesTheItemsOnlyWhenAllAreHeld) {
    Start(SkipSettings({{T::SkipTimeTier0, 5}, {T::SkipTimeTier1, 15}, {T::SkipTimeTier2, 60}}));
    const std::string storage(PlayerStorage::kPlayerStorageId);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource(storage, T::SkipTimeTier2, 2, "test");
    (void)SaveArea<ResourceStorageArea>(save)->AddResource(storage, T::SkipTimeTier1, 1, "test");
    // One 60 and one 15 are spent and two 5s come back. The 5s are not held beforehand, so their
    // count below can come only from the change.
    QuickSkipResources choice{
        75, {{T::SkipTimeTier2, 1}, {T::SkipTimeTier1, 1}}, {{T::SkipTimeTier0, 2}}};

    EXPECT_TRUE(SkipTimeHelper::ChargeResources(choice, 71, "upgrade"));
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(storage, T::SkipTimeTier2), 1);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(storage, T::SkipTimeTier1), 0);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(storage, T::SkipTimeTier0), 2);
    // Uses are reported in the map's type order, one line per kind spent, with the minutes left
    // exactly as passed in. The change adds no line.
    EXPECT_THAT(*trace, ElementsAre("skip_time_use SkipTimeTier1 1 quick 71 upgrade",
                                    "skip_time_use SkipTimeTier2 1 quick 71 upgrade"));

    // The 15-minute item is gone now: the same choice takes nothing, not even the 60.
    trace->clear();
    // The shortage is found before anything moves, so there is no removal, no second change and no
    // report.
    EXPECT_FALSE(SkipTimeHelper::ChargeResources(choice, 71, "upgrade"));
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(storage, T::SkipTimeTier2), 1);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(storage, T::SkipTimeTier0), 2);
    EXPECT_THAT(*trace, IsEmpty());
}

// Walks one 600-second timer through a partial skip, a skip past the end and a completion, then
// looks at a timer without an interval.
TEST_F(SkipTimeHelperTest, RequestsOverASavedTimer) {
    Start("{}");
    TimeContainer timer(600, services->now);
    bool closed = false;
    TimeContainerSkipTimeParameters request(timer, "upgrade", [&](bool) { closed = true; });
    EXPECT_THAT(request.GetSkipTimeResources(), ElementsAre(T::SkipTimeTier0, T::SkipTimeTier1,
                                                            T::SkipTimeTier2, T::SkipTimeTier3));

    // 4 minutes are 240 of 600 seconds: 360 remain and the progress is 0.4.
    request.SkipMinutes(4);
    EXPECT_EQ(request.GetTimeLeft().TotalSeconds(), 360);
    EXPECT_FLOAT_EQ(request.GetProgress(), 0.4f);

    // Another 1200 seconds take the elapsed time to 1440. Neither reading is clamped, so the time
    // left turns negative and the progress passes 1.
    request.SkipMinutes(20);
    EXPECT_LT(request.GetTimeLeft().TotalSeconds(), 0);
    EXPECT_GE(request.GetProgress(), 1);

    // Completing sets the elapsed time to the interval instead of adding to it, which brings the
    // overrun timer back to exactly 0 seconds left.
    request.Complete();
    EXPECT_EQ(request.GetTimeLeft().TotalSeconds(), 0);
    request.OnClosed()(true);
    EXPECT_TRUE(closed);

    // The interval of 0 takes the early returns, so the progress is 1 without a division. The null
    // callback becomes an empty function, which is not called here.
    TimeContainer noInterval(0, services->now);
    TimeContainerSkipTimeParameters ended(noInterval, "upgrade", nullptr);
    EXPECT_EQ(ended.GetProgress(), 1);
    EXPECT_EQ(ended.GetTimeLeft().TotalSeconds(), 0);
}

}  // namespace
}  // namespace Game
