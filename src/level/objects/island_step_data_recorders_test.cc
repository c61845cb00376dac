/*
 * Checks that a recorder adds to its own save record and leaves the other two alone. Each case
 * adds one recorder to a fresh object, steps a frame, completes one cave and compares the counters
 * of all three records. The cases share one save, so only differences are compared, never totals.
 */
#include "level/objects/island_step_data_recorders.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"

namespace Game {
namespace {

class IslandStepDataRecordersTest : public Testing::WorldObjectsTest {
protected:
    // Caves completed in the info, quest step and step records.
    std::array<int, 3> Caves() {
        return {SaveArea<CoreSaveArea>(save)->GetIslandInfoData().completedCaveCount,
                SaveArea<CoreSaveArea>(save)->GetIslandQuestStepData().completedCaveCount,
                SaveArea<CoreSaveArea>(save)->GetIslandStepData().completedCaveCount};
    }

    // Runs counted in the same records.
    std::array<int, 3> Sessions() {
        return {SaveArea<CoreSaveArea>(save)->GetIslandInfoData().sessionCount,
                SaveArea<CoreSaveArea>(save)->GetIslandQuestStepData().sessionCount,
                SaveArea<CoreSaveArea>(save)->GetIslandStepData().sessionCount};
    }
};

// Each recorder counts this run in its own record, the two that share a record type as well.
TEST_F(IslandStepDataRecordersTest, EachRecorderFillsItsOwnRecord) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*add)(Engine::SceneObject&);
        std::array<int, 3> counted;
    };

    const Case cases[] = {
        {"info",
         [](Engine::SceneObject& o) { o.AddComponent<IslandInfoDataRecorder>(); },
         {1, 0, 0}},
        {"quest step",
         [](Engine::SceneObject& o) { o.AddComponent<IslandQuestStepDataRecorder>(); },
         {0, 1, 0}},
        {"step",
         [](Engine::SceneObject& o) { o.AddComponent<IslandStepDataRecorder>(); },
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto island = Engine::SceneObject::Create("Island");
        const std::array<int, 3> sessionsBefore = Sessions();
        c.add(*island);
        // The run is sampled on both sides of the adding and this frame, so it is seen whichever
        // of the two counts it.
        StepFrame(0.1f);
        const std::array<int, 3> sessionsAfter = Sessions();
        const std::array<int, 3> before = Caves();
        SaveArea<ExperienceArea>(save)->IncrementCompletedCaveCount();
        const std::array<int, 3> after = Caves();
        for (std::size_t i = 0; i < after.size(); ++i) {
            // For "quest step" the differences must be 0, 1, 0; a recorder writing to the info
            // record would give 1, 0, 0 instead.
            EXPECT_EQ(after[i] - before[i], c.counted[i]) << "record " << i;
            EXPECT_EQ(sessionsAfter[i] - sessionsBefore[i], c.counted[i]) << "run, record " << i;
        }
        // The recorder has to go before the next case, or it would count that case's cave as well
        // and spoil the expected zeros.
        Engine::Object::Destroy(island.Get());
        StepFrame(0.1f);
    }
}

}  // namespace
}  // namespace Game
