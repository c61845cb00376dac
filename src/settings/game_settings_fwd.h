/*
 * Lets other headers name the settings classes, their records and their enumerations without
 * compiling the definitions. Classes and class templates stay incomplete here, while the
 * enumerations have a fixed underlying type and can already be used by value. The names sit in
 * three namespaces, and a declaration counts only in the namespace of its definition, so
 * Game::SettingsRecords has a block of its own. The aliases at the end give short names to
 * template specialisations and depend on declarations further up.
 */
#pragma once

// The game settings' class and the records of its sections by declaration. A header that names a
// section or one of its records (SettingsRecords::XPSettings, SettingsRecords::ResourceSpawnAmount,
// ...) includes this or the section's own header; only a file that reads the loaded settings or
// walks the whole asset includes game_settings.h, where GameSettings names each of them again
// (GameSettings::XPSettings is SettingsRecords::XPSettings).

#include <cstdint>

namespace Sunmeadow {
// Declared in its own namespace, because the same line inside Game would compile and introduce a
// second, unrelated Game::NoAdsSettings that never gets a definition. Game::NoAdsScreenSettings
// below is a different class.
class NoAdsSettings;
}  // namespace Sunmeadow

namespace Game {

// An incomplete class can be the target of a pointer or reference, or a parameter or return type
// in a function declaration. A by-value member, a base class, sizeof or a member call needs the
// definition, so the source file that does one of these includes the defining header itself.
class GameSettings;
class AchievementSettings;
class BigMonumentRewardSettings;
class BuildingsViewSettings;
class ClansSettings;
class CloudSaveSettings;
class ConvertableResourcesSettings;
class DailyMissionsLibrary;
class DailyMissionsViewSettings;
class EnemySettings;
class FacadeStoreSettings;
class FarmPassSettings;
class FarmPassSet;
class MissionWeight;
class RewardSettings;
class FreePaidOfferSettings;
class GameEventsAssets;
class GameEventsSettings;
class IAPSettings;
class IntroSettings;
class LeaderboardsSettings;
class LocalizationSettings;
class MailSettings;
class MedalsSettings;
class MinePassSettings;
class MonumentSettings;
class NakamaSettings;
class NoAdsScreenSettings;
class OfferWallsSettings;
class PayerPredictionSettings;
class PlayerAnimalFormSettings;
class PlayerCharacterSettings;
class ProductsSettings;
class RegattaSettings;
class RemoteOffersSettings;
class ResourceExchangerSettings;
class ResourceFactoryAndMineSettings;
class ResourceOfferSettings;
class RewardChestsSettings;
class SettlementSettings;
class ShopSettings;
class SpecialBossZoneSettings;
class TapjoySettings;
class UnlimitedUnlocableSettings;
class UpgradeSettings;
class UserSegregationSettings;
class WardrobeSettings;
class IAPStoreSettings;
// The header named at the end of a line is the one to include once the complete type is needed.
// The file name cannot always be derived from the class: ShellsExchangeRate comes from
// shop_settings.h, not from a header of its own.
class ResourceExchangeRate;                           // shop_settings.h
class GemsExchangeRate;                               // shop_settings.h
class ShellsExchangeRate;                             // shop_settings.h
class ResourcePackOfferConfig;                        // offer_settings.h
class IapOfferConfig;                                 // iap_settings.h
class IAPStoreLimitedBundleTime;                      // iap_settings.h
class IAPStarterPackSettings;                         // iap_store_settings.h
// Unlike the classes above, an enumeration with a fixed underlying type is complete from its
// declaration on: a header can store an IAPStoreBundleType, pass it by value or cast it to
// std::int32_t. The enumerators are unknown at this point, so code that names one still needs the
// defining header.
enum class IAPStoreBundleType : std::int32_t;         // iap_store_bundle_type.h
enum class ResourceSpecialOfferColor : std::int32_t;  // iap_settings.h
enum class OfferResourceType : std::int32_t;          // offer_settings.h
enum class HomeRoomType : std::int32_t;               // home_settings.h
enum class HomeScreenType : std::int32_t;             // home_settings.h
class PlayerCharacterDescriptor;
class LevelBoostSet;
// The definition has to repeat std::int32_t and the enum class form. Where both declarations are
// seen, another underlying type or a plain enum does not compile, so the width of an enumeration
// can only change here and in its definition together.
enum class BattleAreaType : std::int32_t;
// The settings files write values of this type by name, not by number. An unknown name fails the
// load and the message quotes the type: "Wod" is reported as not a member of Game.ResourceType, a
// text the loader's test compares.
enum class ResourceType : std::int32_t;
enum class IconType : std::int32_t;
enum class CharacterPetType : std::int32_t;
enum class GameSessionActionType : std::int32_t;
enum class AINPCType : std::int32_t;
enum class CharacterPetVipBehavior : std::int32_t;
enum class VipStoreScreenType : std::int32_t;
enum class ItemRarity : std::int32_t;
enum class EquipmentItemType : std::int32_t;
enum class StatType : std::int32_t;
enum class WeaponType : std::int32_t;
enum class DamageType : std::int32_t;
class EquipmentItem;
enum class MonumentType : std::int32_t;
class MonumentDescriptor;
class FossilRecycleReward;
class ProductMonumentVisual;
enum class IslandMapType : std::int32_t;
enum class QuestOwnerType : std::int32_t;
// Has to stay above the AnimalDescriptor alias at the end, which uses it as a template argument: a
// name must be declared before an alias can refer to it.
enum class AIAnimalType : std::int32_t;
enum class FishResourceType : std::int32_t;
enum class AIEnemyType : std::int32_t;
enum class AIEnemyClass : std::int32_t;
enum class AbilityAttackType : std::int32_t;
enum class CaveChunkType : std::int32_t;
enum class EnemyLevelMode : std::int32_t;
class EnemyDescriptor;
enum class UpgradeType : std::int32_t;
class MinePassConfig;
enum class AIResourceCollectorType : std::int32_t;
enum class HavenloftSettingsDataType : std::int32_t;
enum class HavenloftColorType : std::int32_t;
enum class HavenloftEmblemType : std::int32_t;
enum class HavenloftPatternType : std::int32_t;
enum class HavenloftBorderType : std::int32_t;
enum class HavenloftBackgroundType : std::int32_t;
// Belongs to Game, while its three aliases are in SettingsRecords and find it through the
// enclosing namespace. Each alias passes a different enumeration, so HavenloftPattern,
// HavenloftBorder and HavenloftBackground are separate types that do not convert to one another by
// being the same template. Naming a specialisation does not instantiate it, so the aliases work
// without the template's body.
template <class PartType>
class HavenloftPartDescriptor;
class ClanFlagFoundation;
class ResourceSet;
class ResourcePrice;

namespace SettingsRecords {

// game_settings_list.h defines this template from namespace Game under the qualified name
// SettingsRecords::GameSettingsList. A qualified definition is accepted only when the name has
// already been declared in that namespace, so removing these lines breaks that header, not just
// the code that uses the list by name.
template <class T>
class GameSettingsList;
template <class T>
class TypedCountContainer;
// AnimalDescriptor at the end is an alias for this template with AIAnimalType, not a class. A
// header that writes "class AnimalDescriptor;" in SettingsRecords therefore conflicts with the
// alias and does not compile; it has to include this one instead.
template <class AnimalType>
class BaseAnimalDescriptor;
class ProductPrice;
class VipSettings;
class VipChestSettings;
class LevelSettings;
class MissionSettings;
class QuestSettings;
class TradePortSettings;
class CapacityUpgradeDescriptor;
class FactoryEventPremiumBoostDescriptor;
class ResourceHintSettings;
class ResourceSettings;
class ResourceViewSettings;
// Code in Game has to qualify the name as SettingsRecords::XPSettings. Declaring "class
// XPSettings;" directly in Game would compile but create another type, and the mistake would show
// only later, as an incomplete type or a failed conversion. Being at namespace scope is also what
// makes this line possible: a class nested in GameSettings could not be declared without the
// definition of GameSettings.
class XPSettings;
class InventorySettings;
class BackpackSettings;
class OfferSettings;
class OfferTraderVisulSettings;
class PetSettings;
class ResourceCollectorSettings;
class ResourceEmitterParameters;
class ZoneSetting;
class ArenaSettings;
class ArenaEmemySet;
class ArenaReward;
class ArenaRewardSetup;
class LootData;
class OddsLootData;
class LootSetup;
class ArenaLevel;
class ArenaRoomSet;
// Declared with struct where the neighbours use class. The language accepts either keyword for the
// same type, but some compilers warn about a mismatch and the Microsoft ABI encodes the keyword in
// symbol names, so it should agree with the definition to avoid link errors there.
struct ChunkDifficulty;
struct SphereChanceData;
class SkipTimePriceConfig;
class ArenaSkipTimeSettings;
class HealingSettings;
class AnimalSettings;
class HavenloftSettings;
class WildIslandSettings;
class HomeSettings;
class LevelDailySet;
class FarmSettings;
class BattlePassSettings;
class FastTravelSettings;
class SocialSettings;
class AfkPatrolSettings;
class MineMiniGameSettings;
class MineMiniGameViewSettings;
class LotterySettings;
class GameSessionSettings;
class ContentDownloadSettings;
class SkipTimeSettings;
class UnderwaterSettings;
class ConstructionSettings;
class LiquidSettings;
class GameResourceSellerSettings;
class DismantlableResourceSettings;
class LevelDailyMissionSet;
class HomeUpgradeConverter;
class MissionsList;
class MissionTargetOverride;
class MissionProperty;
class MissionNPCTalk;
class HintArrowLifeTimeOverride;
class ResourceMissionKey;
class ProductDescriptor;
class ProductTextDescriptor;
class ProductContentDescriptor;
class BlueprintContentDescriptor;
class BlieprintEconomyDescriptor;
class ProductEconomyDescriptor;
class ProductEconomyDescriptorProgress;
class EndlessProductEconomyDescriptor;
class MultyStageProductEconomyDescriptor;
class IslandUpgradeTypesList;
class ResourceSettingDescriptor;
class ResourceIcon;
class ResourceDescription;
class ResourceStackIcon;
class BlueprintIcon;
class ResourceAvailabilityCondition;
class InventoryResourceFinderSettings;
class ResourceSeller;
class SellerReward;
class PetContentDescriptor;
class PetDescriptor;
class PetOverride;
class PetLockInfo;
class BackpackDescriptor;
class BagLevelExtendedCapacity;
class LotteryReward;
class LotteryRewardRaritySet;
class LotteryDistanceRewards;
class LotteryRewardPreset;
class PremiumPassEntry;
class PremiumPassEntryCell;
class BattlePassSet;
class PassScreenData;
class FarmPassScreenData;
class CellHealthContainer;
class CellResourceGroupEntry;
class CellResourceGroup;
class CellResourceGroupPlacementEntry;
class CellResourceGroupPlacementSettings;
class MineField;
class SpecialContentChest;
class MineMiniGameToolExchangeContainer;
class MineMiniGameDistanceReward;
class MineMiniGameCameraShakeSettings;
class GameEventResourceGroupSettings;
class MineMiniGameSettingsData;
class SpecialContentChestColorColorScheme;
class MineMiniGameSpecialContentViewSettings;
class GameSessionActionData;
class ContentDownloadTrigger;
class BathyscapheSettings;
class BathyscapheResourceConverterSettings;
class BathyscapheSharkAttackSettings;
class ConstructionColorSet;
class ConstructionColorSetCollection;
class ConstructionMeshSet;
class VipChestDescriptor;
class Boost;
class RarityBoost;
class BoostTypeDescriptor;
class BaseInventoryItemDescriptor;
class InventoryItemEconomyDescriptor;
class LevelUpPrice;
class AscensionPrice;
class WeaponAscensionPrices;
class EquipmentAscensionPrices;
class TimeLimitedResourceStoreData;
class LevelCanvasSettings;
class IslandMapCavesContainer;
class IslandMapContainer;
class IslandMapPriceContainer;
class QuestReward;
class QuestMissionDescriptor;
class QuestSequenceDescriptor;
class QuestSequenceContentDescriptor;
class NPCQuestDescriptor;
class HavenloftColor;
class HavenloftEmblem;
class CustomFlagData;
class SpecialMineUpgradeSettings;
class TradePortShipDescriptor;
class TradePortShipContentDescriptor;
class TradePortShipUpgradeSettings;
class TradePortRewardItem;
class TradePortVolumeResourceGroup;
class TradePortOrderDescriptor;
class TradePortSkipTimePreset;
class ResourceMineSettings;
class SpecialMineSettings;
class SpecialMineSettingsPreset;
class SpecialMineSettingsMigration;
class SpecialMineContent;
class ResourceMineDescriptor;
class MineTimeSkipPreset;
class MinesTimeSkipSettings;
class DedicatedFactoryDescriptor;
class ResourceMineGradeSettings;
class AfkPatrolProgressionDescriptor;
class AfkPatrolResourceRewardDescriptor;
class AfkPatrolRandomResourceRewardDescriptor;
class AfkPatrolRandomEquipmentRewardDescriptor;
class AfkPatrolRareRewardGroupDescriptor;
class AfkPatrolRewards;
// Another struct among classes; the keyword follows the same rule as for ChunkDifficulty.
struct PatrolRandomReward;
class ResourceDropChance;
class ResourceSpawnChance;
// A std::vector<ResourceSpawnAmount> may be named while the element is incomplete, but the element
// must be complete before a member of that vector is used, its constructor and destructor
// included. The same holds for GameSettingsList<ResourceSpawnAmount>, which keeps its elements in
// such a vector.
class ResourceSpawnAmount;
class ResourceChestSpawnPreset;
class CommonResourceEmitterSettings;
class ResourceEmitterSettings;
class SpecialResourceEmitterSettings;
class LiquidEmitterSettings;
class ResourceEmitterToolHintSettings;
class FishResourceSet;
class FishResourceDescriptor;
class FloatResourceSet;
class FarmDescriptor;
class AIResourceCollectorSettings;
class MineResourceSettings;
class StaticResourceCollectorContainer;
class OfferDropChance;
class BundleOfferConfig;
class MissionDailyDataSet;
class ResourceSpecialOfferVisualConfig;
class StoreIAPResourceVisualConfig;
class ChestResourceSet;
class OfferTraderVisulPreset;
class SkipTimeResourceDescriptor;
class SkipTimeTutorialSettings;
class SkipTimeGroup;
class SkipTimePrice;
class BaseHomePartDescriptor;
class HomePartContentDescriptor;
class HomePartEconomyDescriptor;
class HomeRoomDescriptor;
class HomeShopPlaceDescriptor;
class HomePartLevelDropDescriptor;
class HomeUpgradeVisualContainer;

using AnimalDescriptor = BaseAnimalDescriptor<AIAnimalType>;
using HavenloftPattern = HavenloftPartDescriptor<HavenloftPatternType>;
using HavenloftBorder = HavenloftPartDescriptor<HavenloftBorderType>;
using HavenloftBackground = HavenloftPartDescriptor<HavenloftBackgroundType>;

}  // namespace SettingsRecords

}  // namespace Game
