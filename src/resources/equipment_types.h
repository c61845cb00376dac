/*
 * Gives each enum a fixed 32-bit number per member, written out so that moving a line does not
 * change a stored value; giving a member another number would change what existing data means.
 * Each enum is followed by its runtime type name and a note that its member list is defined
 * elsewhere, in the matching source file.
 */
#pragma once

// The kinds, rarities and stats of the hero's equipment, stored as numbers.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

// The highest rarity an item can be reforged to is Legendary.
enum class ItemRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    EpicPlus = 4,
    Legendary = 5,
    // This and Mythic rank above Legendary, so the last member is not the limit for reforging.
    LegendaryPlus = 6,
    Mythic = 7,
};
RUNTIME_TYPE_NAME(ItemRarity, "Game.ItemRarity");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ItemRarity);

// The kinds run from 0 to 7 without gaps, and None is -1. A zero-initialised value is therefore
// Helmet, not None.
enum class EquipmentItemType : std::int32_t {
    None = -1,
    Helmet = 0,
    Armor = 1,
    Shield = 2,
    Weapon = 3,
    Cape = 4,
    Artifact = 5,
    Bag = 6,
    Pet = 7,
};
RUNTIME_TYPE_NAME(EquipmentItemType, "Game.EquipmentItemType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(EquipmentItemType);

// The stats that equipment, monuments and boost products raise.
enum class StatType : std::int32_t {
    // Outside the range of real stats, so it has to be ruled out before a stat is used as an
    // index; zero is already HealthBonus.
    None = -1,
    HealthBonus = 0,
    AttackCriticalChance = 1,
    HealthRestoreBonus = 2,
    ToolBonus = 3,
    PlayerStorageBonus = 4,
    WorkerBonus = 5,
    FarmerBonus = 6,
    FisherBonus = 7,
    DropChance = 8,
    TurrelAttackBonus = 9,
    StoneMineBonus = 10,
    IronMineBonus = 11,
    SawmillBonus = 12,
    FishingMineBonus = 13,
    FruitBonus = 14,
    PlayerBagBonus = 15,
    ArtifactDropChance = 16,
    DiamondDropChance = 17,
    AttackPowerBonus = 18,
    VegetableBonus = 19,
    FishingHutBonus = 20,
    PetBonus = 21,
    BagBonus = 22,
    DodgeChance = 23,
    ReviveChance = 24,
    AbilityChargeBonus = 25,
    VampirismChance = 26,
    AbilityAttackPowerBonus = 27,
    AbilityAttackTimeBonus = 28,
    AbilityAttackLightningCountBonus = 29,
    AbilityDebufTimeBonus = 30,
    AbilityAttackDeathTurnCountBonus = 31,
    StoneBonus = 32,
    IronBonus = 33,
    LotusBonus = 34,
    GrainBonus = 35,
    WoodBonus = 36,
    CactusBonus = 37,
    WinterTreeBonus = 38,
    BambooTreeBonus = 39,
    EggBonus = 40,
    WoolBonus = 41,
    CornBonus = 42,
    FishingRodBonus = 43,
    SwimmingToolBonus = 44,
    WaterWellBonus = 45,
    EnergyFactoryBonus = 46,
    MilkFactoryBonus = 47,
    SwordAttackBonus = 48,
    AxeAttackBonus = 49,
    ArrowAttackBonus = 50,
    RareItemDropChanceBonus = 51,
    KtulhuCoinDropChance = 52,
    WoolGrowBonus = 53,
    TradePortDeliveryTimeBonus = 54,
    CaneBonus = 55,
    CoffeeBonus = 56,
    WoodPinkBonus = 57,
    ClayBonus = 58,
    RosesBonus = 59,
    GrapesBonus = 60,
    CottonBonus = 61,
    OakWoodBonus = 62,
    TinOreBonus = 63,
    AnchovyHutBonus = 64,
    CoalOreStorageBonus = 65,
    JadeOreBonus = 66,
    RiceBonus = 67,
    AshWoodBonus = 68,
    LinnenBonus = 69,
    LinnenGrowBonus = 70,
    MythrilBonus = 71,
    // One more than the last stat, so an array of this size has a place for each stat from 0 to
    // 71. The number is written by hand: a new stat would take 72 and Count would become 73.
    Count = 72,
};
RUNTIME_TYPE_NAME(StatType, "Game.StatType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StatType);

// The sale period of a time-limited store product.
enum class TimePeriod : std::int32_t {
    // Being zero, this is what a value-initialised period means.
    Unlimited = 0,
    Day = 1,
    Week = 2,
    Month = 3,
};
RUNTIME_TYPE_NAME(TimePeriod, "Game.TimePeriod");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TimePeriod);

}  // namespace Game
