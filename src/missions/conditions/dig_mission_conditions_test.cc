#include "missions/conditions/dig_mission_conditions.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {

// A building's receiver whose purchase and blueprint a test sets.
class TestLimitedReceiver final : public LimitedResourceReceiverBase {
public:
    Engine::Ref<ResourceStorage> GetResourceStorage() const override { return {}; }

    int GetCount(ResourceType) const override { return 0; }

    bool IsFull() const override { return full; }

    bool IsBlueprintRequired() const override { return blueprintRequired; }

    ResourceIndicatorType CounterType() const override { return {}; }

    // Both flags are read while the fossil condition initializes, so a change made after the
    // mission starts does not complete it.
    bool full = false;
    bool blueprintRequired = false;
};

RUNTIME_TYPE_NAME(TestLimitedReceiver, "Game.Testing.TestLimitedReceiver")

namespace {

class DigMissionConditionsTest : public MissionsTest {
protected:
    // Adds to the count the save already holds, since the setter takes a total: 3 holes and a
    // `count` of 2 store 5.
    static void DigHoles(GameSaveData& save, int count) {
        AreaOf<MissionsArea>(save).SetCollectedHoleCount(
            AreaOf<MissionsArea>(save).CollectedHoleCount() + count);
    }

    // A released watch can stay in the services' list, so finding a "hole" entry is not enough; it
    // must also be unexpired.
    bool HoleWatched() const {
        return std::ranges::any_of(services->watches, [](const auto& watch) {
            return watch.first == "hole" && !watch.second.expired();
        });
    }
};

// The holes a mission counts, by how it treats earlier progress.
TEST_F(DigMissionConditionsTest, HoleMissionsCountTheSavesHolesOrOnlyNewOnes) {
    // The returned step runs later, after this call has ended, so it holds `count` by value.
    const auto dig = [](int count) {
        return [count](GameSaveData& save) {
            DigHoles(save, count);
        };
    };
    // Each case starts with 3 holes in the save. Taking earlier progress shows 3, then 4 after one
    // more. The other two start at 0 with 3 as the baseline, so a total of 5 gives 5 - 3 = 2 and a
    // total of 8 gives 8 - 3 = 5.
    const SaveCase cases[] = {
        {"takes earlier progress: the save's count", "Game.DigHoleMissionCondition",
         R"({"_targetValue": 5})",
         R"({"_useCachedState": false, "_ignorePreviousReachedTarget": false})", dig(3), 3, dig(1),
         4},
        {"ignores earlier progress: new holes only", "Game.DigHoleMissionCondition",
         R"({"_targetValue": 5})",
         R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})", dig(3), 0, dig(2),
         2},
        {"keeps its progress: new holes only", "Game.DigHoleMissionCondition",
         R"({"_targetValue": 5})", R"({"_useCachedState": true})", dig(3), 0, dig(5), 5},
    };
    RunSaveCases(cases, "{}", "Holes");
}

// A mission that keeps its progress counts each hole once across a restart: the restored value
// is its own, the save's count is only its new baseline.
TEST_F(DigMissionConditionsTest, AHoleCountedBeforeARestartIsNotCountedAgain) {
    MissionCondition& before =
        StartConditionMission("Holes", "Game.DigHoleMissionCondition", R"({"_targetValue": 5})",
                              R"({"_useCachedState": true})");
    DigHoles(*save, 2);
    EXPECT_EQ(before.CurrentValue(), 2);
    DestroyConditionMission();
    Restart();
    // Starting again takes the save's 2 holes as the baseline, so the first check adds nothing to
    // the restored 2. A baseline of 0 would make it 4.
    MissionCondition& after =
        StartConditionMission("Holes", "Game.DigHoleMissionCondition", R"({"_targetValue": 5})",
                              R"({"_useCachedState": true})");
    EXPECT_EQ(after.CurrentValue(), 2);
    // The total goes from 2 to 3, and only that difference of 1 is added to the restored value.
    DigHoles(*save, 1);
    EXPECT_EQ(after.CurrentValue(), 3);
}

TEST_F(DigMissionConditionsTest, TheTargetHoleIsWatchedUntilItIsDugOrTheMissionEnds) {
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    Engine::Transform* hole = &Engine::SceneObject::Create("Hole")->Transform();

    struct Case {
        const char* type;
        const char* fields;
    };

    const Case cases[] = {
        {"Game.DigHoleMissionCondition", R"({"_targetValue": 5})"},
        {"Game.DigResourceSetMissionCondition",
         R"({"_targetValue": 5, "_resourceTypes": ["Wood"]})"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The case before leaves its hole set; clearing it lets the query without a default target
        // find nothing.
        services->hole = nullptr;
        MissionCondition& condition =
            StartConditionMission("Dig" + std::to_string(++index), c.type, c.fields);
        // A default target is returned without asking for a hole, so this query starts no watch.
        EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
        EXPECT_EQ(condition.GetCameraFocus(nullptr), nullptr);
        services->hole = hole;
        EXPECT_EQ(condition.GetCameraFocus(nullptr), hole);
        EXPECT_TRUE(HoleWatched());
        // A new query lets go of the hole watched before.
        EXPECT_EQ(condition.GetCameraFocus(nullptr), hole);
        // Counts live watches of every kind, so one left over from the first query would make it
        // 2.
        EXPECT_EQ(std::ranges::count_if(services->watches,
                                        [](const auto& watch) { return !watch.second.expired(); }),
                  1);
        // Digging the hole out runs the condition's callback, which empties its watch before
        // raising the event.
        services->RaiseWatches("hole");
        EXPECT_FALSE(HoleWatched());
        // Takes a fresh watch, so that ending the mission below has one to let go of.
        EXPECT_EQ(condition.GetCameraFocus(nullptr), hole);
        DestroyConditionMission();
        EXPECT_FALSE(HoleWatched());
    }
}

TEST_F(DigMissionConditionsTest, AFossilMissionIsDoneAtOnceWhenItsReceiverIsBoughtOrUnlocked) {
    struct Case {
        const char* name;
        bool full;
        bool blueprintBought;
        bool performed;
    };

    // All cases need a blueprint, so the first also shows that needing one completes nothing until
    // it is bought. The second completes by the full receiver alone.
    const Case cases[] = {
        {"still to buy", false, false, false},
        {"bought", true, false, true},
        {"its blueprint bought", false, true, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save, so each gets its own id and product; a blueprint bought for
        // one cannot complete another.
        const std::string id = "Fossil" + std::to_string(++index);
        auto island = AddIsland("Level", {id});
        // The condition looks its receiver up once, while initializing, so the component must be
        // on the link's object before the mission starts.
        auto receiver = objects.at(id + ".interactable")->AddComponent<TestLimitedReceiver>();
        receiver->SetProductId("Museum_" + id);
        receiver->full = c.full;
        receiver->blueprintRequired = true;
        if (c.blueprintBought) {
            SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("Museum_" + id);
        }
        MissionCondition& condition = StartConditionMission(
            id, "Game.DigFossilSetMissionCondition",
            R"({"_targetValue": 4, "_resourceTypes": ["FossilArmor1"]})",
            R"({"_useCachedState": false, "_ignorePreviousReachedTarget": true})");
        EXPECT_EQ(condition.WasPerformed(), c.performed);
        // Forced completion brings the value up to the target of 4, though no fossil was
        // collected.
        EXPECT_EQ(condition.CurrentValue(), c.performed ? 4 : 0);
        DestroyConditionMission();
        // The next case adds an island under the same level name, so this one is removed first and
        // a frame is run.
        Engine::Object::Destroy(island->SceneObject().Get());
        StepFrame();
    }
}

}  // namespace
}  // namespace Game::Testing
