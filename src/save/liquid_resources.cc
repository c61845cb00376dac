/*
 * Holds the liquid resource types in one array that both LiquidTypes() and IsLiquid() read, so the
 * two can't disagree.
 */
#include "save/liquid_resources.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

constexpr std::array kLiquidTypes{ResourceType::Lava};

}  // namespace

std::span<const ResourceType> LiquidResources::LiquidTypes() {
    return kLiquidTypes;
}

bool LiquidResources::IsLiquid(ResourceType type) {
    return std::find(kLiquidTypes.begin(), kLiquidTypes.end(), type) != kLiquidTypes.end();
}

}  // namespace Game
