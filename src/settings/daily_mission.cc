/*
 * Compares two missions by content and lists the member names of the two mission enums. The
 * comparison goes from cheap checks to a sorted comparison of the resource lists.
 */
#include "settings/daily_mission.h"

#include <algorithm>

namespace Game {

// The id, the parameter, the skip-filters flag and the mine block type take no part, so missions
// that differ only in those count as the same.
bool DailyMission::IsTheSameAs(const DailyMission& other) const {
    if (_type != other._type || _allAtOnce != other._allAtOnce
        || _hideResourceIcons != other._hideResourceIcons
        || _unlockProgressionMission != other._unlockProgressionMission || _enemy != other._enemy
        || _resources.size() != other._resources.size()) {
        return false;
    }
    // Sorting works on copies because both missions are const and their own resource order must
    // stay. Repeats count: a list with Wood twice and Money once differs from one with Wood once
    // and Money twice, though the sizes match.
    std::vector<ResourceType> own = _resources;
    std::vector<ResourceType> theirs = other._resources;
    std::ranges::sort(own);
    std::ranges::sort(theirs);
    return own == theirs;
}

// An enumerator added in the header needs its entry in these lists as well.
RUNTIME_ENUM_MEMBERS(DailyMission::MissionGroup, CollectResources, SellResources, Upgrade,
                     Currencies, Misc, Challenges)

RUNTIME_ENUM_MEMBERS(
    DailyMission::MissionType, (CollectResourcesT1, Runtime::kEnumObsolete),
    (CollectResourcesT2, Runtime::kEnumObsolete), (CollectResourcesT3, Runtime::kEnumObsolete),
    (CollectResourcesT4, Runtime::kEnumObsolete), (SellResourcesT1, Runtime::kEnumObsolete),
    (SellResourcesT2, Runtime::kEnumObsolete), (SellResourcesT3, Runtime::kEnumObsolete),
    (SellResourcesT4, Runtime::kEnumObsolete), (UpgradeSickle, Runtime::kEnumObsolete),
    UpgradeFactory, (UpgradeBackpack, Runtime::kEnumObsolete), BuyFarmAnimals, SpendResources,
    BuyAdCart, CollectCoins, (CollectShells, Runtime::kEnumObsolete), ExchangeShells, DigHole,
    UseFastTravel, TravelToIsland, UseMountAnimal, (UpgradeAxe, Runtime::kEnumObsolete),
    (UpgradePickaxe, Runtime::kEnumObsolete), (UpgradeFishingRod, Runtime::kEnumObsolete),
    (UpgradeSwimmingMask, Runtime::kEnumObsolete), (UpgradeStorage, Runtime::kEnumObsolete),
    CollectResources, SellResources, UpgradeTool, CompleteMissions, CompleteQuests,
    CompletePortRequests, ReceivePatrolRewards, KillBosses, BrakeLootCrates, OpenCaveChests,
    CollectGoldenEmitters, WaterCrops, UseFastTravelMapTeleport, PlayEventLottery, KillEnemy,
    MineDestroyBlocks, MineDigDepth, MineOpenChests, MinePassLevel, ConsumeResources)

}  // namespace Game
