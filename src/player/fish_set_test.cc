/*
 * Checks which models stay active as the selected type changes, including a type that has none.
 */
#include "player/fish_set.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class FishSetTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(FishSetTest, ShowsOnlyTheModelOfTheSelectedCatch) {
    auto set = Engine::SceneObject::Create("Catch")->AddComponent<FishSet>();
    auto fish = Engine::SceneObject::Create("Fish", set->Transform());
    auto fireFish = Engine::SceneObject::Create("FireFish", set->Transform());
    // The last element is empty, with no object, so Select has to pass over it.
    set->SetElements({{ResourceType::Fish, fish}, {ResourceType::FireFish, fireFish}, {}});

    set->Select(ResourceType::FireFish);
    EXPECT_FALSE(fish->ActiveSelf());
    EXPECT_TRUE(fireFish->ActiveSelf());
    // Moving on from a shown model proves that Select hides the old one even when nothing replaces
    // it.
    set->Select(ResourceType::Fish2);  // no model of its own
    EXPECT_FALSE(fish->ActiveSelf());
    EXPECT_FALSE(fireFish->ActiveSelf());
}

}  // namespace
}  // namespace Game
