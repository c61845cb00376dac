/*
 * Drives the animation helpers through a simulated scene and checks when they act. The sender
 * tests attach a counting sender to the state "Attack", enter and leave that state by hand and
 * step frames of fixed length, so the count shows when an event went out and how often. The other
 * two tests call the particle invoker and the rigid body resets directly and read the result from
 * the objects.
 */
#include "extensions/components/animation_helpers.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"

namespace Loomwork {
namespace {

// Counts each event instead of acting on it, so a missing send and a double one both show in
// `sent`.
class CountingSender final : public AnimationStateEventSender {
public:
    CountingSender(Mode mode, float delay) : AnimationStateEventSender(mode, delay) {}

    int sent = 0;

protected:
    void Send() override { ++sent; }
};

class AnimationHelpersTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The state keeps a shared pointer to the sender and the test holds another, so the count can
    // be read while the animator drives it.
    std::shared_ptr<CountingSender> Sender(AnimationStateEventSender::Mode mode, float delay,
                                           float stateLength) {
        auto sender = std::make_shared<CountingSender>(mode, delay);
        _animator->AddStateBehaviour("Attack", sender);
        _animator->SetStateLength("Attack", stateLength);
        return sender;
    }

    Engine::Ref<Engine::Animator> _animator =
        Engine::SceneObject::Create("hero")->AddComponent<Engine::Animator>();
};

TEST_F(AnimationHelpersTest, ADelayedEventWaitsWithinTheStatesLength) {
    using Mode = AnimationStateEventSender::Mode;

    struct Case {
        float delay;
        float length;
        int framesUntilSent;  // of 0.125 s
    };

    // The first delay is cut to the length, 0.25 s or 2 frames. The second ends at 1 - 0.125 =
    // 0.875 s, 7 frames. The third would be -1 s, is raised to 0 and goes out on the first update.
    // The last is sent on entry, before a frame passes.
    for (const Case& c :
         {Case{0.5f, 0.25f, 2}, Case{-0.125f, 1, 7}, Case{-2, 1, 1}, Case{0, 1, 0}}) {
        Restart();
        _animator = Engine::SceneObject::Create("hero")->AddComponent<Engine::Animator>();
        auto sender = Sender(Mode::AfterDelay, c.delay, c.length);
        StepFrame(0.125f);
        _animator->EnterState("Attack");
        int frames = 0;
        // The limit of 20 turns a sender that stays silent into a failed expectation instead of an
        // endless loop.
        while (sender->sent == 0 && frames < 20) {
            StepFrame(0.125f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilSent) << "delay " << c.delay << ", length " << c.length;
        StepFrames(20, 0.125f);
        EXPECT_EQ(sender->sent, 1);
    }
}

// The countdown takes 4 frames and the second entry comes after 3, so one more frame completes it.
// A restarted countdown would stand at 0.125 of 0.5 s and the count at 0.
TEST_F(AnimationHelpersTest, ASecondEntryKeepsTheFirstCountdown) {
    auto sender = Sender(AnimationStateEventSender::Mode::AfterDelay, 0.5f, 1);
    StepFrame(0.125f);
    _animator->EnterState("Attack");
    StepFrames(3, 0.125f);
    _animator->EnterState("Attack");
    StepFrame(0.125f);
    EXPECT_EQ(sender->sent, 1);
}

TEST_F(AnimationHelpersTest, AnExitEventWaitsForTheSubStateMachineToBeLeft) {
    auto sender = Sender(AnimationStateEventSender::Mode::OnExit, 0, 1);
    StepFrame();
    _animator->EnterState("Attack");
    _animator->EnterSubStateMachine("Attack");
    _animator->ExitState();
    EXPECT_EQ(sender->sent, 0);
    _animator->ExitSubStateMachine("Attack");
    EXPECT_EQ(sender->sent, 1);
    _animator->ExitSubStateMachine("Attack");  // the exit of this pass was sent
    sender->SendInternal();
    EXPECT_EQ(sender->sent, 1);
    sender->ForceSend();
    EXPECT_EQ(sender->sent, 2);
}

// The last two calls, one on a destroyed system and one with no system given, carry no
// expectation: they only have to return.
TEST_F(AnimationHelpersTest, TheVfxInvokerPlaysALiveSystemOnly) {
    auto system = Engine::SceneObject::Create("dust")->AddComponent<Engine::ParticleSystem>();
    auto invoker = _animator->SceneObject()->AddComponent<AnimationVfxInvoker>(system);
    invoker->VFX();
    EXPECT_EQ(system->PlayCount(), 1);
    Engine::Object::Destroy(system->SceneObject().Get());
    StepFrame();
    invoker->VFX();
    _animator->SceneObject()->AddComponent<AnimationVfxInvoker>()->VFX();
}

TEST_F(AnimationHelpersTest, ResettingABodyStopsItAndKeepsItAwake) {
    auto body = Engine::SceneObject::Create("crate")->AddComponent<Engine::Rigidbody>();
    body->SetVelocity({1, 2, 3});
    body->SetAngularVelocity({1, 0, 0});
    RigidbodyExtensions::ResetAllForces(*body);
    EXPECT_EQ(body->Velocity(), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(body->IsSleeping());
    RigidbodyExtensions::ResetAllForcesAndMovement(*body);
    EXPECT_EQ(body->Velocity(), Engine::Vector3());
    EXPECT_EQ(body->AngularVelocity(), Engine::Vector3());
    EXPECT_FALSE(body->IsSleeping());
}

}  // namespace
}  // namespace Loomwork
