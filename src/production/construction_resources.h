#pragma once

// The construction pieces that pipe and conveyor resources build: a painted pipe resource builds
// the pipe pieces in its colour, a painted conveyor resource the conveyor pieces. The unpainted
// ones build pieces of no colour, so they count as none here.

#include <optional>
#include <span>

#include "resources/resource_type.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

struct ConstructionPieces {
    std::span<const ConstructionType> types;
    ConstructionColor color = ConstructionColor::None;
};

// The pieces and colour of a painted pipe or conveyor resource; none for any other resource.
[[nodiscard]] std::optional<ConstructionPieces> ResourceTypeToConstruction(ResourceType type);

}  // namespace Game
