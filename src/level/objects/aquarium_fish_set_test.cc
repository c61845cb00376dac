#include "level/objects/aquarium_fish_set.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

class AquariumTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A still set (speed 0) with one fish at (1, 0, 0) facing +z.
    AquariumTest() {
        auto object = Engine::SceneObject::Create("Aquarium");
        fish = Engine::SceneObject::Create("Fish", object->Transform());
        fish->Transform().SetLocalPosition({1, 0, 0});
        set = object->AddComponent<AquariumFishSet>();
        set->SetParts(0, {fish});
    }

    Engine::Ref<Engine::SceneObject> fish;
    Engine::Ref<AquariumFishSet> set;
};

TEST_F(AquariumTest, AFishThatBarelyMovesKeepsItsOlderPositionAndTurnsTowardsItsWay) {
    StepFrame(0.1f);
    ASSERT_NE(set->RecordedPosition(*fish), nullptr);
    EXPECT_EQ(*set->RecordedPosition(*fish), (Engine::Vector3{1, 0, 0}));
    fish->Transform().SetPosition({1.005f, 0, 0});
    StepFrame(0.1f);
    EXPECT_EQ(*set->RecordedPosition(*fish), (Engine::Vector3{1, 0, 0}));
    // Half-way (5 x 0.1 s) from +z towards the way it went, +x.
    EXPECT_GT(fish->Transform().Forward().x, 0.5f);
    EXPECT_GT(fish->Transform().Forward().z, 0.5f);
    fish->Transform().SetPosition({1.02f, 0, 0});
    StepFrame(0.1f);
    EXPECT_EQ(*set->RecordedPosition(*fish), (Engine::Vector3{1.02f, 0, 0}));
}

TEST_F(AquariumTest, TheSetTurnsAboutItsAxesAtItsSpeed) {
    set->SetParts(90, {fish});
    StepFrame(1);
    // 90 degrees on x, y and z, then 45 more on y: the fish has left its place.
    EXPECT_GT(Engine::Vector3::Distance(fish->Transform().Position(), {1, 0, 0}), 0.5f);
}

}  // namespace
}  // namespace Game
