/*
 * Maps painted pipe and conveyor resources to the pieces they build, and finds the material of a
 * colour set. The mapping pairs one of two fixed piece lists with a colour; the material lookup
 * stands apart from it.
 */
#include "production/construction_resources.h"

#include <array>

#include "platform/engine/material.h"
#include "platform/engine/resources.h"

namespace Game {

namespace {

// ConstructionPieces holds only a span over these arrays, so they must outlive every result; at
// namespace scope they last for the whole program.
constexpr std::array kPipeSet{ConstructionType::IPipe, ConstructionType::LPipe};
constexpr std::array kConveyorSet{ConstructionType::ConveyorForward,
                                  ConstructionType::ConveyorRight, ConstructionType::ConveyorLeft,
                                  ConstructionType::ConveyorUp, ConstructionType::ConveyorDown};

}  // namespace

// PipeBlue, for example, gives IPipe and LPipe in Blue, while ConveyorBlue gives the five conveyor
// pieces in the same colour.
std::optional<ConstructionPieces> ResourceTypeToConstruction(ResourceType type) {
    using C = ConstructionColor;
    switch (type) {
    case ResourceType::PipeGreen:
        return ConstructionPieces{kPipeSet, C::Green};
    case ResourceType::PipeBlue:
        return ConstructionPieces{kPipeSet, C::Blue};
    case ResourceType::PipeRed:
        return ConstructionPieces{kPipeSet, C::Red};
    case ResourceType::PipeYellow:
        return ConstructionPieces{kPipeSet, C::Yellow};
    case ResourceType::ConveyorGreen:
        return ConstructionPieces{kConveyorSet, C::Green};
    case ResourceType::ConveyorBlue:
        return ConstructionPieces{kConveyorSet, C::Blue};
    case ResourceType::ConveyorRed:
        return ConstructionPieces{kConveyorSet, C::Red};
    case ResourceType::ConveyorYellow:
        return ConstructionPieces{kConveyorSet, C::Yellow};
    default:
        return std::nullopt;
    }
}

// An assigned asset wins over the name. With neither, the result is an empty reference and nothing
// is loaded, so callers must be ready for one.
Engine::Ref<Engine::Material> ColorSetMaterial(const AssetReference<Engine::Material>& reference) {
    if (reference.Asset()) {
        return Engine::Ref<Engine::Material>(reference.Asset());
    }
    return reference.Name().empty() ? Engine::Ref<Engine::Material>()
                                    : Engine::Resources::Load<Engine::Material>(reference.Name());
}

}  // namespace Game
