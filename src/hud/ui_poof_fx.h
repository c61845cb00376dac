#pragma once

// A plain particle poof on the UI: a burst of the given count, or of its default count (15)
// when asked for fewer than one.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIPoofFx final : public Engine::Behaviour {
public:
    void Play(int particlesCount = 0);

    void SetParticleSystem(Engine::Ref<Engine::ParticleSystem> system) {
        _particleSystem = std::move(system);
    }

    const Engine::Ref<Engine::ParticleSystem>& Particles() const { return _particleSystem; }

    template <class Self = UIPoofFx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_particleSystem", &Self::_particleSystem),
                          Field("_defaultParticlesCount", &Self::_defaultParticlesCount)};
    }

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    int _defaultParticlesCount = 15;
};

RUNTIME_TYPE_NAME(UIPoofFx, "UIPoofFx")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIPoofFx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIPoofFx);

}  // namespace Game
