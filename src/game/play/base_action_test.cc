/*
 * Runs two switching actions as one list and checks the final state of the objects they share.
 */
#include "game/play/base_action.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class BaseActionTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(BaseActionTest, TheListRunsInOrderAndSwitchesObjectsOnThenOff) {
    auto door = Engine::SceneObject::Create("Door");
    auto lamp = Engine::SceneObject::Create("Lamp");
    // Starts inactive, so the first action has something to change.
    door->SetActive(false);
    auto first = Engine::SceneObject::Create("Open")->AddComponent<EnableObjectsActions>();
    first->enableObjects = {door, lamp};
    auto second = Engine::SceneObject::Create("Dim")->AddComponent<EnableObjectsActions>();
    // The empty reference checks that a gap in the list is skipped.
    second->disableObjects = {lamp, Engine::Ref<Engine::SceneObject>()};
    const std::vector<Engine::Ref<BaseAction>> actions = {first, second};

    BaseActionExtention::TryExecute(&actions);
    EXPECT_TRUE(door->ActiveSelf());
    EXPECT_FALSE(lamp->ActiveSelf());  // on by the first, off by the second
    // An absent list must simply return.
    BaseActionExtention::TryExecute(nullptr);
}

}  // namespace
}  // namespace Game
