/*
 * Implements the state behaviours that write animator parameters when a state is entered or has
 * run for a while. Parameter names are hashed at the moment of the write.
 */
#include "game/play/animator_state_helpers.h"

#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace Game {

void AnimationSetInteger::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                       int) {
    animator.SetInteger(Engine::Animator::StringToHash(_name), _value);
}

void AnimationSetIntegerRandom::OnStateEnter(Engine::Animator& animator,
                                             const Engine::AnimatorStateInfo&, int) {
    // The upper bound is exclusive: a limit of 5 gives 0 to 4.
    animator.SetInteger(Engine::Animator::StringToHash(_name), Engine::Random::Range(0, _limit));
}

void AnimationTimeLoop::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    // The instance keeps its timer between entries, so without this reset a second entry would
    // never fire.
    _timer = 0;
    _finished = false;
}

void AnimationTimeLoop::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                      int) {
    if (_finished) {
        return;
    }
    _timer += Engine::Time::DeltaTime();
    if (_timer > _time) {
        _finished = true;
        animator.SetTrigger(Engine::Animator::StringToHash(_exitTrigger));
    }
}

}  // namespace Game
