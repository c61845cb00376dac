/*
 * Lists the members of the equipment and store enums for the runtime's enum support, one list for
 * each enum that the header marks as having its members elsewhere. The lists carry names only; the
 * numbers stay in the header, where None is -1 for item types and stats.
 */
#include "resources/equipment_types.h"

namespace Game {

// A member added to the enum in the header has to be added to its list here as well, since the two
// are written out separately. The StatType list also holds None and Count, which are not stats, so
// code that goes through the listed members has to allow for them.
RUNTIME_ENUM_MEMBERS(ItemRarity, Common, Uncommon, Rare, Epic, EpicPlus, Legendary, LegendaryPlus,
                     Mythic)

RUNTIME_ENUM_MEMBERS(EquipmentItemType, None, Helmet, Armor, Shield, Weapon, Cape, Artifact, Bag,
                     Pet)

RUNTIME_ENUM_MEMBERS(StatType, None, HealthBonus, AttackCriticalChance, HealthRestoreBonus,
                     ToolBonus, PlayerStorageBonus, WorkerBonus, FarmerBonus, FisherBonus,
                     DropChance, TurrelAttackBonus, StoneMineBonus, IronMineBonus, SawmillBonus,
                     FishingMineBonus, FruitBonus, PlayerBagBonus, ArtifactDropChance,
                     DiamondDropChance, AttackPowerBonus, VegetableBonus, FishingHutBonus, PetBonus,
                     BagBonus, DodgeChance, ReviveChance, AbilityChargeBonus, VampirismChance,
                     AbilityAttackPowerBonus, AbilityAttackTimeBonus,
                     AbilityAttackLightningCountBonus, AbilityDebufTimeBonus,
                     AbilityAttackDeathTurnCountBonus, StoneBonus, IronBonus, LotusBonus,
                     GrainBonus, WoodBonus, CactusBonus, WinterTreeBonus, BambooTreeBonus, EggBonus,
                     WoolBonus, CornBonus, FishingRodBonus, SwimmingToolBonus, WaterWellBonus,
                     EnergyFactoryBonus, MilkFactoryBonus, SwordAttackBonus, AxeAttackBonus,
                     ArrowAttackBonus, RareItemDropChanceBonus, KtulhuCoinDropChance, WoolGrowBonus,
                     TradePortDeliveryTimeBonus, CaneBonus, CoffeeBonus, WoodPinkBonus, ClayBonus,
                     RosesBonus, GrapesBonus, CottonBonus, OakWoodBonus, TinOreBonus,
                     AnchovyHutBonus, CoalOreStorageBonus, JadeOreBonus, RiceBonus, AshWoodBonus,
                     LinnenBonus, LinnenGrowBonus, MythrilBonus, Count)

RUNTIME_ENUM_MEMBERS(TimePeriod, Unlimited, Day, Week, Month)

}  // namespace Game
