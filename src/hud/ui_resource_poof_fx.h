#pragma once

// A burst of resource icons thrown up from the UI element and falling under gravity: up to
// `_maxParticlesPerType` icons per resource, each given one impulse in the configured ranges and
// hidden after its lifetime of game time (a paused game holds them).

#include <map>
#include <tuple>

#include "extensions/core/min_max.h"
#include "hud/ui_particle_pool.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class UIResourcePoofFx final : public Engine::Behaviour {
public:
    // min(amount, `_maxParticlesPerType`) icons of each resource (its icon from the settings).
    void Play(const std::map<ResourceType, int>& resources);

    void SetParticleTemplate(Engine::Ref<Engine::SceneObject> particleTemplate) {
        _particleTemplate = std::move(particleTemplate);
    }

    const UIParticlePool& Particles() const { return _particles; }

    template <class Self = UIResourcePoofFx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_particleTemplate", &Self::_particleTemplate),
                          Field("_maxParticlesPerType", &Self::_maxParticlesPerType),
                          Field("_lifetime", &Self::_lifetime),
                          Field("_horizontalImpulse", &Self::_horizontalImpulse),
                          Field("_verticalImpulse", &Self::_verticalImpulse)};
    }

private:
    Engine::Ref<Engine::SceneObject> _particleTemplate;
    int _maxParticlesPerType = 10;
    Tarn::MinMax _lifetime{0.5f, 0.8f};
    Tarn::MinMax _horizontalImpulse{-5, 5};
    Tarn::MinMax _verticalImpulse{5, 10};
    UIParticlePool _particles;
    Engine::RoutineHandle _routine;
};

RUNTIME_TYPE_NAME(UIResourcePoofFx, "UIResourcePoofFx")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIResourcePoofFx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIResourcePoofFx);

}  // namespace Game
