/*
 * Checks how a character's animator turns calls and movement into animator state: triggers for
 * actions, a smoothed "Direct" float for walking and a walk-rate multiplier. The fixture builds
 * the character switched off, so that each test chooses when it goes live. The movement tests call
 * Begin once and then MoveAndStep for each frame, reading the float back from the engine animator
 * on the child model.
 */
#include "player/character_animator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class CharacterAnimatorTest : public Testing::PlayerTest {
protected:
    CharacterAnimatorTest() {
        auto object = Engine::SceneObject::Create("Character");
        object->SetActive(false);
        animator = object->AddComponent<CharacterAnimator>();
        auto model = Engine::SceneObject::Create("Model", object->Transform());
        animator->ReplaceAnimator(model->AddComponent<Engine::Animator>());
    }

    Engine::Animator& States() { return *animator->GetAnimator(); }

    // Measures in the mode given, with the object set going after one step at rest.
    void Begin(bool lateUpdate, float changeSpeed) {
        // Mode and change speed go in before the object is activated, so the resting step already
        // runs with them.
        animator->SetIsLateUpdate(lateUpdate);
        animator->SetDirectionChangeSpeed(changeSpeed);
        animator->SceneObject()->SetActive(true);
        StepFrame(0.02f);
    }

    // Moves the character by `offset` and steps one frame of the fixed step.
    float MoveAndStep(const Engine::Vector3& offset) {
        Engine::Transform& transform = animator->Transform();
        transform.SetPosition(transform.Position() + offset);
        StepFrame(0.02f);
        return States().GetFloat(Hash("Direct"));
    }

    Engine::Ref<CharacterAnimator> animator;
};

TEST_F(CharacterAnimatorTest, ActionsFireTheirTriggerAndAskForTheirToolUseFeedback) {
    animator->SceneObject()->SetActive(true);

    struct Case {
        CharacterAction action;
        const char* trigger;
    };

    const Case cases[] = {{CharacterAction::UseAxe, "CharacterAction_UseAxe"},
                          {CharacterAction::UseShovel, "CharacterAction_UseShovel"},
                          {CharacterAction::UseNewAxe, "CharacterAction_UseNewAxe"},
                          {CharacterAction::None, "CharacterAction_None"},
                          {CharacterAction::DinoRide, "CharacterAction_DinoRide"}};
    // The expected hashes and actions are gathered in call order, because the whole recorded lists
    // are compared after the loop: a missing, extra or swapped entry fails too.
    std::vector<int> triggers;
    std::vector<CharacterAction> actions;
    for (const Case& c : cases) {
        animator->DoCharacterAction(c.action);
        triggers.push_back(Hash(c.trigger));
        actions.push_back(c.action);
    }
    EXPECT_EQ(States().FiredTriggers(), triggers);
    EXPECT_EQ(services->toolUses, actions);
    // Pins the number, so that inserting or reordering enum values cannot shift it unnoticed.
    EXPECT_EQ(static_cast<int>(CharacterAction::DinoRide), 112);
}

TEST_F(CharacterAnimatorTest, ArrivalAndPassThroughWritesLeaveOtherKindsToResetAllTriggers) {
    animator->SceneObject()->SetActive(true);
    // Walking is set first to give the arrival something to clear.
    animator->SetTrigger("CharacterAction_Walking");
    animator->InitCharacterArrival();
    EXPECT_FALSE(States().GetBool(Hash("CharacterAction_Walking")));
    EXPECT_TRUE(States().GetBool(Hash("CharacterAction_Arrival")));
    EXPECT_EQ(States().CurrentState(), Hash("Arrival_Pose"));

    // One value of each other kind is written before the reset, which may clear the triggers
    // alone; the speed is read back through "Direct".
    animator->SetSpeed(0.5f);
    animator->SetInteger(Hash("PigMountIndex"), 3);
    animator->SetBool(Hash("Swim"), true);
    animator->ResetAllTriggers();
    EXPECT_FALSE(States().GetBool(Hash("CharacterAction_Arrival")));
    EXPECT_EQ(States().GetFloat(Hash("Direct")), 0.5f);
    EXPECT_EQ(States().GetInteger(Hash("PigMountIndex")), 3);
    EXPECT_TRUE(States().GetBool(Hash("Swim")));

    animator->SetActive(false);
    // ActiveSelf is asked of the model that holds the engine animator, so the switch must reach
    // the model itself and not just the character above it.
    EXPECT_FALSE(States().SceneObject()->ActiveSelf());
}

TEST_F(CharacterAnimatorTest, ThePhysicsStepMeasuresTheForwardShareOfTheMoveAndSmoothsIt) {
    Begin(false, 20);
    EXPECT_EQ(MoveAndStep({}), 0);
    EXPECT_NEAR(MoveAndStep({0, 0, 0.1f}), 0.4f, 1e-6);  // 0.02 s x 20: 40 % of the gap
    // An equal second move closes 40 % of what is left: 0.4 + 0.6 x 0.4 = 0.64.
    EXPECT_NEAR(MoveAndStep({0, 0, 0.1f}), 0.64f, 1e-6);
    EXPECT_NEAR(MoveAndStep({0.1f, 0, 0}), 0.384f, 1e-6);  // sideways measures 0
    EXPECT_NEAR(animator->MoveSpeed(), 0.384f, 1e-6);

    // 0.02 s x 60 = 1.2 would overshoot the gap, yet the result is -1: the share is capped at the
    // whole gap. MoveSpeed then gives the size without the sign.
    animator->SetDirectionChangeSpeed(60);
    EXPECT_NEAR(MoveAndStep({0, 0, -0.1f}), -1, 1e-6);
    EXPECT_NEAR(animator->MoveSpeed(), 1, 1e-6);
}

TEST_F(CharacterAnimatorTest, TheLateStepMeasuresTheForwardSpeedAndNeitherStepWhenDisabled) {
    // A change speed of 60 closes the whole gap in one step, so the measured speed shows without
    // smoothing.
    Begin(true, 60);
    EXPECT_NEAR(MoveAndStep({0, 0, 0.1f}), 5, 1e-4);  // 0.1 in 0.02 s

    animator->SetDisableDirectionUpdate(true);
    // A move of 0.3 would measure 15; staying at 5 shows that the last value is left in place.
    EXPECT_NEAR(MoveAndStep({0, 0, 0.3f}), 5, 1e-4);
}

TEST_F(CharacterAnimatorTest, TheSpeedAdjusterPlaysTheWalkAtTheAgentsRate) {
    animator->SceneObject()->SetActive(true);

    struct Case {
        float defaultSpeed;
        float multiplier;
    };

    // The agent's 7 over a default of 3.5 gives 2; a default speed of 0 must give 0 instead of
    // dividing by it.
    for (const Case& c : {Case{3.5f, 2}, Case{0, 0}}) {
        auto object = Engine::SceneObject::Create("Walker");
        object->SetActive(false);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(7);
        auto adjuster = object->AddComponent<CharacterAnimatorSpeedAdjuster>();
        adjuster->SetParts(animator, agent);
        adjuster->SetDefaultSpeed(c.defaultSpeed);
        adjuster->UpdateSpeedMotion();
        EXPECT_EQ(States().GetFloat(Hash("WalkingAnimationMultiplier")), c.multiplier);
    }
}

}  // namespace
}  // namespace Game
