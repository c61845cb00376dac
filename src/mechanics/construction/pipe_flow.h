#pragma once

// What the player sees of a pipe chain's liquid: a flow that pours out of the chain's open end
// and goes once the chain reaches its end piece. Chains carry no simulated liquid.
//
// - PipeFlow: the flow effects of one liquid (rising, falling with waves where it lands, pouring
//   sideways with its waves), shown by the direction of the opening; the waves follow the ground
//   under them once a second and hide while the probe finds none.
// - PipeFlowComponent: on the construction controller's object, one flow per open pipe chain, of
//   the liquid its end piece's colour carries, and on every pipe piece of a chain from a start
//   piece the damage effect of the start's liquid, its stage following the piece's emitter.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/factories/typed_factory.h"
#include "mechanics/construction/construction_controller.h"
#include "mechanics/liquids/pipe_flow_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Game {

class PipeDamageVfx;

class PipeFlow final : public TypedFactoryProduct<PipeFlowType> {
public:
    // Seconds between two placements of the waves.
    static constexpr float UpdatePeriod = 1.0f;

    // A flow of `type` from the level's factory, placed at the opening; unset without one.
    static Engine::Ref<PipeFlow> Create(PipeFlowType type, const Engine::Vector3& position,
                                        const Engine::Vector3& forward);

    // Faces `forward` with world up and shows the effects of that direction: falling with its
    // waves, pouring sideways with its waves, or rising.
    void SetPose(const Engine::Vector3& position, const Engine::Vector3& forward);

    void SetParts(Engine::Ref<Engine::ParticleSystem> up, Engine::Ref<Engine::ParticleSystem> down,
                  Engine::Ref<Engine::ParticleSystem> downWaves,
                  Engine::Ref<Engine::ParticleSystem> side,
                  Engine::Ref<Engine::ParticleSystem> sideWaves) {
        _up = std::move(up);
        _down = std::move(down);
        _downWaves = std::move(downWaves);
        _side = std::move(side);
        _sideWaves = std::move(sideWaves);
    }

    template <class Self = PipeFlow>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<PipeFlowType>, Self>(),
                              std::tuple{Field("_up", &Self::_up), Field("_down", &Self::_down),
                                         Field("_downWaves", &Self::_downWaves),
                                         Field("_side", &Self::_side),
                                         Field("_sideWaves", &Self::_sideWaves),
                                         Field("_rayOffset", &Self::_rayOffset)});
    }

protected:
    void Update() override;

private:
    static void ShowVfx(const Engine::Ref<Engine::ParticleSystem>& effect, bool on);
    // 0.1 above the ground, water or liquid below the point `_rayOffset` in front; hidden while
    // there is none.
    void SetWavesPose(const Engine::Ref<Engine::ParticleSystem>& waves);
    // The waves of the current direction, if it has any.
    Engine::Ref<Engine::ParticleSystem> CurrentWaves() const;

    Engine::Ref<Engine::ParticleSystem> _up;
    Engine::Ref<Engine::ParticleSystem> _down;
    Engine::Ref<Engine::ParticleSystem> _downWaves;
    Engine::Ref<Engine::ParticleSystem> _side;
    Engine::Ref<Engine::ParticleSystem> _sideWaves;
    float _rayOffset = 0.8f;
    float _updateTimer = 0;
};

RUNTIME_TYPE_NAME(PipeFlow, "Game.PipeFlow");

class PipeFlowFactory final : public TypedFactory<PipeFlowFactory, PipeFlow, PipeFlowType> {};

RUNTIME_TYPE_NAME(PipeFlowFactory, "Game.PipeFlowFactory");

// The liquid a chain of one colour carries.
struct PipeColorFlowDescriptor {
    ConstructionColor pipeColor = ConstructionColor::Green;
    PipeFlowType pipeFlowType = PipeFlowType::Water;

    template <class Self = PipeColorFlowDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pipeColor", &Self::pipeColor),
                          Field("_pipeFlowType", &Self::pipeFlowType)};
    }
};

class PipeFlowComponent final : public ConstructionControllerComponent {
public:
    // A pipe chain that ends in an open piece pours there; one that reaches its end piece does not.
    void ConstructionSequenceChanged(const ConstructionSequence& sequence) override;

    // The liquid of the piece's colour; Water when none is listed.
    [[nodiscard]] PipeFlowType GetPipeFlow(const Construction& piece) const;

    void SetPipeColorFlows(std::vector<PipeColorFlowDescriptor> flows) {
        _pipeColorFlows = std::move(flows);
    }

    // The flow of the chain that starts with `startId`, if it pours.
    [[nodiscard]] Engine::Ref<PipeFlow> Flow(const std::string& startId) const;

    // The damage effect of the piece `pieceId`, if it has one.
    [[nodiscard]] Engine::Ref<PipeDamageVfx> DamageVfx(const std::string& pieceId) const;

    template <class Self = PipeFlowComponent>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_pipeColorFlows", &Self::_pipeColorFlows)};
    }

protected:
    void OnDestroy() override;

private:
    void UpdateStartSequence(const ConstructionSequence& sequence);
    void RemoveDamageVfx(const std::string& pieceId);

    std::vector<PipeColorFlowDescriptor> _pipeColorFlows;
    // By the start piece's id.
    std::map<std::string, Engine::Ref<PipeFlow>> _flows;
    // By the piece's id, with the listening to the piece's emitter.
    std::map<std::string, Engine::Ref<PipeDamageVfx>> _pipeDamageVfxs;
    std::map<std::string, Runtime::ScopedSubscription> _damageSubscriptions;
};

RUNTIME_TYPE_NAME(PipeFlowComponent, "Game.PipeFlowComponent");

// The conversions of these components' fields compile once, in pipe_flow.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeFlow);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeFlowFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeColorFlowDescriptor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PipeFlowComponent);

}  // namespace Game
