/*
 * Runs joints through simulated frames and checks the resulting motion. Bone builds a ball with a
 * body and a joint, and Steps advances time in slices of 0.02 s. One test lets two linked bones
 * swing; the other switches a bone between kinematic and moving, then overloads its joint.
 */
#include "platform/engine/physics/character_joint.h"

#include <gtest/gtest.h>

#include "platform/engine/mathf.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class CharacterJointTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // A ball of radius 0.25 at `position`, with a body and a joint anchored `anchor` above it.
    static Ref<CharacterJoint> Bone(const Vector3& position, float anchor) {
        auto object = SceneObject::Create("Bone");
        object->Transform().SetPosition(position);
        object->AddComponent<SphereCollider>()->SetRadius(0.25f);
        object->AddComponent<Rigidbody>();
        auto joint = object->AddComponent<CharacterJoint>();
        // The anchor is relative to the object: a bone at y = -1 with anchor 1 hangs from y = 0.
        joint->SetAnchor({0, anchor, 0});
        // Limits this wide leave the bones free to swing, so the tests look at the anchors alone.
        joint->SetSwingLimits(170, 170);
        joint->SetTwistLimits(-170, 170);
        return joint;
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame(0.02f);
        }
    }
};

TEST_F(CharacterJointTest, AChainOfBonesSwingsAboutItsAnchors) {
    auto upper = Bone({0, -1, 0}, 1);  // hangs from the world at the origin
    auto lower = Bone({0, -2, 0}, 1);
    // The lower bone's anchor lies at -2 + 1 = -1, the centre of the upper one, which is why its
    // connected anchor is expected near zero below.
    lower->SetConnectedBody(upper->SceneObject()->GetComponent<Rigidbody>());
    upper->SceneObject()->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    float widest = 0;
    for (int step = 0; step < 60; ++step) {
        Steps(1);
        const Vector3 upperAt = upper->Transform().Position();
        const Vector3 lowerAt = lower->Transform().Position();
        // The upper bone must stay one unit from the origin, its anchor, in every step, not just
        // at the end.
        ASSERT_NEAR(upperAt.Magnitude(), 1.0f, 0.05f) << step;
        ASSERT_NEAR((lowerAt - upperAt).Magnitude(), 1.0f, 0.05f) << step;
        widest = Mathf::Max(widest, upperAt.x);
    }
    // Bones that never moved would pass the distance checks too; this proves that the chain swung.
    EXPECT_GT(widest, 0.3f);
    EXPECT_TRUE(upper->IsActing());
    EXPECT_TRUE(lower->IsActing());
    // The connected anchor was worked out where the joint started acting.
    EXPECT_NEAR(lower->ConnectedAnchor().y, 0.0f, 1e-4f);
}

TEST_F(CharacterJointTest, KinematicBonesAreInertAndAnOverloadedJointBreaks) {
    auto bone = Bone({0, -1, 0}, 1);
    auto body = bone->SceneObject()->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Steps(1);
    EXPECT_FALSE(bone->IsActing());
    body->SetIsKinematic(false);
    Steps(1);
    EXPECT_TRUE(bone->IsActing());

    // Gravity pulls the 1 kg bone with about 10 N.
    bone->SetBreakForce(1);
    Steps(2);
    EXPECT_TRUE(bone->IsDestroyed());
    // 25 steps are 0.5 s, in which a free fall covers about 1.2 units: from -1 to below -2, where
    // an intact joint could not let it go.
    Steps(25);
    EXPECT_LT(bone->SceneObject()->Transform().Position().y, -2.0f);  // falling freely
}

}  // namespace
}  // namespace Engine
