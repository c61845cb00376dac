#include "platform/engine/animator.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class AnimatorTest : public ::testing::Test, protected Testing::SceneTest {};

// Counts what it hears and raises a parameter.
class Entered final : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                      int layerIndex) override {
        entered.push_back(stateInfo.shortNameHash);
        layers.push_back(layerIndex);
        animator.SetInteger(Animator::StringToHash("Entries"),
                            animator.GetInteger(Animator::StringToHash("Entries")) + 1);
    }

    std::vector<int> entered;
    std::vector<int> layers;
};

TEST_F(AnimatorTest, TriggersReadAsBoolsAreRecordedAndResetByKind) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    const int jump = Animator::StringToHash("Jump");
    const int open = Animator::StringToHash("Open");
    animator->SetTrigger("Jump");
    animator->SetBool(open, true);
    animator->SetFloat(Animator::StringToHash("Speed"), 2);
    EXPECT_TRUE(animator->GetBool(jump));

    animator->ResetAllTriggers();
    EXPECT_FALSE(animator->GetBool(jump));
    EXPECT_TRUE(animator->GetBool(open));
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2);
    EXPECT_EQ(animator->FiredTriggers(), std::vector<int>{jump});

    animator->Play("Idle");
    EXPECT_EQ(animator->CurrentState(), Animator::StringToHash("Idle"));
    EXPECT_EQ(animator->CurrentState(1), 0);
}

TEST_F(AnimatorTest, ParametersAreKeptByHashAndReadZeroUntilSet) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    EXPECT_EQ(animator->GetFloat(speed), 0);
    EXPECT_FALSE(animator->GetBool(speed));

    animator->SetFloat(speed, 1.5f);
    animator->SetBool(Animator::StringToHash("Open"), true);
    animator->SetInteger(Animator::StringToHash("Variant"), 3);
    EXPECT_EQ(animator->GetFloat(speed), 1.5f);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Open")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Variant")), 3);
}

TEST_F(AnimatorTest, EnteringAStateCallsItsBehavioursWhileTheAnimatorRuns) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    auto first = ScriptableObject::CreateInstance<Entered>();
    auto second = ScriptableObject::CreateInstance<Entered>();
    animator->AddStateBehaviour("Idle", first);
    animator->AddStateBehaviour("Idle", second);
    animator->AddStateBehaviour("Run", second);

    animator->EnterState("Idle", 1);
    animator->EnterState("Jump");
    animator->EnterState("Run");
    EXPECT_EQ(first->entered, (std::vector{Animator::StringToHash("Idle")}));
    EXPECT_EQ(second->entered,
              (std::vector{Animator::StringToHash("Idle"), Animator::StringToHash("Run")}));
    EXPECT_EQ(second->layers, (std::vector{1, 0}));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Entries")), 3);

    animator->SetEnabled(false);
    animator->EnterState("Idle");
    EXPECT_EQ(first->entered.size(), 1u);
}

}  // namespace
}  // namespace Engine
