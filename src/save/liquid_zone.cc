/*
 * Answers for zones which resource types are liquid, from an array of its own, separate from the
 * one LiquidResources reads.
 */
#include "save/liquid_zone.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

constexpr std::array kLiquidTypes{ResourceType::Lava};

}  // namespace

std::span<const ResourceType> LiquidZone::LiquidTypes() {
    return kLiquidTypes;
}

bool LiquidZone::IsLiquid(ResourceType type) {
    return std::find(kLiquidTypes.begin(), kLiquidTypes.end(), type) != kLiquidTypes.end();
}

}  // namespace Game
