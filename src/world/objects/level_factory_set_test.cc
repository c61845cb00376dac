#include "world/objects/level_factory_set.h"

#include <gtest/gtest.h>

#include "world/objects/world_objects_test_support.h"

namespace Game {
namespace {

class LevelFactorySetTest : public Testing::WorldObjectsTest {};

TEST_F(LevelFactorySetTest, EachLevelGetsItsOwnCopyOfTheBuiltInTemplate) {
    const Engine::Ref<LevelFactorySet> first = LevelFactorySet::Create();
    const Engine::Ref<LevelFactorySet> second = LevelFactorySet::Create();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->SceneObject(), second->SceneObject());
    EXPECT_EQ(first->SceneObject()->Name(), LevelFactorySet::kTemplate);
    EXPECT_TRUE(first->SceneObject()->Transform().Parent() == nullptr);
}

}  // namespace
}  // namespace Game
