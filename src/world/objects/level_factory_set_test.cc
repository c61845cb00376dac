/*
 * Checks that each LevelFactorySet::Create call gives a separate root object, and that a boarding
 * button made through the copied set passes its tap to the handler that asked for it.
 */
#include "world/objects/level_factory_set.h"

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/ui/ui_component_types.h"
#include "world/objects/world_control_buttons.h"
#include "world/objects/world_objects_test_support.h"

namespace Game {
namespace {

class LevelFactorySetTest : public Testing::WorldObjectsTest {
protected:
    // The base fixture's constructor has already registered the world's component types; the UI
    // types are not among them, so they are added here before a test copies the template.
    LevelFactorySetTest() { Engine::UI::RegisterComponentTypes(); }
};

class CountingBoarding final : public Engine::Behaviour, public GetOnBoatHandler {
public:
    // Counts calls instead of setting a flag, so a tap delivered twice fails the test as well as a
    // lost one.
    void GetOnBoat() override { ++boardings; }

    int boardings = 0;
};

TEST_F(LevelFactorySetTest, EachLevelGetsItsOwnCopyOfTheBuiltInTemplate) {
    const Engine::Ref<LevelFactorySet> first = LevelFactorySet::Create();
    const Engine::Ref<LevelFactorySet> second = LevelFactorySet::Create();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->SceneObject(), second->SceneObject());
    EXPECT_EQ(first->SceneObject()->Name(), LevelFactorySet::kTemplate);
    EXPECT_TRUE(first->SceneObject()->Transform().Parent() == nullptr);
}

// A landing of any level floats its boarding button from the level's own factory, and the
// copied template's tap still reaches the landing that asked for it.
TEST_F(LevelFactorySetTest, TheLevelsBoardingButtonsComeFromItsCopyOfTheTemplate) {
    const Engine::Ref<LevelFactorySet> set = LevelFactorySet::Create();
    ASSERT_TRUE(set);
    // The factory is never passed in: Instance() has to find the one inside the copied set, which
    // the IsChildOf check below confirms.
    const Engine::Ref<GetOnBoatButtonFactory>& factory = GetOnBoatButtonFactory::Instance();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(factory->Transform().IsChildOf(set->Transform()));

    auto landing = Engine::SceneObject::Create("Landing");
    auto handler = landing->AddComponent<CountingBoarding>();
    const Engine::Ref<GetOnBoatButton> button = GetOnBoatButton::Create(*handler, landing);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->SceneObject()->ActiveInHierarchy());
    ASSERT_TRUE(button->ClickButton());
    // Raising OnClick directly stands for the tap, so no pointer input or frame step is needed.
    button->ClickButton()->OnClick.Raise();
    EXPECT_EQ(handler->boardings, 1);
}

}  // namespace
}  // namespace Game
