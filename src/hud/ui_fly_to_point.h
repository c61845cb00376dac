#pragma once

// Particles that fly from the UI element to a target point: each takes the effect's sprite, a
// colour picked along the gradient and a lifetime, and runs straight through a middle point
// pushed sideways at random to the target within its lifetime, then hides.

#include <tuple>

#include "extensions/core/min_max.h"
#include "hud/ui_particle_pool.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/gradient.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIFlyToPoint final : public Engine::Behaviour {
public:
    // `_maxParticlesPerType` particles towards the target.
    void Play();

    void SetParts(Engine::Ref<Engine::SceneObject> particleTemplate,
                  Engine::Ref<Engine::UI::RectTransform> targetPoint) {
        _particleTemplate = std::move(particleTemplate);
        _targetPoint = std::move(targetPoint);
    }

    void SetColorGradient(Engine::Gradient gradient) { _colorGradient = std::move(gradient); }

    const UIParticlePool& Particles() const { return _particles; }

    template <class Self = UIFlyToPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_particleSprite", &Self::_particleSprite),
                          Field("_targetPoint", &Self::_targetPoint),
                          Field("_particleTemplate", &Self::_particleTemplate),
                          Field("_midPointAmount", &Self::_midPointAmount),
                          Field("_maxParticlesPerType", &Self::_maxParticlesPerType),
                          Field("_lifetime", &Self::_lifetime),
                          Field("_colorGradient", &Self::_colorGradient)};
    }

private:
    Engine::Ref<Engine::Sprite> _particleSprite;
    Engine::Ref<Engine::UI::RectTransform> _targetPoint;
    Engine::Ref<Engine::SceneObject> _particleTemplate;
    float _midPointAmount = 50;
    int _maxParticlesPerType = 10;
    Tarn::MinMax _lifetime{0.5f, 0.8f};
    Engine::Gradient _colorGradient;
    UIParticlePool _particles;
    Engine::RoutineHandle _routine;
};

RUNTIME_TYPE_NAME(UIFlyToPoint, "UIFlyToPoint")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIFlyToPoint);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIFlyToPoint);

}  // namespace Game
