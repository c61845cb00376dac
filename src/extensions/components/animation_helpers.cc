/*
 * Calls Send for an animator state on entry, after a delay or on exit, depending on the mode.
 * Entering arms the sender and sets the countdown, updates run it down, and ForceSend marks the
 * visit done so that it is not sent twice.
 */
#include "extensions/components/animation_helpers.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace Loomwork {

void AnimationStateEventSender::ForceSend() {
    // Both flags change before Send, so a SendInternal call made from within it does nothing.
    _isEnterTriggered = false;
    _done = true;
    Send();
}

void AnimationStateEventSender::SendInternal() {
    if (!_done) {
        ForceSend();
    }
}

void AnimationStateEventSender::SendOnExit() {
    if (_mode == Mode::OnExit && !_done && !_isExitTriggered && !_isSubState) {
        _isExitTriggered = true;
        ForceSend();
    }
}

void AnimationStateEventSender::OnStateEnter(Engine::Animator&,
                                             const Engine::AnimatorStateInfo& stateInfo, int) {
    if (_isEnterTriggered) {
        return;
    }
    _isEnterTriggered = true;
    _isExitTriggered = false;
    _done = false;
    // A positive delay is capped at the state's length, and a negative one counts back from its
    // end: length 2 with -0.5 waits 1.5, and with -3 waits 0.
    if (_delay > 0) {
        _time = std::min(_delay, stateInfo.length);
    } else if (_delay < 0) {
        _time = std::max(stateInfo.length + _delay, 0.0f);
    } else {
        _time = 0;
    }
    if (_mode == Mode::OnEnter || (_mode == Mode::AfterDelay && _delay == 0)) {
        ForceSend();
    }
}

void AnimationStateEventSender::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&,
                                              int) {
    if (_mode != Mode::AfterDelay || _done) {
        return;
    }
    _time -= Engine::Time::UnscaledDeltaTime();
    if (_time <= 0) {
        ForceSend();
    }
}

void AnimationStateEventSender::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&,
                                            int) {
    SendOnExit();
}

void AnimationStateEventSender::OnStateMachineEnter(Engine::Animator&, int) {
    _isSubState = true;
}

void AnimationStateEventSender::OnStateMachineExit(Engine::Animator&, int) {
    // Cleared first, because SendOnExit refuses to send while the flag is set.
    _isSubState = false;
    SendOnExit();
}

}  // namespace Loomwork
