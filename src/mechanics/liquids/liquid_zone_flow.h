#pragma once

// The flow effect at the hero's vacuum tool: while a liquid is drained, bursts of the effect of
// its kind play at a fixed period, however often the collector asks.

#include <tuple>
#include <vector>

#include "mechanics/liquids/pipe_flow_type.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

struct FlowSetup {
    PipeFlowType _type = PipeFlowType::Water;
    Engine::Ref<Engine::ParticleSystem> _flow;

    template <class Self = FlowSetup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_flow", &Self::_flow)};
    }
};

class LiquidZoneFlow : public Engine::Behaviour {
public:
    // Switches to the first setup of `type` (none when there is none), keeping the running
    // timer; plays it at most once a call, when a period has run out this frame.
    void PlayBurst(PipeFlowType type);

    // The chosen setup, or null.
    const FlowSetup* Current() const;

    float FlowTimer() const { return _flowTimer; }

    template <class Self = LiquidZoneFlow>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_flows", &Self::_flows),
                          Field("_updatePeriod", &Self::_updatePeriod)};
    }

private:
    std::vector<FlowSetup> _flows;
    float _updatePeriod = 1.0f / 30;
    float _flowTimer = 0;
    // An index into _flows, or -1.
    int _current = -1;
};

RUNTIME_TYPE_NAME(LiquidZoneFlow, "Game.LiquidZoneFlow");

// The conversions of LiquidZoneFlow's fields compile once, in liquid_zone_flow.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LiquidZoneFlow);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FlowSetup);

}  // namespace Game
