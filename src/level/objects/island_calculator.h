#pragma once

// Authoring aid: collects the island's parts with their positions and moves them from the grid
// step the layout was made for to another one. Marker components name the parts and the tools.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IslandPart : public Engine::Behaviour {};

RUNTIME_TYPE_NAME(IslandPart, "Game.IslandPart")

class LocationTool : public Engine::Behaviour {};

RUNTIME_TYPE_NAME(LocationTool, "Game.LocationTool")

class IslandCalculator : public Engine::Behaviour {
public:
    struct IslandPartContainer {
        Engine::Ref<IslandPart> part;
        Engine::Vector3 initialPosition;
    };

    // Every part below the calculator, in hierarchy order, with its current world position.
    void CollectIslandParts();

    // Each collected part to its initial position over the source step times the target step.
    void MoveIslandParts();

    void SetSteps(float sourceStep, float targetStep) {
        _sourceStep = sourceStep;
        _targeteStep = targetStep;
    }

    template <class Self = IslandCalculator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sourceStep", &Self::_sourceStep),
                          Field("_targeteStep", &Self::_targeteStep)};
    }

private:
    std::vector<IslandPartContainer> _islandParts;
    float _sourceStep = 4;
    float _targeteStep = 6;
};

RUNTIME_TYPE_NAME(IslandCalculator, "Game.IslandCalculator")

// The conversions of IslandCalculator's fields compile once, in island_calculator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandCalculator);

}  // namespace Game
