/*
 * Drives a holder with a scripted logic and checks the record's progress, the order of the events
 * heard and whether the logic is still bound. Completions and progress reports go into one list,
 * so their relative order is part of the comparison.
 */
#include "events/game_event_mission_holder.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/passes/daily_mission_logic.h"
#include "save/game_event_active_mission.h"
#include "settings/daily_mission.h"

namespace Game {
namespace {

// A logic whose reports the test makes.
class ScriptedLogic final : public DailyMissionLogic {
public:
    // Bind and unbind reach the logic through these two calls, so the flag shows from the logic's
    // side what HasLogic shows from the holder's.
    void Subscribe() override { subscribed = true; }

    void Unsubscribe() override { subscribed = false; }

    void Report(int value, ProgressType type) { InvokeProgressChanged(value, type); }

    bool subscribed = false;
};

// Each report of the bound logic moves the record, an absolute count capped at the target, and
// is told after the completion it brings; the completion drops the logic. A locked record keeps
// its progress and the report is still told.
TEST(GameEventMissionHolderTest, ReportsMoveTheRecordAndAreToldAfterTheCompletion) {
    struct Case {
        const char* name;
        bool locked;
        std::vector<std::pair<int, ProgressType>> reports;
        int progress;
        std::vector<std::string> heard;
        bool bound;
    };

    // The target is 5 in each case. In the third one 4 + 3 = 7 is capped at 5, and the completion
    // is heard before the progress event of the same report.
    const std::vector<Case> cases = {
        {"increments",
         false,
         {{2, ProgressType::Diff}, {1, ProgressType::Diff}},
         3,
         {"progress 2", "progress 3"},
         true},
        {"a count above the target",
         false,
         {{9, ProgressType::Value}},
         5,
         {"completed", "progress 5"},
         false},
        {"increments up to the target",
         false,
         {{4, ProgressType::Diff}, {3, ProgressType::Diff}},
         5,
         {"progress 4", "completed", "progress 5"},
         false},
        {"locked",
         true,
         {{9, ProgressType::Value}, {2, ProgressType::Diff}},
         0,
         {"progress 0", "progress 0"},
         true},
    };
    for (const Case& c : cases) {
        const auto record =
            std::make_shared<GameEventActiveMission>(DailyMission(), 5, false, false, false);
        record->SetProgressLockState(c.locked);
        // Made before the test subscribes to the completion, so the holder's own listener is
        // registered first.
        GameEventMissionHolder holder(record);
        std::vector<std::string> heard;
        auto completed = record->WasCompleted.Subscribe(
            [&heard](GameEventActiveMission&) { heard.emplace_back("completed"); });
        auto changed = holder.ProgressChanged.Subscribe([&heard](GameEventMissionHolder& told) {
            heard.push_back("progress " + std::to_string(told.Progress()));
        });
        const auto logic = std::make_shared<ScriptedLogic>();
        holder.BindLogic(logic);
        for (const auto& [value, type] : c.reports) {
            logic->Report(value, type);
        }
        // The locked case ends at 0 with two progress events and the logic still bound, since the
        // target was not reached.
        EXPECT_EQ(record->Progress(), c.progress) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_EQ(holder.HasLogic(), c.bound) << c.name;
        EXPECT_EQ(logic->subscribed, c.bound) << c.name;
    }
}

}  // namespace
}  // namespace Game
