/*
 * Runs the helper components in small scenes and checks the positions, directions and active flags
 * they leave behind.
 */
#include "world/view/world_object_helpers.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

class WorldObjectHelpersTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(WorldObjectHelpersTest, LevitationBobsAboutItsFirstPositionAndTheAlignerFacesForward) {
    auto parent = Engine::SceneObject::Create("Parent");
    // A quarter turn of the parent gives the aligner something to undo. The bobbing is measured in
    // local space, so the turn does not enter into it.
    parent->Transform().SetEulerAngles({0, 90, 0});
    auto object = Engine::SceneObject::Create("Stone", parent->Transform());
    object->Transform().SetLocalPosition({1, 2, 3});
    // Held inactive until both components are on it, so that they wake after the local position is
    // set.
    object->SetActive(false);
    object->AddComponent<ObjectLevitation>();
    object->AddComponent<ObjectAligner>();
    object->SetActive(true);
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame(0.4f);
        // Amplitude and speed keep their defaults of 1, so the lift is the plain sine of the level
        // time: at 0.4 s it is about 0.389, which puts y near 2.389.
        const float lift = std::sin(static_cast<float>(Engine::Time::TimeSinceLevelLoad()));
        EXPECT_NEAR(object->Transform().LocalPosition().y, 2 + lift, 1e-4f);
        EXPECT_FLOAT_EQ(object->Transform().LocalPosition().x, 1);
    }
    const Engine::Vector3 forward = object->Transform().Forward();
    EXPECT_NEAR(forward.z, 1, 1e-5f);
    EXPECT_NEAR(forward.x, 0, 1e-5f);
}

TEST_F(WorldObjectHelpersTest, TheSelectorShowsExactlyOneVariant) {
    auto selector = Engine::SceneObject::Create("Looks")->AddComponent<RandomObjectSelector>();
    selector->Initialize();  // no variants: nothing changes
    EXPECT_EQ(selector->Index(), 0);

    std::vector<Engine::Ref<Engine::SceneObject>> looks;
    for (int i = 0; i < 3; ++i) {
        looks.push_back(Engine::SceneObject::Create("Look"));
    }
    selector->SetObjects(looks);
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Makes the next integer draw 2, the last index of the three looks.
    random->Ints({2});
    selector->Initialize();
    EXPECT_EQ(selector->Index(), 2);
    EXPECT_FALSE(looks[0]->ActiveSelf());
    EXPECT_FALSE(looks[1]->ActiveSelf());
    EXPECT_TRUE(looks[2]->ActiveSelf());
    selector->SetIndex(5);  // outside: all hidden
    for (const auto& look : looks) {
        EXPECT_FALSE(look->ActiveSelf());
    }
}

TEST_F(WorldObjectHelpersTest, HomeObjectsHideWithoutTheHomeFeature) {
    for (const bool useHome : {true, false}) {
        SCOPED_TRACE(useHome);
        // Clears away the objects of the previous pass before the next settings are installed.
        Restart();
        Testing::TestGameSettings settings;
        settings.Author(std::string(R"({"_homeSettings": {"_useHome": )")
                        + (useHome ? "true" : "false") + "}}");
        // Has to come before the activation below, because UseHomeHandler reads the setting in
        // Awake() and not again.
        settings.Install();
        auto base = Engine::SceneObject::Create("Home");
        auto object = Engine::SceneObject::Create("Switch");
        // Inactive until SetBase() has run; Awake() would otherwise find no base to hide.
        object->SetActive(false);
        object->AddComponent<UseHomeHandler>()->SetBase(base);
        object->SetActive(true);
        EXPECT_EQ(base->ActiveSelf(), useHome);
    }
}

}  // namespace
}  // namespace Game
