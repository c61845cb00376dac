#pragma once

// A two-sided confetti burst: the root system plays while the left and right emitters turn to
// their end angles and speed up (or slow down) to the end speed over the root's duration, one
// particle each. Nothing turns them back, so a later show starts from the end values.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Confetti final : public Engine::Behaviour {
public:
    void Show();

    void SetParts(Engine::Ref<Engine::ParticleSystem> root,
                  Engine::Ref<Engine::ParticleSystem> left,
                  Engine::Ref<Engine::ParticleSystem> right) {
        _rootParticle = std::move(root);
        _leftParticle = std::move(left);
        _rightParticle = std::move(right);
    }

    template <class Self = Confetti>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootParticle", &Self::_rootParticle),
                          Field("_leftParticle", &Self::_leftParticle),
                          Field("_rightParticle", &Self::_rightParticle),
                          Field("_leftEndAngle", &Self::_leftEndAngle),
                          Field("_rightEndAngle", &Self::_rightEndAngle),
                          Field("_endVelocity", &Self::_endVelocity)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::ParticleSystem> _rootParticle;
    Engine::Ref<Engine::ParticleSystem> _leftParticle;
    Engine::Ref<Engine::ParticleSystem> _rightParticle;
    float _leftEndAngle = 0;
    float _rightEndAngle = 0;
    int _endVelocity = 0;
};

RUNTIME_TYPE_NAME(Confetti, "Confetti")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Confetti);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Confetti);

}  // namespace Game
