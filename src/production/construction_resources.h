#pragma once

// The construction pieces that pipe and conveyor resources build: a painted pipe resource builds
// the pipe pieces in its colour, a painted conveyor resource the conveyor pieces. The unpainted
// ones build pieces of no colour, so they count as none here.

#include <optional>
#include <span>

#include "platform/engine/ref.h"
#include "resources/resource_type.h"
#include "settings/asset_reference.h"
#include "settings/world_mechanics_settings.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Game {

struct ConstructionPieces {
    std::span<const ConstructionType> types;
    ConstructionColor color = ConstructionColor::None;
};

// The pieces and colour of a painted pipe or conveyor resource; none for any other resource.
[[nodiscard]] std::optional<ConstructionPieces> ResourceTypeToConstruction(ResourceType type);

// A colour set's material: the asset it was given, else the built-in material of its name.
[[nodiscard]] Engine::Ref<Engine::Material>
ColorSetMaterial(const AssetReference<Engine::Material>& reference);

}  // namespace Game
