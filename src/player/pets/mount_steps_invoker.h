#pragma once

// The footsteps of a ridden pet: the pet's walking animation calls Step on each of its steps,
// which plays the rider's step feedback, and the rider's footstep volume follows the pet's
// share of its top speed (silent while it stands). The emitter gets its volume back when the
// pet goes.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/character_audio_emitter.h"

namespace Game {

class MountStepsInvoker final : public Engine::Behaviour {
public:
    // The pet's speed over its top speed, written by the pet every frame.
    float SpeedFactor = 0;

    // Takes over the rider's emitter, remembering its volume as the full one.
    void Init(Engine::Ref<CharacterAudioEmitter> emitter);

    const Engine::Ref<CharacterAudioEmitter>& Emitter() const { return _emitter; }

    // Called by the walking animation's step events.
    void Step();

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<CharacterAudioEmitter> _emitter;
    float _defaultVolume = 1;
};

RUNTIME_TYPE_NAME(MountStepsInvoker, "Game.MountStepsInvoker");

}  // namespace Game
