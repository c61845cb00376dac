/*
 * Drives the behaviours through a real animator: they are attached to named states, the states are
 * entered, and the resulting parameters are read back. Random draws are scripted and frames have
 * fixed lengths, so the results are exact.
 */
#include "game/play/animator_state_helpers.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class AnimatorStateHelpersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    AnimatorStateHelpersTest() {
        _animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
    }

    int Integer(const char* name) const {
        return _animator->GetInteger(Engine::Animator::StringToHash(name));
    }

    Engine::Ref<Engine::Animator> _animator;
};

TEST_F(AnimatorStateHelpersTest, EnteringAStateSetsItsIntegers) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Handed out in order of the draws: the 0 goes to "Once", the 3 to "Any".
    random->Ints({0, 3});
    _animator->AddStateBehaviour("Idle", std::make_shared<AnimationSetInteger>("Pose", 4));
    _animator->AddStateBehaviour("Idle", std::make_shared<AnimationSetIntegerRandom>("Once", 1));
    _animator->AddStateBehaviour("Idle", std::make_shared<AnimationSetIntegerRandom>("Any", 5));
    _animator->EnterState("Idle");
    EXPECT_EQ(Integer("Pose"), 4);
    EXPECT_EQ(Integer("Once"), 0);  // a limit of 1 always gives 0
    EXPECT_EQ(Integer("Any"), 3);
    // Two draws only, since the fixed integer uses no randomness; the recorded bounds show that
    // each limit is passed on unchanged.
    EXPECT_EQ(random->Draws(),
              (std::vector<Engine::Testing::ScriptedRandom::Draw>{{true, 0, 1}, {true, 0, 5}}));
}

TEST_F(AnimatorStateHelpersTest, TheTimeLoopFiresOncePerEntryAfterItsTime) {
    _animator->AddStateBehaviour("Dance", std::make_shared<AnimationTimeLoop>(1.0f, "Exit"));
    const int exit = Engine::Animator::StringToHash("Exit");
    // Both rounds use the same behaviour instance, so the second passes only if entering the state
    // clears the timer and the finished flag.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        _animator->ResetTrigger(exit);
        _animator->EnterState("Dance");
        std::vector<int> firedAt;
        for (int frame = 0; frame < 8; ++frame) {
            StepFrame(0.25f);  // the animator's update: the state hears it
            if (_animator->GetBool(exit)) {
                firedAt.push_back(frame);
                // Cleared by hand so that each recorded frame means a new firing; left set, the
                // trigger would be counted again on later frames.
                _animator->ResetTrigger(exit);
            }
        }
        // Once, on the fifth update: 1.25 s is the first total above one second.
        EXPECT_EQ(firedAt, std::vector<int>{4});
    }
}

}  // namespace
}  // namespace Game
