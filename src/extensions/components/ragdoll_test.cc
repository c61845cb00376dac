/*
 * Drives Ragdoll and RagdollAnimator on a small hand-built character and checks bodies, poses,
 * layers and the animator's state. The fixture builds a root with four tagged bones and runs one
 * frame, so each test begins with physics off. Random numbers come from a scripted list that also
 * records the range of every draw, and frames last 0.125 seconds, so the expected values can be
 * worked out exactly. A script has to match what the calls draw: three numbers for the spin, and
 * three per body for a push that is not zero.
 */
#include "extensions/components/ragdoll.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

using Engine::HumanBodyBones;
using Engine::Testing::ScriptedRandom;

class RagdollTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The skeleton lies along z: hips 0.2 above the ground, head one unit ahead of them, feet one
    // unit behind and 0.2 to either side. The direction from feet to head is therefore +z, which
    // the blend test relies on when it turns the hips.
    RagdollTest() {
        _character = Engine::SceneObject::Create("hero");
        _animator = _character->AddComponent<Engine::Animator>();
        auto root = Engine::SceneObject::Create("ragdoll", _character->Transform());
        root->SetActive(false);  // assembled first, then woken
        auto hips = Bone("hips", root->Transform(), {0, 0.2f, 0}, HumanBodyBones::Hips);
        _head = Bone("head", hips->Transform(), {0, 0, 1}, HumanBodyBones::Head);
        Bone("left foot", hips->Transform(), {-0.2f, 0, -1}, HumanBodyBones::LeftFoot);
        Bone("right foot", hips->Transform(), {0.2f, 0, -1}, HumanBodyBones::RightFoot);
        _sword = Engine::SceneObject::Create("sword", hips->Transform());  // equipment: untagged
        hips->AddComponent<Engine::BoxCollider>();
        _material = Engine::Ref<Engine::PhysicMaterial>(
            Engine::ScriptableObject::CreateInstance<Engine::PhysicMaterial>());
        _ragdoll = root->AddComponent<Ragdoll>(hips->GetComponent<Engine::Rigidbody>(), _material,
                                               /*disableOnAwake=*/true);
        root->SetActive(true);
        _ragdollAnimator = _character->AddComponent<RagdollAnimator>(_animator, _ragdoll);
        // The first frame fixes the layer that Activate later restores, here 0. It also sets the
        // frame time that the first blend step uses before a test has stepped a frame itself.
        StepFrame(0.125f);
    }

    // Makes a bone with its own body and registers it with the animator under `role`. The tag
    // equals the default `bodyPartTag`, so the bone later gets a RagdollBodyPart. Call it after
    // `_animator` is set.
    Engine::Ref<Engine::SceneObject> Bone(const std::string& name, Engine::Transform& parent,
                                          Engine::Vector3 localPosition, HumanBodyBones role) {
        auto bone = Engine::SceneObject::Create(name, parent);
        bone->SetTag("BodyPart");
        bone->Transform().SetLocalPosition(localPosition);
        bone->AddComponent<Engine::Rigidbody>();
        // The animated pose equals the pose the bone is created in, so a bone returned to
        // animation ends up where the constructor put it.
        _animator->SetAnimatedPose(bone->Transform(), localPosition, {});
        _animator->SetBoneTransform(role, &bone->Transform());
        return bone;
    }

    // Only the four roles mapped in the constructor may be asked for, since the pointer is
    // dereferenced directly.
    Engine::Transform& BoneOf(HumanBodyBones role) { return *_animator->GetBoneTransform(role); }

    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _head;
    Engine::Ref<Engine::SceneObject> _sword;
    Engine::Ref<Engine::PhysicMaterial> _material;
    Engine::Ref<Ragdoll> _ragdoll;
    Engine::Ref<RagdollAnimator> _ragdollAnimator;
};

TEST_F(RagdollTest, TheRagdollStartsKinematicWithItsMaterialOnEveryCollider) {
    // One body for each of hips, head and two feet; the sword has none.
    EXPECT_EQ(_ragdoll->Rigidbodies().size(), 4u);
    EXPECT_FALSE(_ragdoll->IsActive());
    for (const auto& body : _ragdoll->Rigidbodies()) {
        EXPECT_TRUE(body->IsKinematic());
    }
    // The hips hold the fixture's only collider, which was added before the root woke.
    EXPECT_EQ(
        _ragdoll->Hips()->SceneObject()->GetComponent<Engine::BoxCollider>()->SharedMaterial(),
        _material);
}

TEST_F(RagdollTest, EnablingPushesAndSpinsOnceAndRestoresTheLayerAfterHalfASecond) {
    _ragdoll->SceneObject()->SetLayer(5);  // changed meanwhile by game code
    auto random = ScriptedRandom::Install();
    // One number for each axis of the torque.
    random->Floats({60, 120, 180});
    _ragdollAnimator->EnableRagdoll({});
    _ragdollAnimator->EnableRagdoll({0, 0, 10});  // already on: no draw, no push
    EXPECT_TRUE(_ragdoll->IsActive());
    EXPECT_FALSE(_animator->Enabled());
    ASSERT_EQ(random->Draws().size(), 3u);  // the torque only: a zero push has no spread
    EXPECT_EQ(random->Draws()[0], (ScriptedRandom::Draw{false, 60, 180}));
    for (const auto& body : _ragdoll->Rigidbodies()) {
        EXPECT_EQ(body->Velocity(), Engine::Vector3());
    }
    // Three frames make 0.375 seconds, still short of the half second, so the layer set by game
    // code stays. Two more make 0.625 and the layer from before the first frame is back.
    StepFrames(3, 0.125f);
    EXPECT_EQ(_ragdoll->SceneObject()->Layer(), 5);
    StepFrames(2, 0.125f);
    EXPECT_EQ(_ragdoll->SceneObject()->Layer(), 0);
}

TEST_F(RagdollTest, APushSpreadsEachBodyByUpToATenthOfItsSpeedInThePositiveDirections) {
    auto random = ScriptedRandom::Install();
    // Three numbers for each of the four bodies, in the order of Rigidbodies(). The push is 10
    // long, so the spread on an axis is a tenth of that, 1, times the number drawn: the first body
    // gets 0, 1 and 0.5, and its z becomes 10 + 0.5.
    random->Floats({0, 1, 0.5f, 1, 0, 0, 0, 0, 1, 0.25f, 0.25f, 0.25f});
    _ragdoll->SetVelocity({0, 0, 10});
    for (const auto& draw : random->Draws()) {
        EXPECT_EQ(draw, (ScriptedRandom::Draw{false, 0, 1}));
    }
    EXPECT_EQ(_ragdoll->Rigidbodies()[0]->Velocity(), Engine::Vector3(0, 1, 10.5f));
    EXPECT_EQ(_ragdoll->Rigidbodies()[3]->Velocity(), Engine::Vector3(0.25f, 0.25f, 10.25f));
}

TEST_F(RagdollTest, DisablingSnapsToTheAnimatedPoseAndLeavesTheAnimatorOff) {
    ScriptedRandom::Install()->Floats({60, 60, 60});
    _ragdollAnimator->EnableRagdoll({});
    // Both the hips and the root are moved away, because disabling has to reset the root's local
    // pose as well as the bones. No frame is stepped before the checks, so the snap must happen
    // inside the call.
    BoneOf(HumanBodyBones::Hips).SetPosition({3, 0.2f, 0});
    _ragdoll->Transform().SetLocalPosition({1, 0, 0});
    _ragdoll->Transform().SetLocalEulerAngles({0, 30, 0});
    _ragdollAnimator->DisableRagdoll();
    EXPECT_FALSE(_ragdoll->IsActive());
    EXPECT_FALSE(_animator->Enabled());
    EXPECT_EQ(_ragdoll->Transform().LocalPosition(), Engine::Vector3());
    EXPECT_EQ(_ragdoll->Transform().LocalRotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(BoneOf(HumanBodyBones::Hips).Position(), Engine::Vector3(0, 0.2f, 0));
    _ragdollAnimator->DisableRagdoll();  // already off: nothing
}

TEST_F(RagdollTest, TheBlendPullsTheBonesFromTheFallenPoseToTheAnimatedOne) {
    ScriptedRandom::Install()->Floats({60, 60, 60});
    _ragdollAnimator->EnableRagdoll({});
    // The reference stays usable through the whole test because the bone is the same object in
    // physics and in animation.
    Engine::Transform& hips = BoneOf(HumanBodyBones::Hips);
    // Fallen on its side, lying along x.
    hips.SetPositionAndRotation({3, 0.2f, 0}, Engine::Quaternion::Euler(0, 90, 0));
    // One frame of 0.125 out of a blend time of 0.5 gives 0.25, so x goes from 3 toward 0 by a
    // quarter: 3 * 0.75 = 2.25. Three more frames bring the share to 1, and the animator comes on
    // only in the frame after that.
    _ragdollAnimator->BlendToAnimator();  // the first step: a quarter of the blend
    EXPECT_EQ(hips.Position(), Engine::Vector3(2.25f, 0.2f, 0));
    StepFrames(3, 0.125f);
    EXPECT_EQ(hips.Position(), Engine::Vector3(0, 0.2f, 0));
    EXPECT_FALSE(_animator->Enabled());
    StepFrame(0.125f);
    EXPECT_TRUE(_animator->Enabled());
    // The character turned to lie the way the ragdoll lay: head along x from the feet.
    EXPECT_EQ(_character->Transform().Rotation(), Engine::Quaternion::Euler(0, 90, 0));
    // The hips are back at (0, 0.2, 0), and the head's offset of one unit along z now points along
    // x because the character was turned by 90 degrees.
    EXPECT_EQ(_head->Transform().Position(), Engine::Vector3(1, 0.2f, 0));
    EXPECT_TRUE(_head->GetComponent<RagdollBodyPart>());
    EXPECT_FALSE(_sword->GetComponent<RagdollBodyPart>());

    _ragdollAnimator->SetBlendTime(0);  // the parts are reused; the animator is on at once
    // The earlier script was used up by the first spin, so the second one needs three new numbers.
    ScriptedRandom::Install()->Floats({60, 60, 60});
    _ragdollAnimator->EnableRagdoll({});
    _ragdollAnimator->BlendToAnimator();
    EXPECT_TRUE(_animator->Enabled());
}

TEST_F(RagdollTest, InitAnimatorEnablesOnlyWithAGivenController) {
    auto fallback = Engine::Ref<Engine::RuntimeAnimatorController>(
        Engine::ScriptableObject::CreateInstance<Engine::RuntimeAnimatorController>());
    auto character = Engine::SceneObject::Create("npc");
    auto animator = character->AddComponent<Engine::Animator>();
    RagdollAnimatorSettings settings;
    settings.defaultController = fallback;
    auto ragdollAnimator = character->AddComponent<RagdollAnimator>(animator, _ragdoll, settings);
    // An empty reference counts as no controller, so the default from the settings is assigned and
    // the animator stays off.
    EXPECT_FALSE(ragdollAnimator->InitAnimator({}));
    EXPECT_EQ(animator->Controller(), fallback);
    EXPECT_FALSE(animator->Enabled());
    auto own = Engine::Ref<Engine::RuntimeAnimatorController>(
        Engine::ScriptableObject::CreateInstance<Engine::RuntimeAnimatorController>());
    EXPECT_TRUE(ragdollAnimator->InitAnimator(own));
    EXPECT_EQ(animator->Controller(), own);
    EXPECT_TRUE(animator->Enabled());
}

}  // namespace
}  // namespace Loomwork
