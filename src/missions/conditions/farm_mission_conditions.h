#pragma once

// Missions over the island's growing plots and processing farms, which sit in areas above the
// missions: the island game answers for them through MissionServices, so these kinds watch what
// its watch reports and point where its queries answer.

#include <tuple>

#include "missions/story/mission_condition.h"
#include "missions/story/mission_services.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"

namespace Game {

// Trees of one resource grown: +1 for every plot of that tree that becomes ready after planting.
// With no enabled plot of the tree still waiting for its seed there is nothing to plant, and the
// mission completes as it starts.
class GrowTreeEmitterMissionCondition final : public MissionCondition {
public:
    // The nearest plot of the tree still waiting for its seed, measured from the player; else
    // the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    ResourceType TrackedEmitterResourceType = ResourceType::None;

    template <class Self = GrowTreeEmitterMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("TrackedEmitterResourceType",
                                                        &Self::TrackedEmitterResourceType)});
    }

protected:
    void OnPreInitialize() override;
    void OnInitialize() override;

    void OnDeInitialize() override { _watch.reset(); }

private:
    MissionServices::WorldWatch _watch;
};

RUNTIME_TYPE_NAME(GrowTreeEmitterMissionCondition, "Game.GrowTreeEmitterMissionCondition")

// +1 per iteration started by a processing farm of `_type`; without such a farm it stays where it
// is.
class StartResourceProcessingFarmIterationMissionCondition final : public MissionCondition {
public:
    // The nearest active processing farm of the kind, else the default.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = StartResourceProcessingFarmIterationMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_type", &Self::_type)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _watch.reset(); }

private:
    AIAnimalType _type = AIAnimalType::Rabbit;
    MissionServices::WorldWatch _watch;
};

RUNTIME_TYPE_NAME(StartResourceProcessingFarmIterationMissionCondition,
                  "Game.StartResourceProcessingFarmIterationMissionCondition")

// The conversions of these components' fields compile once, in farm_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrowTreeEmitterMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StartResourceProcessingFarmIterationMissionCondition);

}  // namespace Game
