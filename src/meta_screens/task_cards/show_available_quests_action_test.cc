#include "meta_screens/task_cards/show_available_quests_action.h"

#include <memory>

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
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
    StepFrame(0.5f);
    EXPECT_FALSE(none->IsCompleted());
    StepFrames(3, 0.5f);
    EXPECT_TRUE(none->IsCompleted());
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
    StepFrames(2, 0.5f);
    EXPECT_TRUE(tour->IsCompleted());
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace Game::Testing
