#pragma once

// Framework pieces for animated objects: a state behaviour that sends an event on entering or
// leaving an animator state or a delay into it, a component that plays a particle effect when
// an animation event calls it, and resets of a rigid body's forces.

#include "extensions/core/animation_event_invokers.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// Sends once per pass through its state. With `AfterDelay`, a positive delay counts from the
// state's start (at most its length) and a negative one from its end (at least 0), in unscaled
// time; an entry while an earlier one still waits is ignored. With `OnExit`, leaving the state
// while inside one of its sub-state machines sends nothing; leaving the sub-state machine does.
class AnimationStateEventSender : public Engine::StateMachineBehaviour {
public:
    enum class Mode {
        OnEnter = 0,
        OnExit = 1,
        AfterDelay = 2
    };

    // Sends at once, also a second time in one pass.
    void ForceSend();

    // Sends unless the event of this pass was sent.
    void SendInternal();

    void SendOnExit();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;

protected:
    AnimationStateEventSender(Mode mode, float delay) : _mode(mode), _delay(delay) {}

    // The event itself.
    virtual void Send() = 0;

private:
    Mode _mode;
    float _delay;
    float _time = 0;
    bool _done = false;
    bool _isSubState = false;
    bool _isEnterTriggered = false;
    bool _isExitTriggered = false;
};

// The framework's name for the same component: animation events call VFX().
class AnimationVfxInvoker final
    : public Tarn::AnimatorStateMachine::AnimationEventParticleSystemInvoker {
public:
    using AnimationEventParticleSystemInvoker::AnimationEventParticleSystemInvoker;

    void VFX() { InvokeParticleSystem(); }
};

RUNTIME_TYPE_NAME(AnimationVfxInvoker, "Loomwork.AnimationVfxInvoker")

class RigidbodyExtensions {
public:
    RigidbodyExtensions() = delete;

    // A sleep and an immediate wake, which drops the forces gathered for the next step.
    static void ResetAllForces(Engine::Rigidbody& body) {
        body.Sleep();
        body.WakeUp();
    }

    // The same, with the velocities zeroed while the body sleeps.
    static void ResetAllForcesAndMovement(Engine::Rigidbody& body) {
        body.Sleep();
        body.SetVelocity({});
        body.SetAngularVelocity({});
        body.WakeUp();
    }
};

}  // namespace Loomwork
