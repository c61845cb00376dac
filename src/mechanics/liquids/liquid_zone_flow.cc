/*
 * Plays the effect of the drained liquid in bursts, by adding the frame's time to a timer on each
 * call and starting the chosen particle system when a period has run out.
 */
#include "mechanics/liquids/liquid_zone_flow.h"

#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"

namespace Game {

void LiquidZoneFlow::PlayBurst(PipeFlowType type) {
    // With nothing chosen the search runs again on every call.
    if (_current < 0 || _flows[static_cast<std::size_t>(_current)]._type != type) {
        _current = -1;
        for (std::size_t i = 0; i < _flows.size(); ++i) {
            if (_flows[i]._type == type) {
                _current = static_cast<int>(i);
                break;
            }
        }
    }
    _flowTimer += Engine::Time::DeltaTime();
    if (_flowTimer >= _updatePeriod) {
        // Subtracting keeps the remainder: a timer of 0.04 with a period of 1/30 carries about
        // 0.007 into the next burst, where a reset to 0 would lose it.
        _flowTimer -= _updatePeriod;
        if (const FlowSetup* current = Current(); current && current->_flow) {
            current->_flow->Play();
        }
    }
}

const FlowSetup* LiquidZoneFlow::Current() const {
    return _current < 0 ? nullptr : &_flows[static_cast<std::size_t>(_current)];
}

RUNTIME_RECORD_CONVERSIONS(FlowSetup)
RUNTIME_RECORD_CONVERSIONS(LiquidZoneFlow)

void RegisterLiquidZoneFlowComponentTypes() {
    Engine::ComponentTypes::Register<Engine::ParticleSystem>();
    Engine::ComponentTypes::Register<LiquidZoneFlow>();
}

}  // namespace Game
