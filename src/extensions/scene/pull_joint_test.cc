/*
 * Steps simulated frames to check how far PullJoint moves its object, the limits on its speed, and
 * that the retired component removes only itself.
 */
#include "extensions/scene/pull_joint.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

class PullJointTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(PullJointTest, ThePulledObjectCoversTheSameShareOfTheDistanceEachFrame) {
    auto joint = Engine::SceneObject::Create("joint")->AddComponent<PullJoint>();
    auto pulled = Engine::SceneObject::Create("pulled");
    pulled->Transform().SetPosition({8, 0, 0});
    joint->SetPulledObject(&pulled->Transform());
    joint->SetSpeed(0.5f);
    // The joint stands at the origin, so the new x is 8 + (0 - 8) * 0.5 = 4.
    StepFrame(0.1f);
    EXPECT_EQ(pulled->Transform().Position(), Engine::Vector3(4, 0, 0));
    StepFrame(1);  // the share does not depend on the frame's length
    EXPECT_EQ(pulled->Transform().Position(), Engine::Vector3(2, 0, 0));

    // Just under the 0.01 at which pulling stops; a further pull would have halved it to 0.0045.
    pulled->Transform().SetPosition({0.009f, 0, 0});
    StepFrame();
    EXPECT_EQ(pulled->Transform().Position(), Engine::Vector3(0.009f, 0, 0));

    pulled->Transform().SetPosition({3, 3, 3});
    joint->Transform().SetPosition({1, 1, 1});
    // No frame is stepped here: Sync covers the whole distance at once, whatever the speed.
    joint->Sync();
    EXPECT_EQ(pulled->Transform().Position(), Engine::Vector3(1, 1, 1));
}

TEST_F(PullJointTest, TheSpeedStaysWithinItsLimits) {
    auto joint = Engine::SceneObject::Create("joint")->AddComponent<PullJoint>();
    EXPECT_FLOAT_EQ(joint->Speed(), 0.01f);
    // Pairs of the speed set and the speed kept: 5 is cut to the maximum, 0 is raised to the
    // minimum, and 0.3 lies between them.
    const std::pair<float, float> cases[] = {{5, 1}, {0, 0.01f}, {0.3f, 0.3f}};
    for (const auto& [speed, stored] : cases) {
        joint->SetSpeed(speed);
        EXPECT_FLOAT_EQ(joint->Speed(), stored) << speed;
    }
}

TEST_F(PullJointTest, TheRetiredSkinSelectorRemovesItselfButNotItsObject) {
    auto object = Engine::SceneObject::Create("meta");
    object->AddComponent<MetaObjectsSkinSelector>();
    // The frame gives the removal time to take effect before the component is looked up.
    StepFrame();
    EXPECT_FALSE(object->GetComponent<MetaObjectsSkinSelector>());
    EXPECT_FALSE(object->IsDestroyed());
}

}  // namespace
}  // namespace Loomwork
