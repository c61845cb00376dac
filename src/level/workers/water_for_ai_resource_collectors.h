#pragma once

// Water that workers wade through: a worker inside swims (its fisher state shows the swim effect
// and plays the swimming animation) and walks again when it leaves.

#include "level/workers/ai_resource_collector.h"
#include "platform/runtime/type_info.h"
#include "world/behaviour_trigger.h"

namespace Game {

class WaterForAIResourceCollectors final : public BehaviourTrigger<AIResourceCollector> {
protected:
    void OnBeginInteraction(AIResourceCollector& worker) override { worker.SetFisherState(true); }

    void OnEndInteraction(AIResourceCollector& worker) override { worker.SetFisherState(false); }
};

RUNTIME_TYPE_NAME(WaterForAIResourceCollectors, "Game.WaterForAIResourceCollectors");

}  // namespace Game
