/*
 * Checks that the quest givers' tour completes once on each of its early ends and that it orders
 * its targets with the keeper last. The tests execute an action directly, step frames by hand
 * against its delay and count the callback's calls. None of them reaches a camera flight.
 */
#include "meta_screens/task_cards/show_available_quests_action.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game::Testing {
namespace {

using ShowAvailableQuestsActionTest = MissionsTest;

TEST_F(ShowAvailableQuestsActionTest, WithoutALevelOrAGiverTheTourEndsOnceWithoutAFlight) {
    int called = 0;
    auto alone = std::make_shared<ShowAvailableQuestsAction>(false, 0, [&] { ++called; });
    alone->Execute();  // no level
    EXPECT_TRUE(alone->IsCompleted());
    EXPECT_EQ(called, 1);

    const auto level = Engine::SceneObject::Create("Level");
    level->AddComponent<Location>();
    auto none = std::make_shared<ShowAvailableQuestsAction>(false, 1, [&] { ++called; });
    none->Execute();
    // Half a second into a delay of 1 the routine still waits; the three further steps bring the
    // total to 2 s, past the delay, where it finds no targets and ends.
    StepFrame(0.5f);
    EXPECT_FALSE(none->IsCompleted());
    StepFrames(3, 0.5f);
    EXPECT_TRUE(none->IsCompleted());
    // A second completion must not run the callback again: the count of 2 is one call from each of
    // the two actions.
    none->SetCompleted();
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(ShowAvailableQuestsAction::AvailableQuestGivers().empty());
}

TEST_F(ShowAvailableQuestsActionTest, ALevelUnloadedMidFlightCompletesTheTourOnce) {
    int called = 0;
    const auto level = Engine::SceneObject::Create("Level");
    level->AddComponent<Location>();
    auto tour = std::make_shared<ShowAvailableQuestsAction>(true, 5, [&] { ++called; });
    tour->Execute();
    StepFrame(0.5f);
    EXPECT_FALSE(tour->IsCompleted());
    Engine::Object::Destroy(level.Get());
    // Only 1.5 s of the 5 s delay have been stepped by the end, so the completion can't come from
    // the routine's own last step, only from its destruction with the level.
    StepFrames(2, 0.5f);
    EXPECT_TRUE(tour->IsCompleted());
    EXPECT_EQ(called, 1);
}

// The givers in their registry's order, the keeper last; one out of priority is left out.
TEST_F(ShowAvailableQuestsActionTest, TheKeeperIsVisitedAfterTheOtherWaitingGivers) {
    InstallSettings(R"({"_questSettings": {"_questsEnabled": true}})");
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    // The keeper is created first, so its last place in the result shows that it was moved there.
    for (const char* owner : {"Level_Keeper", "Level_A", "Level_Away", "Level_B"}) {
        auto object = Engine::SceneObject::Create(std::string(owner) + "Giver");
        // The object is inactive while the trigger is added, so the trigger already has its owner
        // when the object turns active.
        object->SetActive(false);
        object->AddComponent<QuestMissionTrigger>()->SetOwner(owner);
        object->SetActive(true);
        services->ownersInPriority[owner] = std::string(owner) != "Level_Away";
        objects.push_back(object);
    }
    std::vector<std::string> visited;
    for (const auto& giver : ShowAvailableQuestsAction::AvailableQuestGivers()) {
        visited.push_back(giver->Name());
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"Level_AGiver", "Level_BGiver", "Level_KeeperGiver"}));
}

}  // namespace
}  // namespace Game::Testing
