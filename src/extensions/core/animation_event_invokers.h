#pragma once

// Components that animation clips call by name through animation events.

#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Tarn::AnimatorStateMachine {

// Forwards the clip's event to code that listens.
class AnimationEventInvoker final : public Engine::Behaviour,
                                    public Engine::IAnimationEventReceiver {
public:
    Runtime::Event<>& AnimationEventInvoked() { return _animationEventInvoked; }

    void InvokeEvent() { _animationEventInvoked.Raise(); }

    bool ReceiveAnimationEvent(std::string_view function) override {
        if (function != "InvokeEvent") {
            return false;
        }
        InvokeEvent();
        return true;
    }

private:
    Runtime::Event<> _animationEventInvoked;
};

RUNTIME_TYPE_NAME(AnimationEventInvoker, "Tarn.AnimatorStateMachine.AnimationEventInvoker")

// Plays its particle system at the clip's event; nothing when it has none or it is gone.
class AnimationEventParticleSystemInvoker : public Engine::Behaviour,
                                            public Engine::IAnimationEventReceiver {
public:
    explicit AnimationEventParticleSystemInvoker(
        Engine::Ref<Engine::ParticleSystem> particleSystem = {})
        : _particleSystem(std::move(particleSystem)) {}

    void InvokeParticleSystem() {
        if (_particleSystem) {
            _particleSystem->Play();
        }
    }

    bool ReceiveAnimationEvent(std::string_view function) override {
        if (function != "InvokeParticleSystem") {
            return false;
        }
        InvokeParticleSystem();
        return true;
    }

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

RUNTIME_TYPE_NAME(AnimationEventParticleSystemInvoker,
                  "Tarn.AnimatorStateMachine.AnimationEventParticleSystemInvoker")

}  // namespace Tarn::AnimatorStateMachine
