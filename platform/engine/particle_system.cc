/*
 * Tracks playing and particle life as two flags, so that a stopped system stays alive until its
 * countdown runs out. Play sets both flags, Stop clears the first and starts the countdown, and
 * Update counts down until Died runs the stop action.
 */
#include "platform/engine/particle_system.h"

#include <cstdint>

#include "platform/engine/component_messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"

namespace Engine {

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // The object itself comes first, so this system is always among them.
    for (const auto& system :
         SceneObject()->GetComponentsInChildren<ParticleSystem>(/*includeInactive=*/true)) {
        action(*system);
    }
}

RUNTIME_PROCESS_RESET(Engine, [] { ParticleSystem::Played().Clear(); });

Runtime::Event<ParticleSystem&>& ParticleSystem::Played() {
    static Runtime::Event<ParticleSystem&> played;
    return played;
}

void ParticleSystem::Emit(int count) {
    if (count > 0) {
        // The sum is taken in 64 bits, so 2147483647 + 1 is clamped to the maximum and does not
        // overflow int.
        _emittedCount = Runtime::SaturateToInt32(std::int64_t{_emittedCount} + count);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system._playing = true;
        system._particlesAlive = true;
        ++system._playCount;
    });
    // Raised after the loop, so handlers already see the new state and play count.
    Played().Raise(*this);
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // The guard keeps a second Stop from restarting the countdown of particles already dying.
        if (system._playing) {
            system._playing = false;
            system._remainingLifetime = system._startLifetime;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // A playing system goes on emitting; a stopped one is dead at the next frame.
        system._remainingLifetime = 0;
    });
}

void ParticleSystem::Update() {
    if (_playing || !_particlesAlive) {
        return;
    }
    // With a lifetime of 5 and frames of 0.5 s, the tenth update after Stop reaches 0.
    _remainingLifetime -= Time::DeltaTime();
    if (_remainingLifetime <= 0) {
        Died();
    }
}

void ParticleSystem::Died() {
    // Cleared before the stop action, so a receiver that calls Play again is not overwritten, and
    // later updates do not repeat the action.
    _particlesAlive = false;
    switch (_stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        SceneObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(SceneObject().Get());
        break;
    case ParticleSystemStopAction::Callback:
        SendToComponents<IParticleSystemStoppedReceiver>(
            *SceneObject(),
            [](IParticleSystemStoppedReceiver& receiver) { receiver.OnParticleSystemStopped(); });
        break;
    }
}

RUNTIME_ENUM_MEMBERS(ParticleSystemStopAction, None, Disable, Destroy, Callback)

}  // namespace Engine
