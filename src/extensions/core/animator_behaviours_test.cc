/*
 * Drives the state behaviours and the animation event invokers against a real animator and scene
 * objects. Random draws come from a scripted generator, so a test can check the chosen variant as
 * well as the number and bounds of the draws.
 */
#include "extensions/core/animator_behaviours.h"

#include <gtest/gtest.h>

#include "extensions/core/animation_event_invokers.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Tarn::AnimatorStateMachine {
namespace {

using Engine::Animator;

class AnimatorBehavioursTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Enters a state that carries `behaviour`.
    void Enter(std::shared_ptr<Engine::StateMachineBehaviour> behaviour) {
        _animator->AddStateBehaviour("State", std::move(behaviour));
        _animator->EnterState("State");
    }

    static int Hash(const char* name) { return Animator::StringToHash(name); }

    // Members are initialised after the base classes, so the animator's object is created once the
    // SceneTest base is constructed.
    Engine::Ref<Animator> _animator =
        Engine::SceneObject::Create("animated")->AddComponent<Animator>();
};

TEST_F(AnimatorBehavioursTest, TheResetterClearsItsParameterOfEachType) {
    using Type = AnimatorParameterResetter::ParameterType;
    // Each parameter starts away from 0 or false, so a reset that did nothing would fail the
    // checks below.
    _animator->SetFloat(Hash("Blend"), 0.7f);
    _animator->SetInteger(Hash("Combo"), 4);
    _animator->SetBool(Hash("Open"), true);
    Enter(std::make_shared<AnimatorParameterResetter>(Type::Float, "Blend"));
    Enter(std::make_shared<AnimatorParameterResetter>(Type::Int, "Combo"));
    Enter(std::make_shared<AnimatorParameterResetter>(Type::Bool, "Open"));
    EXPECT_EQ(_animator->GetFloat(Hash("Blend")), 0);
    EXPECT_EQ(_animator->GetInteger(Hash("Combo")), 0);
    EXPECT_FALSE(_animator->GetBool(Hash("Open")));

    // The enumeration ends at 2, so 7 falls to the switch's default branch. Hashing the name does
    // not depend on the type and still works.
    AnimatorParameterResetter unknown(static_cast<Type>(7), "Blend");
    EXPECT_EQ(unknown.ParameterHash(), Hash("Blend"));
    EXPECT_THROW(unknown.OnStateEnter(*_animator, {}, 0), Runtime::ArgumentOutOfRangeException);
}

TEST_F(AnimatorBehavioursTest, TheRandomizerDrawsForTheFirstConditionThatHolds) {
    using Condition = AnimatorRandomizer::SwitchCondition;
    // "A" is never set and the cases count on it reading false; "B" is true in all of them.
    _animator->SetBool(Hash("B"), true);

    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        std::vector<int> draws;
        // The selectors after entering, in the order "S1", "S2", "S3".
        std::vector<int> selectors;
    };

    // In the first case "A" is false, so the empty condition takes the draw 2 for "S2", and "B" is
    // not reached although it is true. In the last case "B" holds with 0 variants, so a draw is
    // still made and gives 0.
    const Case cases[] = {
        {"the empty condition wins",
         {{"A", "S1", 3}, {"", "S2", 3}, {"B", "S3", 3}},
         {2},
         {0, 2, 0}},
        {"nothing holds", {{"A", "S1", 3}}, {}, {0, 0, 0}},
        {"no variants", {{"B", "S3", 0}}, {0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto random = Engine::Testing::ScriptedRandom::Install();
        for (int draw : c.draws) {
            random->Ints({draw});
        }
        // The cases share one animator, so a selector set by the previous case must be put back
        // first.
        for (const char* selector : {"S1", "S2", "S3"}) {
            _animator->SetInteger(Hash(selector), 0);
        }
        AnimatorRandomizer randomizer(c.conditions);
        randomizer.OnStateEnter(*_animator, {}, 0);
        EXPECT_EQ((std::vector{_animator->GetInteger(Hash("S1")), _animator->GetInteger(Hash("S2")),
                               _animator->GetInteger(Hash("S3"))}),
                  c.selectors);
        EXPECT_EQ(random->Draws().size(), c.draws.size());
        if (!c.draws.empty()) {
            // Of the cases that draw, the one with a single condition has 0 variants and the other
            // has 3, so the list size tells which bound to expect.
            EXPECT_EQ(random->Draws()[0].max, c.conditions.size() == 1 ? 0 : 3);  // never 3
        }
    }
}

TEST_F(AnimatorBehavioursTest, AnimationEventsReachListenersAndALiveParticleSystem) {
    auto object = Engine::SceneObject::Create("clip");
    auto invoker = object->AddComponent<AnimationEventInvoker>();
    int heard = 0;
    invoker->AnimationEventInvoked().Add([&heard] { ++heard; });
    invoker->InvokeEvent();
    EXPECT_EQ(heard, 1);

    auto particles = Engine::SceneObject::Create("sparks")->AddComponent<Engine::ParticleSystem>();
    object->AddComponent<AnimationEventParticleSystemInvoker>(particles)->InvokeParticleSystem();
    // This invoker has no particle system, so its call must pass quietly and leave the count at 1.
    object->AddComponent<AnimationEventParticleSystemInvoker>()->InvokeParticleSystem();
    EXPECT_EQ(particles->PlayCount(), 1);
    Engine::Object::Destroy(particles->SceneObject().Get());
    // The frame is stepped between the destruction and the next call, so the invoker holds a
    // reference to a system that is gone and must not play it.
    StepFrame();
    object->GetComponent<AnimationEventParticleSystemInvoker>()->InvokeParticleSystem();
    EXPECT_EQ(particles->PlayCount(), 1);
}

}  // namespace
}  // namespace Tarn::AnimatorStateMachine
