#pragma once

// The kinds of store bundle, named by the store and by the sellers and screens that offer one.

#include <cstdint>

#include "platform/runtime/enum_traits.h"

namespace Game {

enum class IAPStoreBundleType : std::int32_t {
    None = -1,
    StarterPack = 0,
    FactoryPack = 1,
    WinterPack = 2,
    DesertPack = 3,
    SwampPack = 4,
    StonePack = 5,
    SakuraPack = 6,
    StarterPackNew = 7,
    MiddleEarthPack = 8,
    StoneIslandPack = 9,
    FoodPack = 10,
    TreesPack = 11,
    FarmerPack = 12,
    MinerPack = 13,
    BreederPack = 14,
    GemsPack = 15,
    BreederPackSale = 16,
    MinerPackSale = 17,
    GemsPack2 = 18,
    GemsPack3 = 19,
    RaidStarterPack = 20,
    GlifsPack = 21,
    DamageCrafterPack = 22,
    HealthCrafterPack = 23,
    PinkOutfitPack = 24,
    PunkOutfitPack = 25,
    MinigameResourcePack = 26,
    FastTravelResourcePack = 27,
    SkipTimeResourcePack = 28,
    SkipTimeResourceSuperPack = 29,
    Count = 30,
};
RUNTIME_TYPE_NAME(IAPStoreBundleType, "Game.IAPStoreBundleType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(IAPStoreBundleType);

}  // namespace Game
