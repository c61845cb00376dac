/*
 * Gathers the project-level scalars and the handles of the feature sections in one class, and
 * declares the read, edit and lookup calls that other code makes on them. Scalars are answered
 * inline, while the inline edit accessors pass through Section(), which turns an empty handle into
 * a named failure before it is dereferenced. Fields() lists the groups of stored members as a
 * tuple, and ForEachFieldGroup() unfolds that tuple to run one walk per group, so creating,
 * null-checking and visiting sections need no member list of their own here. Many types are only
 * declared at this point, so a file that calls a lookup also needs the header that defines the
 * record it returns.
 */
#pragma once

// The game's balance and configuration asset: project-level switches and thresholds, then one
// section per feature area (prices, products, upgrades, curves, rewards, missions, offers, ...).
//
// The asset is built into the application (the "GameSettings" resource, see
// game_settings_loader.h) and reached through Instance(). At start and whenever the publisher
// SDK reports a new remote configuration, parts of it are overwritten in memory (see
// game_settings_remote_config.h); nothing is ever written back to storage.
//
// Sections come in three kinds. An inline section is a record stored inside the asset; an
// external section is an asset of its own (a Loomwork::GameSettingsExternalSection, in a file
// named after its type) that arrives with the main asset; the one list section,
// _levelDailyMissionSet, wraps a list. A loaded asset holds every section: the loader and
// remote configuration refuse documents that set one to null, and reading a section that is
// null all the same fails with an invalid-operation error that names it.
//
// Every stored member declares whether it is authored in the asset and whether remote
// configuration may overwrite it (authored_field_flags.h); remote overrides address members by
// their declared names, leading underscore included.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "extensions/scene/operating_mode.h"
#include "extensions/scene/target_frame_rate_mode.h"
#include "host/framework/loom_game_settings.h"
#include "liveops/remote_config/platforms.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/sprite_reference_fwd.h"

namespace Engine {
// Used in this header only by reference, in the signature of ExternalSectionVisit, so a
// declaration is enough here. A visitor that looks into the asset needs the full type.
class Object;
// GetRoomSize() returns this by value. A declaration may name an incomplete return type, but the
// file that defines or calls the method must include the complete struct.
struct Vector3Int;
}  // namespace Engine

namespace Runtime {
// Both record references are returned by value from AsRecord(), and RecordRef is also passed by
// value to a section visitor. Including this header alone is therefore not enough to call
// AsRecord() or to write a visitor: the definitions must be included as well.
class ConstRecordRef;
class RecordRef;
}  // namespace Runtime

namespace Game {

// The class hands itself to its base as the template argument, which lets the base work with the
// concrete settings type. The unqualified Instance() that IsReady() calls is not declared in this
// class and is found through that base.
class GameSettings : public Loomwork::LoomGameSettings<GameSettings> {
public:
    // The sections and their records are declared in namespace SettingsRecords
    // (game_settings_fwd.h), so that a header can name them without this class; the names below are
    // the same types.
    //
    // Shared helpers of the sections (game_settings_list.h, typed_count_container.h).
    template <class T>
    using GameSettingsList = SettingsRecords::GameSettingsList<T>;
    template <class T>
    using TypedCountContainer = SettingsRecords::TypedCountContainer<T>;

    // Amounts and prices (resources/resource_price.h, product_price.h).
    using ResourcePrice = Game::ResourcePrice;
    using ProductPrice = SettingsRecords::ProductPrice;

    // Nested section types (game_settings_sections.h).
    using VipSettings = SettingsRecords::VipSettings;
    using VipChestSettings = SettingsRecords::VipChestSettings;
    using LevelSettings = SettingsRecords::LevelSettings;
    using MissionSettings = SettingsRecords::MissionSettings;
    using QuestSettings = SettingsRecords::QuestSettings;
    using TradePortSettings = SettingsRecords::TradePortSettings;
    // Factories and mines (resource_factory_and_mine_settings.h).
    using CapacityUpgradeDescriptor = SettingsRecords::CapacityUpgradeDescriptor;
    using FactoryEventPremiumBoostDescriptor = SettingsRecords::FactoryEventPremiumBoostDescriptor;
    using ResourceHintSettings = SettingsRecords::ResourceHintSettings;
    using ResourceSettings = SettingsRecords::ResourceSettings;
    using ResourceViewSettings = SettingsRecords::ResourceViewSettings;
    using XPSettings = SettingsRecords::XPSettings;
    using InventorySettings = SettingsRecords::InventorySettings;
    using BackpackSettings = SettingsRecords::BackpackSettings;
    using OfferSettings = SettingsRecords::OfferSettings;
    using OfferTraderVisulSettings = SettingsRecords::OfferTraderVisulSettings;
    using PetSettings = SettingsRecords::PetSettings;
    using ResourceCollectorSettings = SettingsRecords::ResourceCollectorSettings;
    using ResourceEmitterParameters = SettingsRecords::ResourceEmitterParameters;
    using ZoneSetting = SettingsRecords::ZoneSetting;
    using ArenaSettings = SettingsRecords::ArenaSettings;
    // Arena records (arena_settings.h; the enemy sets in cave_enemy_records.h).
    using ArenaEmemySet = SettingsRecords::ArenaEmemySet;
    using ArenaReward = SettingsRecords::ArenaReward;
    using ArenaRewardSetup = SettingsRecords::ArenaRewardSetup;
    using LootData = SettingsRecords::LootData;
    using OddsLootData = SettingsRecords::OddsLootData;
    using LootSetup = SettingsRecords::LootSetup;
    using ArenaLevel = SettingsRecords::ArenaLevel;
    using ArenaRoomSet = SettingsRecords::ArenaRoomSet;
    using ChunkDifficulty = SettingsRecords::ChunkDifficulty;
    using SphereChanceData = SettingsRecords::SphereChanceData;
    using SkipTimePriceConfig = SettingsRecords::SkipTimePriceConfig;
    using ArenaSkipTimeSettings = SettingsRecords::ArenaSkipTimeSettings;
    using HealingSettings = SettingsRecords::HealingSettings;
    using AnimalSettings = SettingsRecords::AnimalSettings;
    using HavenloftSettings = SettingsRecords::HavenloftSettings;
    using WildIslandSettings = SettingsRecords::WildIslandSettings;
    using HomeSettings = SettingsRecords::HomeSettings;
    using LevelDailySet = SettingsRecords::LevelDailySet;
    using FarmSettings = SettingsRecords::FarmSettings;
    using BattlePassSettings = SettingsRecords::BattlePassSettings;
    using FastTravelSettings = SettingsRecords::FastTravelSettings;
    using SocialSettings = SettingsRecords::SocialSettings;
    using AfkPatrolSettings = SettingsRecords::AfkPatrolSettings;
    using MineMiniGameSettings = SettingsRecords::MineMiniGameSettings;
    using MineMiniGameViewSettings = SettingsRecords::MineMiniGameViewSettings;
    using LotterySettings = SettingsRecords::LotterySettings;
    using GameSessionSettings = SettingsRecords::GameSessionSettings;
    using ContentDownloadSettings = SettingsRecords::ContentDownloadSettings;
    using SkipTimeSettings = SettingsRecords::SkipTimeSettings;
    using UnderwaterSettings = SettingsRecords::UnderwaterSettings;
    using ConstructionSettings = SettingsRecords::ConstructionSettings;
    using LiquidSettings = SettingsRecords::LiquidSettings;
    using GameResourceSellerSettings = SettingsRecords::GameResourceSellerSettings;
    using DismantlableResourceSettings = SettingsRecords::DismantlableResourceSettings;
    using LevelDailyMissionSet = SettingsRecords::LevelDailyMissionSet;

    // Records of the sections, declared with their section.
    using HomeUpgradeConverter = SettingsRecords::HomeUpgradeConverter;    // xp_settings.h
    using MissionsList = SettingsRecords::MissionsList;                    // mission_settings.h
    using MissionTargetOverride = SettingsRecords::MissionTargetOverride;  // mission_settings.h
    using MissionProperty = SettingsRecords::MissionProperty;              // mission_settings.h
    using MissionNPCTalk = SettingsRecords::MissionNPCTalk;                // mission_settings.h
    using HintArrowLifeTimeOverride =
        SettingsRecords::HintArrowLifeTimeOverride;                  // mission_settings.h
    using ResourceMissionKey = SettingsRecords::ResourceMissionKey;  // mission_settings.h
    using ProductDescriptor = SettingsRecords::ProductDescriptor;    // product_descriptors.h
    using ProductTextDescriptor = SettingsRecords::ProductTextDescriptor;
    using ProductContentDescriptor = SettingsRecords::ProductContentDescriptor;
    using BlueprintContentDescriptor = SettingsRecords::BlueprintContentDescriptor;
    using BlieprintEconomyDescriptor = SettingsRecords::BlieprintEconomyDescriptor;
    using ProductEconomyDescriptor = SettingsRecords::ProductEconomyDescriptor;
    using ProductEconomyDescriptorProgress = SettingsRecords::ProductEconomyDescriptorProgress;
    using EndlessProductEconomyDescriptor = SettingsRecords::EndlessProductEconomyDescriptor;
    using MultyStageProductEconomyDescriptor = SettingsRecords::MultyStageProductEconomyDescriptor;
    using IslandUpgradeTypesList = SettingsRecords::IslandUpgradeTypesList;  // upgrade_settings.h
    using ResourceSettingDescriptor =
        SettingsRecords::ResourceSettingDescriptor;                    // resource_settings.h
    using ResourceIcon = SettingsRecords::ResourceIcon;                // resource_view_settings.h
    using ResourceDescription = SettingsRecords::ResourceDescription;  // resource_view_settings.h
    using ResourceStackIcon = SettingsRecords::ResourceStackIcon;      // resource_view_settings.h
    using BlueprintIcon = SettingsRecords::BlueprintIcon;              // resource_view_settings.h
    using ResourceAvailabilityCondition =
        SettingsRecords::ResourceAvailabilityCondition;  // resource_view_settings.h
    using InventoryResourceFinderSettings =
        SettingsRecords::InventoryResourceFinderSettings;    // resource_view_settings.h
    using ResourceSeller = SettingsRecords::ResourceSeller;  // game_resource_seller_settings.h
    using SellerReward = SettingsRecords::SellerReward;      // game_resource_seller_settings.h
    using PetContentDescriptor = SettingsRecords::PetContentDescriptor;  // pet_settings.h
    using PetDescriptor = SettingsRecords::PetDescriptor;                // pet_settings.h
    using PetOverride = SettingsRecords::PetOverride;                    // pet_settings.h
    using PetLockInfo = SettingsRecords::PetLockInfo;                    // pet_settings.h
    using BackpackDescriptor = SettingsRecords::BackpackDescriptor;      // backpack_settings.h
    using BagLevelExtendedCapacity =
        SettingsRecords::BagLevelExtendedCapacity;                           // backpack_settings.h
    using LotteryReward = SettingsRecords::LotteryReward;                    // lottery_settings.h
    using LotteryRewardRaritySet = SettingsRecords::LotteryRewardRaritySet;  // lottery_settings.h
    using LotteryDistanceRewards = SettingsRecords::LotteryDistanceRewards;  // lottery_settings.h
    using LotteryRewardPreset = SettingsRecords::LotteryRewardPreset;        // lottery_settings.h
    using PremiumPassEntry = SettingsRecords::PremiumPassEntry;              // pass_settings.h
    using PremiumPassEntryCell = SettingsRecords::PremiumPassEntryCell;      // pass_settings.h
    using BattlePassSet = SettingsRecords::BattlePassSet;                    // pass_settings.h
    using PassScreenData = SettingsRecords::PassScreenData;                  // pass_settings.h
    using FarmPassScreenData = SettingsRecords::FarmPassScreenData;          // pass_settings.h
    using CellHealthContainer = SettingsRecords::CellHealthContainer;  // mine_mini_game_settings.h
    using CellResourceGroupEntry =
        SettingsRecords::CellResourceGroupEntry;                   // mine_mini_game_settings.h
    using CellResourceGroup = SettingsRecords::CellResourceGroup;  // mine_mini_game_settings.h
    using CellResourceGroupPlacementEntry =
        SettingsRecords::CellResourceGroupPlacementEntry;  // mine_mini_game_settings.h
    using CellResourceGroupPlacementSettings =
        SettingsRecords::CellResourceGroupPlacementSettings;           // mine_mini_game_settings.h
    using MineField = SettingsRecords::MineField;                      // mine_mini_game_settings.h
    using SpecialContentChest = SettingsRecords::SpecialContentChest;  // mine_mini_game_settings.h
    using MineMiniGameToolExchangeContainer =
        SettingsRecords::MineMiniGameToolExchangeContainer;  // mine_mini_game_settings.h
    using MineMiniGameDistanceReward =
        SettingsRecords::MineMiniGameDistanceReward;  // mine_mini_game_settings.h
    using MineMiniGameCameraShakeSettings =
        SettingsRecords::MineMiniGameCameraShakeSettings;  // mine_mini_game_settings.h
    using GameEventResourceGroupSettings =
        SettingsRecords::GameEventResourceGroupSettings;  // mine_mini_game_settings.h
    using MineMiniGameSettingsData =
        SettingsRecords::MineMiniGameSettingsData;  // mine_mini_game_settings.h
    using SpecialContentChestColorColorScheme =
        SettingsRecords::SpecialContentChestColorColorScheme;  // mine_mini_game_settings.h
    using MineMiniGameSpecialContentViewSettings =
        SettingsRecords::MineMiniGameSpecialContentViewSettings;  // mine_mini_game_settings.h
    using GameSessionActionData =
        SettingsRecords::GameSessionActionData;  // travel_and_social_settings.h
    using ContentDownloadTrigger =
        SettingsRecords::ContentDownloadTrigger;  // travel_and_social_settings.h
    using BathyscapheSettings = SettingsRecords::BathyscapheSettings;  // world_mechanics_settings.h
    using BathyscapheResourceConverterSettings =
        SettingsRecords::BathyscapheResourceConverterSettings;  // world_mechanics_settings.h
    using BathyscapheSharkAttackSettings =
        SettingsRecords::BathyscapheSharkAttackSettings;  // world_mechanics_settings.h
    using ConstructionColorSet =
        SettingsRecords::ConstructionColorSet;  // world_mechanics_settings.h
    using ConstructionColorSetCollection =
        SettingsRecords::ConstructionColorSetCollection;               // world_mechanics_settings.h
    using ConstructionMeshSet = SettingsRecords::ConstructionMeshSet;  // world_mechanics_settings.h
    using VipChestDescriptor = SettingsRecords::VipChestDescriptor;    // vip_chest_settings.h
    using Boost = SettingsRecords::Boost;                              // boost.h
    using RarityBoost = SettingsRecords::RarityBoost;                  // rarity_boost.h
    using BoostTypeDescriptor = SettingsRecords::BoostTypeDescriptor;  // inventory_settings.h
    using BaseInventoryItemDescriptor =
        SettingsRecords::BaseInventoryItemDescriptor;  // inventory_settings.h
    using InventoryItemEconomyDescriptor =
        SettingsRecords::InventoryItemEconomyDescriptor;                   // inventory_settings.h
    using LevelUpPrice = SettingsRecords::LevelUpPrice;                    // inventory_settings.h
    using AscensionPrice = SettingsRecords::AscensionPrice;                // inventory_settings.h
    using WeaponAscensionPrices = SettingsRecords::WeaponAscensionPrices;  // inventory_settings.h
    using EquipmentAscensionPrices =
        SettingsRecords::EquipmentAscensionPrices;  // inventory_settings.h
    using TimeLimitedResourceStoreData =
        SettingsRecords::TimeLimitedResourceStoreData;                 // inventory_settings.h
    using LevelCanvasSettings = SettingsRecords::LevelCanvasSettings;  // level_settings.h
    using IslandMapCavesContainer = SettingsRecords::IslandMapCavesContainer;  // level_settings.h
    using IslandMapContainer = SettingsRecords::IslandMapContainer;  // wild_island_settings.h
    using IslandMapPriceContainer =
        SettingsRecords::IslandMapPriceContainer;      // wild_island_settings.h
    using QuestReward = SettingsRecords::QuestReward;  // quest_settings.h
    using QuestMissionDescriptor = SettingsRecords::QuestMissionDescriptor;    // quest_settings.h
    using QuestSequenceDescriptor = SettingsRecords::QuestSequenceDescriptor;  // quest_settings.h
    using QuestSequenceContentDescriptor =
        SettingsRecords::QuestSequenceContentDescriptor;             // quest_settings.h
    using NPCQuestDescriptor = SettingsRecords::NPCQuestDescriptor;  // quest_settings.h
    using QuestOwnerType = Game::QuestOwnerType;
    using HavenloftColor = SettingsRecords::HavenloftColor;    // havenloft_settings.h
    using HavenloftEmblem = SettingsRecords::HavenloftEmblem;  // havenloft_settings.h
    using CustomFlagData = SettingsRecords::CustomFlagData;    // havenloft_settings.h
    using SpecialMineUpgradeSettings =
        SettingsRecords::SpecialMineUpgradeSettings;  // special_mine_upgrade_settings.h
    using TradePortShipDescriptor =
        SettingsRecords::TradePortShipDescriptor;  // trade_port_settings.h
    using TradePortShipContentDescriptor =
        SettingsRecords::TradePortShipContentDescriptor;  // trade_port_settings.h
    using TradePortShipUpgradeSettings =
        SettingsRecords::TradePortShipUpgradeSettings;                 // trade_port_settings.h
    using TradePortRewardItem = SettingsRecords::TradePortRewardItem;  // trade_port_settings.h
    using TradePortVolumeResourceGroup =
        SettingsRecords::TradePortVolumeResourceGroup;  // trade_port_settings.h
    using TradePortOrderDescriptor =
        SettingsRecords::TradePortOrderDescriptor;  // trade_port_settings.h
    using TradePortSkipTimePreset =
        SettingsRecords::TradePortSkipTimePreset;  // trade_port_settings.h
    using ResourceMineSettings =
        SettingsRecords::ResourceMineSettings;  // resource_factory_and_mine_settings.h
    using SpecialMineSettings =
        SettingsRecords::SpecialMineSettings;  // resource_factory_and_mine_settings.h
    using SpecialMineSettingsPreset =
        SettingsRecords::SpecialMineSettingsPreset;  // resource_factory_and_mine_settings.h
    using SpecialMineSettingsMigration =
        SettingsRecords::SpecialMineSettingsMigration;  // resource_factory_and_mine_settings.h
    using SpecialMineContent =
        SettingsRecords::SpecialMineContent;  // resource_factory_and_mine_settings.h
    using ResourceMineDescriptor =
        SettingsRecords::ResourceMineDescriptor;  // resource_factory_and_mine_settings.h
    using MineTimeSkipPreset =
        SettingsRecords::MineTimeSkipPreset;  // resource_factory_and_mine_settings.h
    using MinesTimeSkipSettings =
        SettingsRecords::MinesTimeSkipSettings;  // resource_factory_and_mine_settings.h
    using DedicatedFactoryDescriptor =
        SettingsRecords::DedicatedFactoryDescriptor;  // resource_factory_and_mine_settings.h
    using ResourceMineGradeSettings =
        SettingsRecords::ResourceMineGradeSettings;  // resource_factory_and_mine_settings.h
    using AfkPatrolProgressionDescriptor =
        SettingsRecords::AfkPatrolProgressionDescriptor;  // afk_patrol_settings.h
    using AfkPatrolResourceRewardDescriptor =
        SettingsRecords::AfkPatrolResourceRewardDescriptor;  // afk_patrol_settings.h
    using AfkPatrolRandomResourceRewardDescriptor =
        SettingsRecords::AfkPatrolRandomResourceRewardDescriptor;  // afk_patrol_settings.h
    using AfkPatrolRandomEquipmentRewardDescriptor =
        SettingsRecords::AfkPatrolRandomEquipmentRewardDescriptor;  // afk_patrol_settings.h
    using AfkPatrolRareRewardGroupDescriptor =
        SettingsRecords::AfkPatrolRareRewardGroupDescriptor;         // afk_patrol_settings.h
    using AfkPatrolRewards = SettingsRecords::AfkPatrolRewards;      // afk_patrol_settings.h
    using PatrolRandomReward = SettingsRecords::PatrolRandomReward;  // afk_patrol_settings.h
    // The animal kind is left open here, and AnimalDescriptor below fixes it to AIAnimalType,
    // which is the form GetAnimalDescriptor() returns. Another kind of animal can use the same
    // record with its own enum without touching AnimalDescriptor.
    template <class AnimalType>
    using BaseAnimalDescriptor =
        SettingsRecords::BaseAnimalDescriptor<AnimalType>;  // healing_and_animal_settings.h
    using AnimalDescriptor = BaseAnimalDescriptor<AIAnimalType>;
    using ResourceDropChance = SettingsRecords::ResourceDropChance;              // zone_settings.h
    using ResourceSpawnChance = SettingsRecords::ResourceSpawnChance;            // zone_settings.h
    using ResourceSpawnAmount = SettingsRecords::ResourceSpawnAmount;            // zone_settings.h
    using ResourceChestSpawnPreset = SettingsRecords::ResourceChestSpawnPreset;  // zone_settings.h
    using CommonResourceEmitterSettings =
        SettingsRecords::CommonResourceEmitterSettings;  // resource_emitter_settings.h
    using ResourceEmitterSettings =
        SettingsRecords::ResourceEmitterSettings;  // resource_emitter_settings.h
    using SpecialResourceEmitterSettings =
        SettingsRecords::SpecialResourceEmitterSettings;  // resource_emitter_settings.h
    using LiquidEmitterSettings =
        SettingsRecords::LiquidEmitterSettings;  // resource_emitter_settings.h
    using ResourceEmitterToolHintSettings =
        SettingsRecords::ResourceEmitterToolHintSettings;      // resource_emitter_settings.h
    using FishResourceSet = SettingsRecords::FishResourceSet;  // resource_emitter_settings.h
    using FishResourceDescriptor =
        SettingsRecords::FishResourceDescriptor;                 // resource_emitter_settings.h
    using FloatResourceSet = SettingsRecords::FloatResourceSet;  // resource_emitter_settings.h
    using FarmDescriptor = SettingsRecords::FarmDescriptor;      // farm_settings.h
    using AIResourceCollectorSettings =
        SettingsRecords::AIResourceCollectorSettings;  // resource_collector_settings.h
    using MineResourceSettings =
        SettingsRecords::MineResourceSettings;  // resource_collector_settings.h
    using StaticResourceCollectorContainer =
        SettingsRecords::StaticResourceCollectorContainer;         // resource_collector_settings.h
    using OfferDropChance = SettingsRecords::OfferDropChance;      // offer_settings.h
    using BundleOfferConfig = SettingsRecords::BundleOfferConfig;  // iap_settings.h
    using MissionDailyDataSet = SettingsRecords::MissionDailyDataSet;  // daily_missions_settings.h
    using ResourceSpecialOfferVisualConfig =
        SettingsRecords::ResourceSpecialOfferVisualConfig;  // iap_settings.h
    using StoreIAPResourceVisualConfig =
        SettingsRecords::StoreIAPResourceVisualConfig;                       // iap_settings.h
    using ChestResourceSet = SettingsRecords::ChestResourceSet;              // offer_settings.h
    using OfferTraderVisulPreset = SettingsRecords::OfferTraderVisulPreset;  // offer_settings.h
    using SkipTimeResourceDescriptor =
        SettingsRecords::SkipTimeResourceDescriptor;  // skip_time_settings.h
    using SkipTimeTutorialSettings =
        SettingsRecords::SkipTimeTutorialSettings;                           // skip_time_settings.h
    using SkipTimeGroup = SettingsRecords::SkipTimeGroup;                    // skip_time_settings.h
    using SkipTimePrice = SettingsRecords::SkipTimePrice;                    // skip_time_settings.h
    using BaseHomePartDescriptor = SettingsRecords::BaseHomePartDescriptor;  // home_settings.h
    using HomePartContentDescriptor =
        SettingsRecords::HomePartContentDescriptor;  // home_settings.h
    using HomePartEconomyDescriptor =
        SettingsRecords::HomePartEconomyDescriptor;                            // home_settings.h
    using HomeRoomDescriptor = SettingsRecords::HomeRoomDescriptor;            // home_settings.h
    using HomeShopPlaceDescriptor = SettingsRecords::HomeShopPlaceDescriptor;  // home_settings.h
    using HomePartLevelDropDescriptor =
        SettingsRecords::HomePartLevelDropDescriptor;  // home_settings.h
    using HomeUpgradeVisualContainer =
        SettingsRecords::HomeUpgradeVisualContainer;  // home_settings.h
    using HavenloftPattern = HavenloftPartDescriptor<HavenloftPatternType>;
    using HavenloftBorder = HavenloftPartDescriptor<HavenloftBorderType>;
    using HavenloftBackground = HavenloftPartDescriptor<HavenloftBackgroundType>;

    // Creates every section with its code defaults.
    GameSettings();
    // Overrides a virtual destructor of the base, so deleting the settings through a base pointer
    // still releases the sections. It is defined out of line because its body destroys the section
    // handles, and this header need not know the complete type of each section.
    ~GameSettings() override;

    // True when the settings asset is loaded (the typed instance exists and is not destroyed).
    static bool IsReady() { return static_cast<bool>(Instance()); }

    // The loaded settings; an invalid-operation error when there are none.
    static GameSettings& Get();

    // Fails with an invalid-data error naming the first section that is null.
    void Validate() const;

    // Authored data that breaks what a lookup relies on (an empty curve, a level table that
    // cannot end a level, an empty price list a lookup must index), one line each. Such lookups
    // give a defined answer with a warning; the loader reports these lines as warnings too.
    std::vector<std::string> CollectDataProblems() const;

    // Logs each data problem as a warning.
    void WarnAboutDataProblems() const;

    // The settings as the data codecs take them. The conversions of all the members are compiled
    // once, with these, instead of in every file that reads or writes the settings.
    Runtime::RecordRef AsRecord();
    // Chosen when the settings are const. It returns a different reference type from the overload
    // above, so code holding const settings cannot obtain a RecordRef from them by accident.
    Runtime::ConstRecordRef AsRecord() const;

    // Project-level members.
    const std::vector<std::string>& DebugLevels() const { return _debugLevels; }

    bool GameAnalyticsLog() const { return _gameAnalyticsLog; }

    int StartingMoney() const { return _startingMoney; }

    // Returns the stored threshold without comparing it with anything. The caller supplies the
    // player's progress and decides whether reaching the number or passing it counts; the same
    // holds for the other AfterLevel values here.
    int ShowRateAppAfterLevel() const { return _showRateAppAfterLevel; }

    // May change while the game runs, because SetShowInterstitialsAfterLevel2() derives it from
    // its first argument. A caller that copies the value at start will miss a later change.
    bool UseDeferredInterstitials() const { return _useDeferredInterstitials; }

    int ShowInterstitialsAfterLevel() const { return _showInterstitialsAfterLevel; }

    // Gives the second threshold even while UseDeferredInterstitials() is false, so a caller has
    // to ask for the switch as well before acting on the number.
    int ShowInterstitialsAfterLevel2() const { return _showInterstitialsAfterLevel2; }

    int ShowStoreAfterLevel() const { return _showStoreAfterLevel; }

    // True when the banner platforms include the platform the game runs on.
    bool IsBannerEnabled() const {
        // The member is a set of platforms in spite of its name, so it cannot be tested like a
        // bool. With the default, which holds Android alone, the answer is true on Android and
        // false on other platforms.
        return Loomwork::PlatformsExtensions::IsEnabled(_isBannerEnabled);
    }

    // The raw set, whatever platform the game is running on. Use IsBannerEnabled() to decide
    // whether to show a banner, since a set that is not empty may still leave out the current
    // platform.
    Loomwork::Platforms BannerEnabledPlatforms() const { return _isBannerEnabled; }

    bool IsSupportServiceEnabled() const { return _isSupportServiceEnabled; }

    // True when the game-version service modes include Player.
    bool IsGameVersionServiceEnabled() const {
        // The mask keeps the Player bit and clears the others, so a value that combines Player
        // with further modes still counts as enabled, which a plain comparison with Player would
        // miss. The test relies on Disabled being the value with no bits set: Player & Player
        // stays Player and gives true, while Disabled & Player leaves Disabled and gives false.
        return (_isGameVersionServiceEnabled & Loomwork::OperatingMode::Player)
               != Loomwork::OperatingMode::Disabled;
    }

    // Returns a mode and not a number of frames per second. Turning a value such as ClosedTo90Hz
    // into an actual rate is left to the code that applies it.
    Loomwork::TargetFrameRateMode TargetFrameRateMode() const { return _targetFrameRateMode; }

    bool FogOfWar() const { return _fogOfWar; }

    // Picks between two radii that are stored independently, and does not look at FogOfWar(), so
    // the caller checks that switch itself. Both radii default to 6, so the argument makes no
    // difference until one of them is changed in the data.
    float GetFogOfWarPlayerRadius(bool isArena) const {
        return isArena ? _fogOfWarArenaPlayerRadius : _fogOfWarPlayerRadius;
    }

    // The switch and the mission name below are separate values, and neither accessor takes the
    // other into account. Code that shows the screen has to combine them.
    bool ShowGameUpdateInfoScreen() const { return _showGameUpdateInfoScreen; }

    // Refers to the stored string and does not copy it. The reference shows a new text after the
    // member is overwritten and dangles once the settings object is destroyed, so copy the string
    // when it has to be kept.
    const std::string& ShowGameUpdateInfoScreenAfterMission() const {
        return _showGameUpdateInfoScreenAfterMission;
    }

    // Replaces the whole set and does not add to it: passing a single platform drops those that
    // were enabled before. To add one, combine it with BannerEnabledPlatforms() first.
    // IsBannerEnabled() reads the member on each call, so the change shows at the next call.
    void SetBannerEnabledPlatforms(Loomwork::Platforms platforms) { _isBannerEnabled = platforms; }

    // Writes the first threshold alone; the second threshold and the deferred switch keep their
    // values. Neither setter compares the two numbers, so a caller that needs the second above the
    // first, as in the defaults 7 and 15, has to see to that itself.
    void SetShowInterstitialsAfterLevel(int value) { _showInterstitialsAfterLevel = value; }

    // The second threshold, with deferred interstitials switched on when `use` is positive.
    void SetShowInterstitialsAfterLevel2(int use, int value) {
        // Stored whatever `use` says, so the number is kept while the switch is off. A call with
        // (0, 20) leaves a threshold of 20 with deferred interstitials off, and (1, 20) leaves the
        // same threshold with them on.
        _showInterstitialsAfterLevel2 = value;
        // `use` is a number read as a flag: 1 and 5 switch the feature on, 0 and -1 switch it off.
        // The result is assigned and not merged with the old value, so a later call with 0 turns
        // the feature off again.
        _useDeferredInterstitials = use > 0;
    }

    // 0 when not a raid, 1 for a raid, 2 for a hero raid.
    static int DungeonTypeIdx(bool isRaid, bool isHeroRaid) {
        // `isRaid` is tested first, so the hero flag counts only together with it: (false, true)
        // gives 0, (true, false) gives 1 and (true, true) gives 2. A caller that sets the hero
        // flag alone therefore gets the index of an ordinary dungeon.
        return !isRaid ? 0 : isHeroRaid ? 2 : 1;
    }

    // Sections (defined in game_settings.cc).
    const Game::NakamaSettings& NakamaSettings() const;

    // The return type is written with its namespace because the method has the same name as the
    // type. Inside this class the bare name finds the method and hides the type, so dropping
    // `Game::` here, or on the similar accessors and members, breaks the build. UserSegregation()
    // and others whose name differs from their type can do without it.
    const Game::CloudSaveSettings& CloudSaveSettings() const;

    const UserSegregationSettings& UserSegregation() const;

    const PayerPredictionSettings& PayerPrediction() const;

    const TapjoySettings& Tapjoy() const;

    const Game::OfferWallsSettings& OfferWallsSettings() const;

    const RemoteOffersSettings& RemoteOffers() const;

    const Game::NoAdsScreenSettings& NoAdsScreenSettings() const;

    const LocalizationSettings& Localization() const;

    const Game::GameEventsSettings& GameEventsSettings() const;

    const Game::GameEventsAssets& GameEventsAssets() const;

    const Game::ProductsSettings& ProductsSettings() const;

    // The names differ along the way: the type is UnlimitedUnlocableSettings, while the only
    // member of that type is called _unlimitedResourceReceivers. Remote configuration and the
    // missing-section error go by the member name.
    const UnlimitedUnlocableSettings& UnlimitedResourceReceiversSettings() const;

    // The plain name ResourceHintSettings is taken by the alias above, and a type alias and a
    // method cannot share a name in one class. That is why several accessors carry a prefix or
    // suffix such as Get, Data or Internal. A new section whose type has an alias here needs the
    // same treatment.
    const ResourceHintSettings& ResourceHintSettingsData() const;

    const UpgradeSettings& GetUpgradeSettings() const;

    // Factories and mines (resource_factory_and_mine_settings.h; defined in its .cc).
    const ResourceFactoryAndMineSettings& GetResourceFactoryAndMineSettings() const;

    // Gives the stored list by const reference, so iterating costs no copy. Do not hold an
    // iterator or element reference across a remote configuration update, which may overwrite the
    // section.
    const std::vector<CapacityUpgradeDescriptor>& CapacityUpgradeDescriptors() const;
    // Returns a pointer where the whole-section accessors return references, so the caller has to
    // allow for null when a type has no descriptor.
    const CapacityUpgradeDescriptor* TryGetCapacityUpgradeDescriptor(ResourceType type) const;
    // Also a pointer, although its name has no Try like the lookup above, so it needs the same
    // null test before use.
    const FactoryEventPremiumBoostDescriptor*
    GetFactoryEventPremiumBoostDescriptor(ResourceType type) const;

    // Hands out the section as a whole. The single-resource lookups further down, such as
    // GetResourceIcon() and GetResourceDescription(), answer one question each and spare the
    // caller from searching its lists.
    const ResourceViewSettings& Dev_GetResourceViewSettings() const;

    const Game::ResourceOfferSettings& ResourceOfferSettings() const;

    const Game::FreePaidOfferSettings& FreePaidOfferSettings() const;

    const Game::ClansSettings& ClansSettings() const;

    const Game::LeaderboardsSettings& LeaderboardsSettings() const;

    const RegattaSettings& Regatta() const;

    const MedalsSettings& MedalSettings() const;

    const Game::AchievementSettings& AchievementSettings() const;

    const MailSettings& Mail() const;

    const Game::IAPSettings& IAPSettings() const;

    // The live objects that remote overrides are merged into (none is a copy).
    Game::RemoteOffersSettings& EditRemoteOffersSettings() {
        // Section() checks the handle and returns the stored object itself, so a change made
        // through the result is what later readers see. The text argument appears in the error
        // when the section is missing, so it must follow the member's name if that is ever
        // changed; the compiler does not compare the two.
        return Section(_remoteOffersSettings, "_remoteOffersSettings");
    }

    // Not const, so it cannot be called on const settings. Code that only reads should take
    // OfferWallsSettings(), which keeps accidental writes from compiling.
    Game::OfferWallsSettings& EditOfferWallsSettings() {
        return Section(_offerWallsSettings, "_offerWallsSettings");
    }

    Game::PayerPredictionSettings& EditPayerPredictionSettings() {
        return Section(_payerPredictionSettings, "_payerPredictionSettings");
    }

    VipSettings& EditVipSettings() { return Section(_vipSettings, "_vipSettings"); }

    // Returns the vector itself. Adding entries may reallocate it, which invalidates pointers,
    // references and iterators to its elements taken earlier.
    std::vector<MissionsList>& EditMissionOverrides();
    std::vector<MissionTargetOverride>& EditMissionTargetOverrides();

    OfferSettings& EditOfferSettings() { return Section(_offerSettings, "_offerSettings"); }

    // The error names the stored member, _offerVisualSettings, and not the word order of this
    // method. That member name is also the one a remote override has to use.
    OfferTraderVisulSettings& EditTraderOfferVisualSettings() {
        return Section(_offerVisualSettings, "_offerVisualSettings");
    }

    // No member of this class has this list type, so the list lives inside one of the sections.
    // That makes this accessor differ from its inline neighbours, which hand out a whole section.
    std::vector<ResourcePackOfferConfig>& EditResourcePackOfferCongifs();
    // Hands out a part of the store section and not the section itself, which IAPSettings()
    // returns. The store section is held through a shared pointer, so an edit is visible to
    // whoever else holds that asset.
    Game::IAPStoreSettings& EditIAPStoreSettings();

    PetSettings& EditPetSettings() { return Section(_petSettings, "_petSettings"); }

    ZoneSetting& EditZoneSetting() { return Section(_zoneSetting, "_zoneSetting"); }

    // The same section, read only, and its flattening forwarders (zone_settings.h; defined in
    // zone_settings.cc).
    const ZoneSetting& GetZoneSetting() const;

    float HoleRespawnTime() const;
    float ResourceSpawnPointRespawnTime() const;
    float BigTreeRespawnTime() const;
    float SurfaceEnemyRespawnTime() const;
    float AnimalRespawnTime() const;
    const std::string& FirstInventoryItemToSpawn() const;
    // Lists come back as const references, while the single numbers and flags around them are
    // copies. A loop over such a list must not span a change made through EditZoneSetting(),
    // because changing the vector can invalidate the loop's iterators.
    const std::vector<ResourceSpawnChance>& HoleSpawnChances() const;
    float FossilHoleSpawnChance() const;
    const std::vector<ResourceDropChance>& StartResourceHoleDropChances() const;
    const std::vector<ResourceType>& FirstFossils() const;
    const std::vector<ResourceSpawnChance>& EnemyResourceSpawnChances() const;
    const std::vector<ResourceSpawnChance>& EnemyResourceEmitterSpawnChances() const;
    const std::vector<ResourceSpawnChance>& ShellSpawnChances() const;
    const std::vector<ResourceSpawnAmount>& HoleSpawnAmounts() const;
    // Returns a flag and not a list, unlike HoleSpawnAmounts() and the other amount accessors next
    // to it.
    bool AllSpawnAmounts() const;
    const std::vector<ResourceSpawnAmount>& EnemyDropSpawnAmounts() const;
    const std::vector<ResourceSpawnAmount>& BossDropSpawnAmounts() const;
    const std::vector<ResourceSpawnAmount>& BossChestDropSpawnAmounts() const;
    const std::vector<ResourceChestSpawnPreset>& ResourceChestSpawnPresets() const;
    bool ResourceChestsAlwaysActive() const;
    bool EnemyResourceEmittersAlwaysActive() const;
    float EquipmentDropChance() const;

    // Returns the stored descriptor by reference. GetPlayerCharacterDescriptor() returns by value,
    // so changing what that one gives has no effect on the settings, and edits have to be made
    // here.
    Game::PlayerCharacterDescriptor& EditPlayerCharacterDescriptor();

    Game::PlayerAnimalFormSettings& EditPlayerAnimalFormSettings() {
        return Section(_playerAnimalFormSettings, "_playerAnimalFormSettings");
    }

    AfkPatrolSettings& EditAfkPatrolSettings() {
        return Section(_afkPatrolSettings, "_afkPatrolSettings");
    }

    // The same section as EditAfkPatrolSettings(), read only (afk_patrol_settings.h).
    const AfkPatrolSettings& AFKPatrolSettings() const;

    MineMiniGameSettings& EditMineMiniGameSettings() {
        return Section(_mineMiniGameSettings, "_mineMiniGameSettings");
    }

    DismantlableResourceSettings& EditDismantlableResourceSettings() {
        return Section(_dismantlableResourceSettings, "_dismantlableResourceSettings");
    }

    // XP curves and awards (xp_settings.h; defined in xp_settings.cc).
    const XPSettings& XPSettingsInternal() const;

    // Converts a total to a level, and GetXPForIslandLevel() goes the other way. A level covers a
    // span of XP, so converting a total to its level and back need not return the same total.
    int GetIslandLevelForXP(int xp) const;
    int GetXPForIslandLevel(int level) const;
    // This and the three methods below it are static, unlike the pair above, so they are called
    // without a settings object and are not handed this object's XP section. Do not exchange them
    // for the member versions: the signatures look alike, but the results may differ.
    static int GetIslandLevelForXP_Legacy(int xp);
    static int GetXPForIslandLevel_Legacy(int level);
    static int GetPlayerLevelForXP_1_0_20(int xp);
    static int GetXPForPlayerLevel_1_0_20(int playerLevel);
    // Home levels are plain ints, as are island, player and tool levels. The compiler cannot tell
    // them apart, so passing a home level to GetXPForIslandLevel() builds and gives an unrelated
    // number.
    int GetLevelForHomeXP(int xp) const;
    int GetHomeXPForLevel(int level) const;
    // Works in one direction only; this class declares no method that turns XP back into a tool
    // level.
    int GetXPForToolLevel(int level) const;
    // The XP of unlocking a product: the mission section's cell XP for an id containing "Cell"
    // while its override is on, else the price descriptor's (overrides allowed); 0 without one.
    int GetXPForProduct(std::string_view id) const;
    int GetHomeXPValueByPrice(int price) const;
    float HomeProgressXPFactor() const;
    // Takes a level and returns a level, unlike the neighbours, which convert to or from XP.
    // Passing an XP total here compiles as well and is not what the parameter means.
    int MigratePlayerLevel_1_0_21(int level) const;
    int SmallCellXP() const;
    int BigCellXP() const;
    int MonumentXP() const;
    int MissionXP() const;
    int HomeProductXP() const;
    int DungeonXP() const;

    // The hero (player_character_settings.h; defined in player_character_settings.cc).
    const PlayerCharacterSettings& GetPlayerCharacterSettings() const;

    // Has the same type as EnemyLevelBoostSet(), so one can be passed where the other is meant
    // without a compile error.
    const LevelBoostSet& PlayerLevelBoostSet() const;
    int GetPlayerLevelForXP(int xp) const;
    int GetXPForPlayerLevel(int playerLevel) const;
    // The stored values; while the hero carries a farm animal (the save's hero state) and the
    // farm section lets that slow the hero, a reduced copy whose other values are defaults.
    PlayerCharacterDescriptor GetPlayerCharacterDescriptor() const;
    // Returned by value, so the caller owns the list and may change it freely. The type has no
    // separate way to say that a level has no rewards, so callers must be ready for an empty list.
    std::vector<ResourcePrice> GetLevelUpRewards(int level) const;
    bool IsReviveAllowed(BattleAreaType area) const;
    // A plain float, which cannot express that reviving is not allowed in the area. Ask
    // IsReviveAllowed() for that and use the timer once the answer is true.
    float GetReviveTimer(BattleAreaType area) const;

    // Resources (resource_settings.h, resource_view_settings.h; defined in their .cc).
    const ResourceSettings& ResourceSettingsData() const;

    const std::vector<ResourceSettingDescriptor>& ResourceSettingDescriptors() const;
    // Looks up one entry by type, where ResourceSettingDescriptors() gives them all. The result is
    // a pointer, so test it before reading the descriptor.
    const ResourceSettingDescriptor* GetResourceSettingDescriptor(ResourceType type) const;
    int PreferredResourceScrollSize() const;
    const BlueprintIcon* GetBlueprintIcon(IconType iconType) const;
    const SpriteReference* GetResourceIcon(ResourceType type) const;
    // Takes and returns the same types as GetResourceIcon(), so the choice between the two is made
    // by name alone. The attribute has the compiler warn when the result is dropped, which fits a
    // lookup whose whole effect is its result.
    [[nodiscard]] const SpriteReference* FindResourceIcon(ResourceType type) const;
    // Depends on the amount as well as the type, so an icon kept for one stack size should be
    // fetched again when the size changes. GetResourceStackIconInfo() takes the same arguments and
    // returns the whole entry in place of the sprite reference.
    const SpriteReference* GetResourceStackIcon(ResourceType type, int stackSize) const;
    const ResourceStackIcon* GetResourceStackIconInfo(ResourceType type, int stackSize) const;
    const ResourceDescription* GetResourceDescription(ResourceType type) const;
    // A pointer to a string keeps two answers apart: null means there is no key, while an empty
    // string would be a key that is stored but blank. Test the pointer before calling a method on
    // the string.
    const std::string* GetResourceNameKey(ResourceType type) const;
    const std::string* GetResourceFirstTimeFoundInfoKey(ResourceType type) const;
    const std::vector<ResourceType>& SpecialResourceList() const;
    const std::vector<ResourceType>& IslandSpecialResourceList() const;
    const std::vector<ResourceType>& DungeonSpecialResourceList() const;
    const std::vector<ResourceType>& ResourcesOrderList() const;
    const std::vector<ResourceAvailabilityCondition>& ResourceAvailabilityConditions() const;
    bool IsResourceInFinderBlackList(ResourceType type) const;

    // One section object in spite of the plural name; the individual sellers are ResourceSeller
    // records inside it. The stored member is called _resourceSellers.
    const GameResourceSellerSettings& ResourceSellers() const;

    // VIP (vip_settings.h, vip_chest_settings.h; defined in vip_settings.cc).
    const VipSettings& GetVipSettings() const;

    const VipChestSettings& GetVipChestSettings() const;

    bool IsVipAvailable() const;
    bool ShowVipAfterExpire() const;
    int VipDailyTickets() const;
    int AdditionalBackpackSize() const;
    // Null when no mission shows the offer.
    const std::string* FirstMissionForShowVipOffer() const;
    // Answers for one mission, whereas FirstMissionForShowVipOffer() names a single mission and
    // may return null. To decide about the current mission, use this call and do not compare with
    // the first one, because a later mission can qualify too.
    bool IsMissionForShowVipOffer(std::string_view id) const;
    Game::CharacterPetVipBehavior CharacterPetVipBehavior() const;
    CharacterPetType CharacterPetVipAutoEquip() const;
    bool SaveVIPBackpackSpaceHisory() const;
    Game::VipStoreScreenType VipStoreScreenType() const;
    bool VipLevelOfferAlwaysActive() const;
    bool ForceShowVipOfferForMounts() const;
    const std::vector<std::string>& DefaultVipIaps() const;
    const std::vector<std::string>& MineMinigameVipIaps() const;
    const std::vector<VipChestDescriptor>& VipChestDescriptors() const;
    const VipChestDescriptor* GetVipChestDescriptor(std::string_view id) const;

    // Equipment (inventory_settings.h; defined in inventory_settings.cc).
    const InventorySettings& InventorySettingsData() const;

    float ItemLevelPriceMultiplier() const;
    float ItemSellCostModifier() const;
    bool AutoEquipInventory() const;
    const std::vector<float>& ItemsTierDropRates() const;
    const std::vector<ResourceType>& ImportantResources() const;
    const std::string& InitialWeaponId() const;
    const std::vector<TimeLimitedResourceStoreData>& ArenaHubStoreData() const;
    const std::vector<std::string>& ForbiddenToSellEquipment() const;
    const std::vector<InventoryItemEconomyDescriptor>& EquipmentDescriptors() const;
    // Answers for a single tier. Code that indexes ItemsTierDropRates() directly has to check the
    // range itself, since operator[] on a vector does not.
    float GetItemTierDropRate(int tier) const;
    const BoostTypeDescriptor* GetBoostTypeDescriptor(StatType type) const;
    std::string GetBoostTypeDescriptionKey(StatType type) const;
    const SpriteReference* GetBoostIcon(StatType type) const;
    const SpriteReference* GetBoostIconSmall(StatType type) const;
    float GetItemPriceMultiplier(ItemRarity rarity) const;
    const std::vector<std::string>& GetInventoryItemsOfType(EquipmentItemType type) const;
    // The optional says by itself whether an icon was found, and the value in it is the caller's
    // own copy. TryGetEquipmentIcon() asks the same question in another shape: it reports through
    // its bool and writes to `sprite`, so read that argument only after a true result.
    std::optional<SpriteReference> GetEquipmentIcon(std::string_view id) const;
    bool TryGetEquipmentIcon(std::string_view id, SpriteReference& sprite) const;
    const InventoryItemEconomyDescriptor* GetEquipmentDescriptor(std::string_view id) const;
    // The vector belongs to the caller but the descriptors it points to do not. Keep the pointers
    // no longer than the settings data they refer to stays in place, or copy the descriptors that
    // have to last.
    std::vector<const InventoryItemEconomyDescriptor*>
    GetEquipmentDescriptorsByType(EquipmentItemType type) const;
    // Returns an enum value, so there is no null to signal an unknown id. When the id comes from a
    // save or a server, ask IsEquipmentExist() first.
    EquipmentItemType GetEquipmentType(std::string_view id) const;
    bool IsEquipmentExist(std::string_view id) const;
    int GetItemLevelCap(ItemRarity rarity) const;
    // The optional and the list say different things: an empty optional means there is no price to
    // give, while a filled optional holding an empty list is a price of nothing. Code that tests
    // only for an empty list would dereference an optional that has no value.
    std::optional<std::vector<ResourcePrice>> GetWeaponLevelUpPrice(WeaponType weaponType,
                                                                    int level) const;
    std::optional<std::vector<ResourcePrice>> GetEquipmentLevelUpPrice(EquipmentItemType type,
                                                                       int level) const;
    // Returns a pointer to a price list where the level-up prices above are returned as copies in
    // an optional, so the result must not be kept across a change of the settings. The overload
    // below takes the id and the rarity separately, for callers that have no item object.
    const std::vector<ResourcePrice>* GetAscensionPrice(const EquipmentItem& item) const;
    const std::vector<ResourcePrice>* GetAscensionPrice(std::string_view itemID,
                                                        ItemRarity rarity) const;
    // Weapons are looked up by damage type here, while GetWeaponLevelUpPrice() and
    // GetWeaponDestructionResult() take a weapon type. Other equipment is looked up by its item
    // type in both cases.
    const std::vector<ResourcePrice>* GetWeaponAscensionPrice(DamageType damageType,
                                                              ItemRarity rarity) const;
    const std::vector<ResourcePrice>* GetEquipmentAscensionPrice(EquipmentItemType type,
                                                                 ItemRarity rarity) const;
    std::optional<std::vector<ResourcePrice>> GetWeaponDestructionResult(WeaponType weaponType,
                                                                         bool haveAbility) const;
    std::optional<std::vector<ResourcePrice>>
    GetEquipmentDestructionResult(EquipmentItemType type) const;
    // A count of places and not the goods themselves; those are in ArenaHubStoreData(). The two
    // are separate values, so the caller handles a list that is longer or shorter than the number
    // of slots.
    int ArenaHubStoreProductSlots() const;
    std::vector<ResourceType> GetLevelUpResources() const;
    std::vector<ResourceType> GetAscensionResources() const;
    std::vector<ResourceType> GetLegacyItemShatterResources() const;
    const std::vector<ResourcePrice>* GetLegacyItemShatterResult(ItemRarity rarity) const;

    // Monuments (monument_settings.h, big_monument_reward_settings.h; defined in
    // monument_settings.cc).
    const MonumentSettings& GetMonumentSettings() const;

    const BigMonumentRewardSettings& BigMonumentRewards() const;

    const std::vector<MonumentDescriptor>& MonumentDescriptors() const;
    // Whole hours, as the name says, while the pass screen timeouts further down are fractional
    // minutes. Convert before comparing the two.
    int FossilUtilizationTimeoutHours() const;
    bool HasMonumentDescriptor(std::string_view id) const;
    // Overloaded on the id and, below, on the monument kind. Both forms return a pointer, so test
    // it; HasMonumentDescriptor() gives a plain yes or no for an id.
    const MonumentDescriptor* GetMonumentDescriptor(std::string_view id) const;
    const MonumentDescriptor* GetMonumentDescriptor(MonumentType type) const;
    ResourceType GetAvailableFossilForDrop() const;
    // A map holds each key once, so repeated fossils can only appear as a count: two of one kind
    // and one of another are two entries with the values 2 and 1, not three entries. Iterating
    // gives the kinds in key order and not in the order they were drawn.
    std::map<ResourceType, int> GetAvailableFossilSetForDrop(int amount) const;
    const FossilRecycleReward* GetFossilRecycleReward(int index) const;
    // Returns the id as a copy inside an optional, so it stays valid when the settings change.
    // Check that it holds a value before using it.
    std::optional<std::string> GetTileOwnerIdForMonument(MonumentType type) const;
    const ProductMonumentVisual* GetProductMonumentVisual(MonumentType type) const;

    // Levels and islands (level_settings.h, wild_island_settings.h; defined in their .cc).
    const LevelSettings& GetLevelSettings() const;

    const WildIslandSettings& GetWildIslandSettings() const;

    const std::vector<ResourceType>& LevelResources() const;
    const std::vector<ResourceType>& SpecialLevelResources() const;
    const std::vector<ResourceType>& UndergroundLevelResources() const;
    const std::vector<std::string>& FirstCaves() const;
    const std::vector<std::string>& SimpleCaves() const;
    const std::vector<std::string>& HardCaves() const;
    // Returned by value, unlike FirstCaves(), SimpleCaves() and HardCaves(), which refer to stored
    // lists. Each call yields a separate vector, so store the result once: begin() from one call
    // and end() from another do not belong together.
    std::vector<std::string> Caves() const;
    std::vector<std::string> AllCaves() const;
    const std::vector<IslandMapCavesContainer>& DistantIslandCaves() const;
    bool UsePrincessIsland() const;
    const std::string& PrincessIsland() const;
    const std::string& FishingIsland() const;
    const std::string& HuntIsland() const;
    const std::string& FarmIsland() const;
    const std::string& RaidHub() const;
    bool UseIntro() const;
    int IntroEnemyLevel() const;
    float TeleportDelay() const;
    bool IsSpecialDistantIsland(std::string_view island) const;
    // Gives the names for one island type, where DistantIslandCaves() gives the stored containers.
    // The pointer allows for a type that has no list, which is different from a list that is
    // empty.
    const std::vector<std::string>* GetDistantIslandCaves(IslandMapType type) const;
    bool IgnorePositionForLevel(std::string_view level) const;
    std::string GetIntroLevel(int index) const;
    // Returned by value, so there is an object to read whatever name is passed. The return type
    // does not tell the caller whether the level had an entry of its own.
    LevelCanvasSettings GetLevelCanvasSettings(std::string_view name) const;
    const std::vector<IslandMapContainer>& GameEventIslands() const;
    const std::vector<IslandMapContainer>& IslandMapContainers() const;
    const std::vector<ResourceType>& DistantResources() const;
    // Returns a complete price object by value and takes the island as plain text. Nothing in the
    // signature separates an unknown island from a free trip, so validate a name that comes from
    // outside beforehand.
    ResourceSet IslandTripPrice(std::string_view islandName) const;
    bool IsLocationIsland(std::string_view locationName, bool orUnderground) const;
    IslandMapType GetIslandMapTypeByLevelName(std::string_view locationName) const;
    const IslandMapContainer* GetIslandMapContainerByLevelName(std::string_view locationName) const;
    std::optional<std::string> GetLastUnlockedIsland() const;
    // An empty optional says that there is no island to name. Test it before using the string,
    // above all when walking back island by island, where it ends the loop.
    std::optional<std::string> GetPreviousIsland(std::string_view islandId) const;
    bool ShowMapAfterExploreIsland(std::string_view islandId) const;

    // Quests (quest_settings.h; defined in quest_settings.cc).
    const QuestSettings& GetQuestSettings() const;

    bool QuestsEnabled() const;
    bool IgnoreQuestsInfo() const;
    const std::string& QuestStartAfterMission() const;
    const std::string& TradePortStartingQuest() const;
    const std::string& KeeperQuestStartAfterMission() const;
    const std::string& KeeperQuestStartAfterQuestSequence() const;
    const std::vector<QuestMissionDescriptor>& Quests() const;
    const std::vector<QuestSequenceDescriptor>& QuestSequences() const;
    const std::vector<std::string>& QuestNpcs() const;
    int MaxAwailableQuests() const;
    bool EnableQuestValidation() const;
    bool QuestHintInAllLocations() const;
    bool AllowGeneratedQuestRestart() const;
    // Reports through the bool and writes the quest into the caller's descriptor. Read
    // `descriptor` only after a true result; what it holds afterwards is the caller's own object,
    // so changing it leaves the settings alone.
    bool TryGetQuest(std::string_view id, QuestMissionDescriptor& descriptor) const;
    std::optional<QuestMissionDescriptor>
    TryGetQuestWithBlueprint(std::string_view blueprintId) const;
    // Returns copies. They can be sorted or altered without touching Quests(), but each call
    // copies whole descriptors, so keep the result when it is used more than once.
    std::vector<QuestMissionDescriptor> GetQuests(const std::vector<std::string>& questIds) const;
    // Expects the id of a quest, while GetQuestSequence() below expects the id of a sequence. Both
    // are plain text, so a mix-up compiles and shows only in the result.
    const QuestSequenceDescriptor* GetQuestSequenceOfQuest(std::string_view questId) const;
    const QuestSequenceDescriptor* GetQuestSequence(std::string_view sequenceId) const;
    const SpriteReference* GetQuestSequenceIcon(std::string_view sequenceId) const;
    const NPCQuestDescriptor* GetQuestQuestNPCDescriptor(std::string_view owner) const;
    bool IsLocationWithQuestTaskCardPriority(std::string_view location) const;
    // Handed back as a new list, unlike QuestSequences(), which refers to stored data. A pointer
    // to one of its elements is good only while the caller keeps the vector alive.
    std::vector<QuestSequenceDescriptor> GeneratedQuestSequences() const;

    // Editor tools over the quests; they log what they find and change nothing. The localization
    // keys of every sequence and its quests, one a line.
    void CreateQuestLocalizationList() const;
    // Purchase quests without a blueprint or whose blueprint has no icon.
    void CheckPurchaseQuests() const;
    // The rules a sequence's quests must keep (autostart, autocomplete, rewards, dialog lines,
    // task data), one line per finding, logged as an error; a sequence naming an unknown quest
    // fails with KeyNotFoundException.
    void CheckQuestSequinces() const;

    // Flags (havenloft_settings.h, clans_settings.h; defined in havenloft_settings.cc).
    // `dataType` picks the island or the clan catalogue; another value, or a clan request for
    // patterns, premium or conditional parts, is an argument-out-of-range error.
    const HavenloftSettings& GetHavenloftSettings() const;

    const std::vector<HavenloftColor>& GetFlagColors(HavenloftSettingsDataType dataType) const;
    const std::vector<HavenloftEmblem>& GetFlagEmblems(HavenloftSettingsDataType dataType) const;
    // Returned by value, whereas GetFlagColors() and GetPatterns() return references. Keep the
    // vector in a variable before pointing at one of its borders, because the temporary is
    // destroyed at the end of the statement.
    std::vector<HavenloftBorder> GetBorders(HavenloftSettingsDataType dataType) const;
    const std::vector<HavenloftPattern>& GetPatterns(HavenloftSettingsDataType dataType) const;
    // Asking this for the clan catalogue is an error and not a false answer, and the same goes for
    // the four checks below. Code that handles both catalogues must look at `dataType` before it
    // calls them.
    bool IsColorPremium(HavenloftColorType type, HavenloftSettingsDataType dataType) const;
    bool IsEmblemPremium(HavenloftEmblemType type, HavenloftSettingsDataType dataType) const;
    bool IsPatternPremium(HavenloftPatternType type, HavenloftSettingsDataType dataType) const;
    bool IsBorderPremium(HavenloftBorderType type, HavenloftSettingsDataType dataType) const;
    bool IsEmblemConditional(HavenloftEmblemType type, HavenloftSettingsDataType dataType) const;
    // Still a pointer although a default is provided for, so a caller has to allow for null here
    // as in the other lookups.
    const HavenloftEmblem* GetFlagEmblemOrDefault(HavenloftEmblemType type,
                                                  HavenloftSettingsDataType dataType) const;
    const HavenloftColor* GetHavenloftColorOrDefault(HavenloftColorType type,
                                                     HavenloftSettingsDataType dataType) const;
    const HavenloftBorder* GetHavenloftBorderOrDefault(HavenloftBorderType type,
                                                       HavenloftSettingsDataType dataType) const;
    const HavenloftBackground*
    GetHavenloftBackgroundOrDefault(HavenloftBackgroundType type,
                                    HavenloftSettingsDataType dataType) const;
    const HavenloftPattern* GetHavenloftPatternOrDefault(HavenloftPatternType type,
                                                         HavenloftSettingsDataType dataType) const;
    // Island flags only.
    const HavenloftColor* GetHavenloftColor(HavenloftColorType type) const;
    const HavenloftColor* GetHavenloftColorOrPatternDefault(HavenloftColorType type) const;
    const HavenloftColor* GetHavenloftColorOrEmblemDefault(HavenloftColorType type) const;
    // Gives the enum values, not the records that GetFlagColors() returns, and hands them over in
    // a new vector. This and the three methods below take no data type because they concern island
    // flags alone.
    std::vector<HavenloftColorType> GetAllHavenloftColors() const;
    std::vector<HavenloftEmblemType> GetAllHavenloftEmblems() const;
    std::vector<HavenloftPatternType> GetAllHavenloftPatterns() const;
    std::vector<HavenloftBorderType> GetAllHavenloftBorders() const;
    const CustomFlagData* GetCustomFlagData(std::string_view levelName) const;
    // The default island flag is spread over five separate values: the base colour, the emblem
    // with its colour, and the pattern with its colour. Three of the five have the same colour
    // type, so passing them on in the wrong order is not caught by the compiler.
    HavenloftColorType DefaultIslandFlagColorType() const;
    HavenloftEmblemType DefaultIslandFlagEmblemType() const;
    HavenloftColorType DefaultIslandFlagEmblemColorType() const;
    HavenloftPatternType DefaultIslandFlagPatternType() const;
    HavenloftColorType DefaultIslandFlagPatternColorType() const;
    // Clan flags only.
    const ClanFlagFoundation* GetClanFlagFoundationForBorder(HavenloftBorderType type) const;

    // The trade port (trade_port_settings.h; defined in trade_port_settings.cc).
    const TradePortSettings& GetTradePortSettings() const;

    // Without an argument this gives the list of ships, and with an id the overload below gives
    // one of them or null. Neither returns the trade port section, which is
    // GetTradePortSettings().
    const std::vector<TradePortShipDescriptor>& GetTradePortShipSettings() const;
    const TradePortShipDescriptor* GetTradePortShipSettings(std::string_view shipId) const;
    const TradePortShipUpgradeSettings& GetShipUpgradeSettings() const;
    const SpriteReference* GetTradeShipIcon(std::string_view id) const;
    // The order is a list and may name a resource twice, while the returned map has room for one
    // amount per resource. Compare the two by resource and not by position.
    std::map<ResourceType, int> GetPortReward(const std::vector<ResourceSet>& order) const;
    ResourceType FirstPortRewardItem() const;
    ResourceType PortOrderResourceFallback() const;
    const std::vector<ResourceSet>& PortRewardAmounts() const;
    int TradePortOrderResourceCount() const;
    float PortOrderCooldownAfterReward() const;
    const std::vector<TradePortVolumeResourceGroup>& TradePortVolumeResourceGroups() const;
    const std::vector<TradePortRewardItem>& TradePortRewardItems() const;
    // The starting time, the increase and the maximum are three separate numbers. A caller that
    // lengthens the delivery step by step has to apply the maximum itself.
    float PortOrderInitialDeliveryTime() const;
    float PortOrderIncreaseDeliveryTime() const;
    float PortOrderMaxDeliveryTime() const;

    // More of the factories and mines (the section is GetResourceFactoryAndMineSettings()).
    const MinesTimeSkipSettings& GetMinesTimeSkipSettings() const;
    const SpecialMineSettings* GetSpecialMineSettings(ResourceType type) const;
    const ResourceMineSettings* GetResourceMineSettings(ResourceType type) const;
    // Returns the same record type as GetResourceMineSettings() above, so a converting entry
    // cannot be told from a mine entry by its type. Keep track of which lookup a pointer came
    // from.
    const ResourceMineSettings* GetResourceConvertingSettings(ResourceType type) const;
    bool IsResourceMineUnlocked(ResourceType type) const;
    const std::vector<DedicatedFactoryDescriptor>& DedicatedFactories() const;
    int PipelineFactoryOutcomeLimit() const;
    int FallbackFactoryStorageLimit() const;

    // Farms and workers (farm_settings.h, resource_collector_settings.h; defined in their .cc).
    const FarmSettings& GetFarmSettings() const;

    // The suffix sets the whole section apart from GetResourceCollectorSettings(), which takes a
    // collector type and returns the entry for that one collector.
    const ResourceCollectorSettings& GetResourceCollectorSettingsSection() const;

    const std::vector<FarmDescriptor>& FarmDescriptors() const;
    const FarmDescriptor* GetFarmDescriptor(std::string_view farmId) const;
    // The animal is chosen by its index within the farm, so the price may differ between the first
    // and a later one. The value is a copy and there is no null to test; use GetMaxAnimalCount()
    // to keep the index within the farm's limit.
    ResourcePrice GetAnimalPrice(std::string_view farmId, int index) const;
    int GetMaxAnimalCount(std::string_view farmId) const;
    // Asks about an animal kind over all farms, whereas GetMaxAnimalCount() asks about one farm by
    // its id. The two are different limits, and a single farm can be full while the other farms
    // still have room.
    int GetMaxAnimalCountFromAllFarms(AIAnimalType type) const;
    const AIResourceCollectorSettings*
    GetResourceCollectorSettings(AIResourceCollectorType type) const;
    // Returns MineResourceSettings, which is not the ResourceMineSettings that
    // GetResourceMineSettings() returns. The first belongs with the resource collectors and the
    // second with the factories and mines, and both lookups take a resource type.
    const MineResourceSettings* GetQuarryResourceSettings(ResourceType type) const;

    // Healing, animals and animal forms (healing_and_animal_settings.h; defined in its .cc).
    const HealingSettings& GetHealingSettings() const;

    const AnimalSettings& GetAnimalSettings() const;

    const Game::PlayerAnimalFormSettings& GetPlayerAnimalFormSettings() const;

    float HeahthResourceSpawnChance() const;
    float HeahthResourceHealValue() const;
    float HealingFountainTimer() const;
    bool HealingFountainForVideo() const;
    bool FirstHealingFountainForFree() const;
    const AnimalDescriptor* GetAnimalDescriptor(AIAnimalType type) const;
    float HuntSensivity() const;
    float WildAnimalRespawnTimeout() const;

    // Emitters, liquids and fish (resource_emitter_settings.h; defined in its .cc).
    const ResourceEmitterParameters& GetResourceEmitterParameters() const;

    bool GrowOnEnableForPurchase() const;
    float FirstGrowTime() const;
    bool RewindTimeFix() const;
    float ToolOverheatTime() const;
    float ToolCoolingTime() const;
    const CommonResourceEmitterSettings& GetCommonResourceEmitterSettings() const;
    const std::vector<SpecialResourceEmitterSettings>& GetSpecialResourceEmitterSettings() const;
    const std::vector<ResourceEmitterSettings>& GetResourceEmitterSettings() const;
    // One entry for the type, where the overload above gives the list.
    // AddResourceEmitterSettings() appends an entry, which can move the existing ones in memory,
    // so fetch this pointer again after calling it.
    const ResourceEmitterSettings* GetResourceEmitterSettings(ResourceType resourceType) const;
    // Appends an entry of the type with the defaults (an editor action).
    void AddResourceEmitterSettings(ResourceType resourceType);
    const LiquidEmitterSettings* GetLiquidEmitterSettings(ResourceType resourceType) const;
    bool HasResourceEmitter(ResourceType resourceType) const;
    const FishResourceSet* GetFishCountSettings(FishResourceType type) const;
    int GetFishLevel(FishResourceType type) const;
    float GetFishCatchTime(FishResourceType type) const;
    // A pointer to the mission name, so a tool without such a mission can be answered with null.
    // Test it before comparing the text.
    const std::string* GetToolHintMissionLock(UpgradeType type) const;

    // Enemies (enemy_settings.h; defined in its .cc).
    const Game::EnemySettings& GetEnemySettings() const;

    const LevelBoostSet& EnemyLevelBoostSet() const;
    const Game::EnemyDescriptor* GetEnemyDescriptor(AIEnemyType type) const;
    // Keyed by enemy class, while GetEnemyDescriptor() and IsLocalEnemy() are keyed by enemy type.
    // GetLocalEnemyType() goes from a class to a type.
    int GetEnemyKillXP(AIEnemyClass enemyClass) const;
    float CaveCooldown() const;
    float DistantIslandCooldown() const;
    float RespawnEnemyTime() const;
    bool IsLocalEnemy(AIEnemyType type) const;
    AIEnemyType GetLocalEnemyType(AIEnemyClass enemyClass) const;
    int GetSpecialRaidEnemyLevelIndex(int specialRaidLevelIndex) const;

    // Reward chests (reward_chests_settings.h).
    const Game::RewardChestsSettings& RewardChests() const;

    // Arenas, raids and dungeons (arena_settings.h; defined in its .cc).
    const ArenaSettings& GetArenaSettings() const;

    AbilityAttackType GetAbilityDemo(int index) const;
    bool EnableBonusLoot() const;
    const LootSetup& BonusLootSetup() const;
    const ArenaSkipTimeSettings& ArenaSkipTimerSettings() const;
    const std::vector<SphereChanceData>& GetSphereRebornData() const;
    const std::vector<SphereChanceData>& GetSphereDropData() const;
    float GetArenaScore(AIEnemyClass enemyClass) const;
    // Both counts are plain ints, ordinary glyphs first and special glyphs second. Swapping them
    // compiles, so check the order at the call. The reward is returned by value and can be changed
    // without affecting the stored ones.
    ArenaReward GetArenaReward(int commonGlyphs, int specialGlyphs) const;
    int GetSpheresMergeCountFor(ResourceType sphereType) const;
    const ArenaEmemySet* GetArenaEnemySet(std::string_view name) const;
    // The set named "Cave G_Simple", or null.
    const ArenaEmemySet* GetDefaultArenaEnemySet() const;
    int GetChunkDifficulty(CaveChunkType type, int tier) const;
    int GetChunkWaveCount(EnemyLevelMode mode) const;
    const std::string& DefaultArenaWeapon() const;

    // Mine passes (mine_pass_settings.h; defined in its .cc): the first pass of the id, or null.
    const MinePassConfig* GetMinePassConfig(std::string_view id) const;

    // The exchanger, conversions and themed stores (resource_exchanger_settings.h; defined in
    // its .cc).
    const Game::ResourceExchangerSettings& ResourceExchanger() const;
    const Game::ConvertableResourcesSettings& ConvertableResourcesSettings() const;
    const Game::FacadeStoreSettings& FacadeStoreSettings() const;

    // Daily missions and the daily store (daily_missions_settings.h; defined in its .cc).
    const DailyMissionsLibrary& DailyMissions() const;
    const DailyMissionsViewSettings& DailyMissionViewSettings() const;
    // The section has the type LevelDailySet, but its member and remote name is
    // _levelDailyMissionSet. The alias LevelDailyMissionSet is another name and is not the type of
    // that member.
    const LevelDailySet& GetLevelDailySet() const;
    bool LevelDailyMissionSetEnabled() const;
    bool ShowDailyResourcePopup() const;
    int GemsPerVideo() const;
    int MaxOfferCount() const;
    float MissionDailyResourceCountMultiplier() const;
    const std::vector<int>& DailyOfferPriceOrder() const;
    // Both arguments are plain text, the level first and the mission second. Swapped names compile
    // and merely look for an entry that is not meant, so a null result is worth checking against
    // the order.
    const MissionDailyDataSet* GetMissionDailyDataSet(std::string_view level,
                                                      std::string_view mission) const;

    // The in-game store (iap_settings.h; defined in its .cc; the section is IAPSettings()).
    bool IapStoreAvailable() const;
    const Game::IAPStoreSettings& IAPStoreSettings() const;
    // Not to be confused with NoAdsScreenSettings(), which is a section stored directly in this
    // class. No member here has the type returned by this call; it belongs to the store section.
    const Sunmeadow::NoAdsSettings& NoAdsSettings() const;
    const std::vector<ResourceType>& ShopResourceOrder() const;
    const std::vector<IAPStoreBundleType>& IapStorePackOneUseForced() const;
    const std::vector<std::string>& RemoveAdsProductIds() const;
    int BagExtendCapacityValue() const;
    const std::vector<BundleOfferConfig>& BundleOfferConfigs() const;
    const std::string& DefaultOffer() const;
    bool AutoShowTicketsStore() const;
    float AutoShowTicketsStoreDelay() const;
    bool ShowStarterPackInStoreImmediately() const;
    // This and the two values below it are plain ints and not enums, so the type admits numbers
    // that a caller has no case for. A switch over them needs a default branch.
    int BundleOfferScreentType() const;
    int SmallOfferScreentType() const;
    int FullscreenOfferStyle() const;
    float TraderYOffset() const;
    bool BagExtensionEveryPurchaseEnable() const;
    bool ShopResourceOffersOutlineEnabled() const;
    // This and the next accessor differ by little more than word order, and both return an int.
    // They are two separate values, so a swapped pair builds without a warning.
    int ShopMoneyCountForRewardedVideo() const;
    int ShopMoneyRewardedVideoCount() const;
    const std::string& AllDailySlotsAfterMission() const;
    // The mission names come as three After and To accessors sharing the endings none, 2 and 3.
    // Each is a string of its own and not a list entry, so a further pair means new accessors and
    // new readers. RaidStoreBundleAfterMissionStart() has no To counterpart.
    const std::string& GemsStoreBundleAfterMissionStart() const;
    const std::string& GemsStoreBundleAfterMissionStart2() const;
    const std::string& GemsStoreBundleAfterMissionStart3() const;
    const std::string& GemsStoreBundleToMissionStart() const;
    const std::string& GemsStoreBundleToMissionStart2() const;
    const std::string& GemsStoreBundleToMissionStart3() const;
    const std::string& RaidStoreBundleAfterMissionStart() const;
    const IAPStarterPackSettings& StarterPackSettings() const;
    float GetIAPResourceOfferCooldown(IAPStoreBundleType type) const;
    bool IsProductRemoveAds(std::string_view productID) const;
    bool IsProductExtendsBagCapacity(std::string_view productID) const;
    const StoreIAPResourceVisualConfig*
    GetStoreResourceVisualConfig(ResourceType resourceType) const;
    bool IsStorePackDisabledInScreen(IAPStoreBundleType bundleType) const;
    const IAPStoreLimitedBundleTime* GetIAPStoreLimitedBundleTime(IAPStoreBundleType type,
                                                                  int bundleShowsTime) const;
    bool TryGetResourceSpecialOfferColor(std::string_view offerId,
                                         ResourceSpecialOfferColor& color) const;
    // Asks for the bundle offer of a mission, while the next call asks for the other kind of offer
    // by the same id. The records are unrelated types, and each pointer has to be tested by
    // itself.
    const BundleOfferConfig* GetBundleOfferConfigForMission(std::string_view missionID) const;
    const IapOfferConfig* GetIapOfferConfigForMission(std::string_view missionID) const;
    bool IsNoAdsAvailable() const;
    bool IsNoAdsHudFlareFxEnabled() const;
    bool StoreNoAdsAvailable() const;
    bool IsNoAdsAvailableWithActiveVip() const;
    bool IsNoAdsForceAfterRateApp() const;
    // Returns a delay as a float in spite of its Is prefix. Used as a condition it would still
    // compile and merely test for a nonzero delay; the switch that goes with it is
    // IsNoAdsForceAfterRateApp().
    float IsNoAdsForceAfterRateAppDelay() const;
    int NoAdsForceAfterInterstitialNumber() const;
    const std::string& GetDefaultNoAdsProductID() const;

    // The shop's exchange rates (shop_settings.h; defined in its .cc).
    const ShopSettings& GetShopSettings() const;
    float BlackMarketFactor() const;
    bool PriceInGemsOnly() const;
    const std::string& StartResourceExchangeMission() const;
    ResourceType GemShopPriceResource() const;
    int GemPrice() const;
    float IapStoreFactor() const;
    const std::vector<ResourceExchangeRate>& GetResourceExchangeRates() const;
    const std::vector<ShellsExchangeRate>& GetShellsExchangeRates() const;
    const std::vector<GemsExchangeRate>& GetGemsExchangeRates() const;
    const ResourceExchangeRate* GetResourceExchangeRate(ResourceType type) const;
    // Returned as a copy in an optional, so the caller can adjust the rate without changing the
    // stored one. GetResourceExchangeRate() above takes the same type but returns a pointer to
    // const, so the two results are tested alike yet have different lifetimes.
    std::optional<ResourceExchangeRate> GetStoreResourceExchangeRate(ResourceType type) const;
    std::vector<ResourceType> GetStoreResourceExchangeRateTypes() const;
    int GetGemShopPrice(ResourceType type) const;
    std::vector<ResourceSet> GetMissionResourceRequirements(std::string_view missionId) const;

    // World offers and the trader's looks (offer_settings.h; defined in its .cc).
    const OfferSettings& GetOfferSettings() const;
    bool ToolBoostEnabled() const;
    float OfferTime() const;
    float BoostTime() const;
    float BoostCooldownTime() const;
    float ChestCooldownTime() const;
    int ChestMoneyXPeriod() const;
    float ResourceDownScale() const;
    const std::string& OffersAfterMission() const;
    bool SaveActiveOfferTime() const;
    bool SaveBoostActivityTime() const;
    bool SaveBoostCooldownTime() const;
    bool IsStaticOfferDisabled(UpgradeType upgradeType) const;
    // An int, where EquipmentDropChance() and FossilHoleSpawnChance() are floats. An int cannot
    // hold a fraction between 0 and 1, so do not compare or roll the two kinds in the same way.
    int GetOfferDropChance(OfferResourceType offerType) const;
    // Returned by value, so there is a set to read for whatever step is passed. The signature does
    // not tell whether the step had a set of its own.
    ChestResourceSet GetChestResourceSet(int step) const;
    const OfferTraderVisulPreset* GetTraderVisualPreset(std::string_view offerId) const;

    // Skipping time (skip_time_settings.h; defined in its .cc).
    const SkipTimeSettings& GetSkipTimeSettings() const;
    const std::vector<SkipTimeResourceDescriptor>& SkipTimeDesourceDescriptors() const;
    bool QuickSkipWithoutOverflow() const;
    std::vector<ResourceType> GetSkipTimeResources() const;
    const SkipTimeResourceDescriptor*
    GetSkipTimeResourceDescrioptor(ResourceType resourceType) const;
    // Finds the list of resource types that goes with one resource. The pointer separates a
    // resource without a group, which is null, from a group that has no members.
    const std::vector<ResourceType>* GetSkipTimeGroup(ResourceType resourceType) const;
    const SkipTimePrice& GetSkipTimePrice() const;
    const SkipTimeTutorialSettings& GetSkipTimeTuturialSettings() const;

    // The home (home_settings.h; defined in its .cc).
    const HomeSettings& GetHomeSettings() const;
    bool UseHome() const;
    float HomeDesignCameraDistance() const;
    const std::string& LockedRoomFloor() const;
    const std::string& LockedRoomWalls() const;
    const std::string& DefaultRoomFloor() const;
    const std::string& DefaultRoomWalls() const;
    const std::vector<HomeUpgradeVisualContainer>& HomeUpgradeVisualContainers() const;
    const std::string& FirstPurchaseTutorialHomeProductPurchaseId() const;
    const std::string& FirstTutorialHomeProductPurchaseId() const;
    const std::vector<std::string>& FirstHomePartsForShop() const;
    const std::vector<HomePartLevelDropDescriptor>& HomePartLevelDropDescriptors() const;
    const std::vector<HomePartContentDescriptor>& HomePartContentDescriptors() const;
    const std::vector<HomePartEconomyDescriptor>& HomePartEconomyDescriptors() const;
    float HomeShopPresentationTime() const;
    int UpgradeHomeTutorialCount() const;
    const std::vector<std::string>& PrePurchasedHomeParts() const;
    std::vector<std::string> GetHomePartsForDropInHomeAndShop() const;
    bool IsHomePartForDrop(std::string_view id) const;
    // Gives whole descriptors as copies, where FirstHomePartsForShop() gives the part ids as a
    // stored list. Use the ids for membership checks and this one when the content is needed,
    // since every call copies.
    std::vector<HomePartContentDescriptor> GetFirstHomePartsForShop() const;
    std::vector<HomePartContentDescriptor>
    GetHomePartContentDescriptors(HomeScreenType screenType) const;
    // A home part is described by two records, content here and economy in the next lookup, both
    // found by the same id. Finding one does not prove that the other exists, so test both
    // pointers.
    const HomePartContentDescriptor* GetHomePartContentDescriptor(std::string_view id) const;
    const HomePartEconomyDescriptor* GetHomePartEconomyDescriptor(std::string_view id) const;
    const HomeShopPlaceDescriptor* GetHomeShopPlaceDescriptor(std::string_view id) const;
    Engine::Vector3Int GetRoomSize(HomeRoomType roomType, int homeLevel) const;
    bool IsRoomAwailable(HomeRoomType roomType, int homeLevel) const;
    bool IsRoomForPurchase(HomeRoomType roomType, int homeLevel) const;
    // The argument is the level the home has now and not the level being bought: for the step from
    // 3 to 4, pass 3.
    int GetHomeUpgradePrice(int currentLevel) const;

    // Pets (pet_settings.h; defined in its .cc).
    const PetSettings& Pets() const;
    // Two flags of the same type stand side by side, the battle zone first and the arena second,
    // so a swapped pair compiles. The speed depends on where the pet is, so ask again when the
    // player enters or leaves such a place.
    float GetPetSpeed(CharacterPetType type, bool isBattleZone, bool isArena) const;
    CharacterPetType GetPetOverride(CharacterPetType type, int id) const;
    bool IsPetLocked(CharacterPetType type) const;
    // The reverse of GetLockedPetLockId(): from a lock id to the pet kind. The answer is an enum
    // value, so an unknown id cannot be reported as null. The string methods below, by contrast,
    // use an empty string to say that a pet is not locked.
    CharacterPetType GetLockedPetType(std::string_view lockId) const;
    // The lock id of the kind's lock entry; "" when the kind is not locked.
    std::string GetLockedPetLockId(CharacterPetType type) const;
    // The same lock id, not the event id (as the game has always answered); "" when not locked.
    std::string GetLockedPetEventId(CharacterPetType type) const;

    // Backpacks and cosmetics (backpack_settings.h; defined in its .cc).
    const BackpackSettings& Backpacks() const;

    const Game::WardrobeSettings& WardrobeSettings() const;

    const Game::BuildingsViewSettings& BuildingsViewSettings() const;

    // Lottery (lottery_settings.h; defined in its .cc).
    const LotterySettings& GetLotterySettings() const;

    // Battle and farm passes (pass_settings.h; defined in its .cc).
    const BattlePassSettings& GetBattlePassSettings() const;
    const Game::FarmPassSettings& GetFarmPassSettings() const;
    bool IsBattlePassEnabled() const;
    const std::vector<BattlePassSet>& BattlePasses() const;
    const RewardSettings& BattlePassDefaultReward() const;
    float BattlePassScreenShowTimeoutMinutes() const;
    const std::string& BattlePassMissionToUnlock() const;
    // The pointer is both the pass and the answer to whether it exists, so a caller that needs the
    // data can test it and skip ContainsBattlePass(), which would ask the same question twice.
    const BattlePassSet* GetBattlePass(std::string_view passID) const;
    bool ContainsBattlePass(std::string_view passID) const;
    int GetBattlePassNumber(std::string_view passID) const;
    bool IsFarmPassEnabled() const;
    float FarmPassScreenShowTimeoutMinutes() const;
    const RewardSettings& FarmPassDefaultReward() const;
    const std::string& FarmPassMissionToUnlock() const;
    bool UseFarmPassPremiumScreen() const;
    const std::vector<MissionWeight>& PassMissionWeights() const;
    // The effective farm passes (see FarmPassSettings::FarmPasses).
    const std::vector<FarmPassSet>& FarmPasses() const;
    // Leaving the optional empty means that no version is given, which differs from passing
    // version 0. ResetFarmPassCache() drops the cached list of effective passes, so fetch this
    // pointer and the list from FarmPasses() again after a reset.
    const FarmPassSet* FindRelevantFarmPassSet(std::string_view passId,
                                               std::optional<int> version) const;
    float FarmPassMissionUpgradeCostMultiplier() const;

    // The mine mini-game (mine_mini_game_settings.h; defined in its .cc).
    const MineMiniGameSettings& GetMineMiniGameSettings() const;
    // A second section beside MineMiniGameSettings, stored as _mineMiniGameContentViewSettings.
    // Only the gameplay section has an edit accessor here, EditMineMiniGameSettings(); this one is
    // read only through the public interface.
    const MineMiniGameViewSettings& MineMiniGameContentViewSettings() const;

    // The island action queue, fast travel, social pages, content downloads and the intro
    // (travel_and_social_settings.h; defined in its .cc).
    const GameSessionSettings& GetGameSessionSettings() const;
    bool GameSessionSchedulerEnabled() const;
    int GetGameSessionActionPriority(GameSessionActionType type) const;
    bool IsGameSessionActionBeforeGameplayStarts(GameSessionActionType type) const;
    const FastTravelSettings& FastTravelMapSettings() const;
    int FastTravelResourcesVfxNum() const;
    // Returned by value, so the string is a temporary at the call. Store it before taking a
    // string_view or a character pointer from it, or the view dangles when the statement ends.
    std::string FastTravelUnlockLevel() const;
    int FastTravelPrice() const;
    const SocialSettings& Social() const;
    const ContentDownloadSettings& GetContentDownloadSettings() const;
    const Game::IntroSettings& GetIntroSettings() const;

    // Diving, construction, liquids and dismantlable resources (world_mechanics_settings.h), the
    // settlement (settlement_settings.h); defined in their .cc.
    const UnderwaterSettings& GetUnderwaterSettings() const;
    const ConstructionSettings& ConstructionSetting() const;
    const LiquidSettings& LiquidSetting() const;
    const DismantlableResourceSettings& GetDismantlableResourceSettings() const;
    const SettlementSettings& Settlement() const;
    int GetSettlementSameWorkersMaxCount(AIResourceCollectorType collectorType,
                                         std::string_view levelName) const;
    const SpriteReference* GetNPCSprite(AINPCType type) const;
    const SpriteReference* GetNPCTaskSprite(AINPCType type) const;

    // Missions (mission_settings.h; defined in mission_settings.cc).
    const MissionSettings& MissionSettingsInternal() const;

    // Finds the missions of one level and returns a pointer, so a level without a list needs a
    // null test. EnumerateLevelNames() gives level names as copies to iterate over.
    const MissionsList* GetMissionsListFor(std::string_view level) const;
    std::vector<std::string> EnumerateLevelNames() const;
    int GetNewMissionTarget(std::string_view missionKey) const;
    float GetMissionHintArrowLifeTime(std::string_view mission) const;
    // The one method of this block that is not const, so it may change the stored missions. Treat
    // pointers taken from GetMissionsListFor() before the call as stale and fetch them again.
    void ApplyMissionOverrides();
    // Const and without a result, so the check does not hand its findings to the caller and does
    // not repair the missions through this interface.
    void CheckMissionDuplicates() const;

    // Drops the cached effective farm-pass list after a remote application.
    void ResetFarmPassCache();

    // The stored members in groups, in the order they are stored (game_settings_fields.h); each
    // group compiles as a record part in a file of its own. A template, so that the groups are
    // needed only where the codecs or the member walks use them.
    class ServiceFields;
    // The groups are nested in GameSettings, which gives them access to its private members and so
    // lets them list the stored fields. They are only declared here; a file that instantiates
    // Fields() or a walk needs the groups to be known there.
    class ProgressFields;
    class EconomyFields;
    class HeroAndOfferFields;
    class WorldFields;
    class StoreFields;
    class PassAndSocialFields;
    class MiniGameAndMechanicsFields;

    // The parameter exists to delay lookup: with the default, T::ServiceFields is this class's own
    // group, but the compiler resolves it at the first use of Fields() and not while reading the
    // class. The default is the intended argument, since another type would need the same eight
    // nested names.
    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::InlineGroup;
        // A walk meets the groups in the order of this tuple, so it has to agree with the stored
        // order. A new group must be declared above and added here as well; a group that is only
        // declared would be passed over when sections are created, checked and visited, without
        // any compile error.
        return std::tuple{InlineGroup<typename T::ServiceFields>(),
                          InlineGroup<typename T::ProgressFields>(),
                          InlineGroup<typename T::EconomyFields>(),
                          InlineGroup<typename T::HeroAndOfferFields>(),
                          InlineGroup<typename T::WorldFields>(),
                          InlineGroup<typename T::StoreFields>(),
                          InlineGroup<typename T::PassAndSocialFields>(),
                          InlineGroup<typename T::MiniGameAndMechanicsFields>()};
    }

private:
    // Friendship opens the private part to these two classes, including the section handles and
    // ForEachExternalSection(). Everyone else is held to the accessors, so renaming a private
    // member here can break just this class, its nested types and these friends.
    friend class GameSettingsLoader;
    friend class GameSettingsRemoteConfig;

    // Where a section is stored is said by its member's type. An inline section is a record
    // inside the asset's own file, owned by the asset; a file section is an asset of its own
    // (a Loomwork::GameSettingsExternalSection) in the file named after its type.
    template <class S>
    using InlineSection = Runtime::Owned<S>;
    // Shared ownership means that another holder can keep a section asset alive after the settings
    // are gone, and that an edit through this handle is seen by every holder. Assigning a new
    // asset to the member does not redirect those who copied the old pointer.
    template <class S>
    using FileSection = std::shared_ptr<S>;

    using ExternalSectionVisit = std::function<void(std::string_view field, Engine::Object& asset,
                                                    Runtime::RecordRef record)>;

    // Calls visit(field, asset, record) for every external section, in declaration order.
    void ForEachExternalSection(const ExternalSectionVisit& visit);

    // What the asset does with each section of one field group: create it with its code
    // defaults, check it is not null, visit it when it is external. Compiled in the group's file
    // (game_settings_fields.h), so that no file instantiates every section.
    template <class Group>
    struct FieldGroupWalks {
        // The struct holds no state, so the settings object is passed in. A file section's handle
        // starts out as a null shared pointer, so until this has run for its group, or a load has
        // filled it, there is no section to read.
        static void CreateSections(GameSettings& settings);
        // Takes the settings as const, so it can report an empty handle but not fill it. When
        // several sections are null, the order in which the groups are walked decides which one is
        // found first.
        static void CheckSections(const GameSettings& settings);
        // The same visitor object is passed to each group by const reference, so state that it
        // captures by reference carries over from one group to the next. Groups that hold inline
        // sections alone have nothing to pass to it.
        static void VisitExternalSections(GameSettings& settings,
                                          const ExternalSectionVisit& visit);
    };

    // Calls walk.template operator()<Group>() for each field group, in stored order.
    template <class Walk>
    static void ForEachFieldGroup(Walk&& walk) {
        // The tuple elements serve to carry types: each has its group as the nested type Value,
        // and remove_cvref_t strips the const reference so that Value can be named. The walk gets
        // no argument from which to deduce the group, hence the explicit call of its operator()
        // template. A fold over the comma operator runs from left to right, so ServiceFields comes
        // first and MiniGameAndMechanicsFields last; if one call throws, the groups after it are
        // not visited.
        std::apply(
            [&walk](const auto&... group) {
                (walk.template operator()<typename std::remove_cvref_t<decltype(group)>::Value>(),
                 ...);
            },
            Fields());
    }

    // The section `section` holds; fails naming `field` when it holds none.
    template <class Held>
    static typename Held::element_type& Section(const Held& section, std::string_view field) {
        // A handle passed here must be comparable with nullptr, support `*` and name its
        // element_type. std::shared_ptr does all three, and Owned has to as well, because the edit
        // accessors pass it in.
        if (section == nullptr) {
            // Does not come back, as its [[noreturn]] declaration promises, so the dereference
            // below is reached only when there is a section.
            FailMissingSection(field);
        }
        // The handle is const but the section it yields is not: constness stops at the handle, as
        // with std::shared_ptr. A const method that uses this helper must therefore add const in
        // its own return type, or it would let callers modify the section.
        return *section;
    }

    // Kept out of the template, so the error path is compiled once and not for each section type.
    // [[noreturn]] is binding: an implementation that returned would be undefined behaviour, so it
    // has to throw or end the program on every path.
    [[noreturn]] static void FailMissingSection(std::string_view field);

    std::vector<std::string> _debugLevels;
    // The initialisers here and below are the values of a newly built object, before an asset or a
    // remote configuration is applied. Changing one does not change a value that the asset already
    // stores.
    bool _gameAnalyticsLog = false;
    int _startingMoney = 100;
    int _showRateAppAfterLevel = 7;
    // Off by default, so the second threshold of 15 below is stored but not switched on until data
    // or SetShowInterstitialsAfterLevel2() says so.
    bool _useDeferredInterstitials = false;
    int _showInterstitialsAfterLevel = 7;
    int _showInterstitialsAfterLevel2 = 15;
    int _showStoreAfterLevel = 7;
    // A set of platforms under a yes-or-no name, as _isGameVersionServiceEnabled below is a set of
    // modes. Remote overrides address members by these names, so giving one a better-fitting name
    // would cut it off from existing overrides.
    Loomwork::Platforms _isBannerEnabled = Loomwork::Platforms::Android;
    bool _isSupportServiceEnabled = true;
    Loomwork::OperatingMode _isGameVersionServiceEnabled = Loomwork::OperatingMode::Player;
    Loomwork::TargetFrameRateMode _targetFrameRateMode =
        Loomwork::TargetFrameRateMode::ClosedTo90Hz;
    bool _fogOfWar = true;
    float _fogOfWarPlayerRadius = 6;
    float _fogOfWarArenaPlayerRadius = 6;
    bool _showGameUpdateInfoScreen = true;
    std::string _showGameUpdateInfoScreenAfterMission = "EscapePrincess";

    // From here on the members are section handles, and the wrapper in the type decides where the
    // data is stored. Turning an InlineSection into a FileSection moves its data to another file,
    // so the authored data has to move with it. A new section also has to be listed in a field
    // group, or the walks will not create or check it.
    InlineSection<Game::LocalizationSettings> _localization;
    InlineSection<Game::NakamaSettings> _nakamaSettings;
    InlineSection<Game::CloudSaveSettings> _cloudSaveSettings;
    InlineSection<Game::RemoteOffersSettings> _remoteOffersSettings;
    InlineSection<Game::NoAdsScreenSettings> _noAdsScreenSettings;
    InlineSection<Game::UserSegregationSettings> _userSegregationSettings;
    InlineSection<Game::PayerPredictionSettings> _payerPredictionSettings;
    InlineSection<Game::TapjoySettings> _tapjoySettings;
    InlineSection<Game::OfferWallsSettings> _offerWallsSettings;
    InlineSection<VipSettings> _vipSettings;
    InlineSection<VipChestSettings> _vipChestSettings;
    InlineSection<LevelSettings> _levelSettings;
    InlineSection<MissionSettings> _missionSettings;
    InlineSection<QuestSettings> _questSettings;
    // The events area is split in two: its settings are an asset of their own, while
    // _gameEventsAssets below stays inside the main asset. A change to the events may therefore
    // touch two files.
    FileSection<Game::GameEventsSettings> _gameEventsSettings;
    InlineSection<Game::GameEventsAssets> _gameEventsAssets;
    FileSection<Game::SpecialBossZoneSettings> _specialBossZoneSettings;
    InlineSection<TradePortSettings> _tradePortSettings;
    InlineSection<ResourceHintSettings> _resourceHintSettings;
    InlineSection<ResourceSettings> _resourceSettings;
    InlineSection<ResourceViewSettings> _resourceViewSettings;
    InlineSection<Game::ResourceOfferSettings> _resourceOfferSettings;
    FileSection<Game::UpgradeSettings> _upgradeSettings;
    InlineSection<Game::BigMonumentRewardSettings> _bigMonumentRewardSettings;
    // Read through UnlimitedResourceReceiversSettings(). The type name says something else, so
    // search for the member name when tracing an override or a missing-section error.
    FileSection<Game::UnlimitedUnlocableSettings> _unlimitedResourceReceivers;
    InlineSection<Game::ProductsSettings> _productsSettings;
    FileSection<Game::MonumentSettings> _monumentSettings;
    InlineSection<XPSettings> _xpSettings;
    InlineSection<InventorySettings> _inventorySettings;
    InlineSection<BackpackSettings> _backpackSettings;
    InlineSection<Game::WardrobeSettings> _wardrobeSettings;
    InlineSection<Game::BuildingsViewSettings> _buildingsViewSettings;
    InlineSection<OfferSettings> _offerSettings;
    InlineSection<OfferTraderVisulSettings> _offerVisualSettings;
    FileSection<Game::FreePaidOfferSettings> _freePaidOfferSettings;
    InlineSection<PetSettings> _petSettings;
    FileSection<Game::ResourceFactoryAndMineSettings> _resourceFactoryAndMineSettings;
    InlineSection<ResourceCollectorSettings> _resourceCollectorSettings;
    InlineSection<ResourceEmitterParameters> _resourceEmitterParameters;
    InlineSection<ZoneSetting> _zoneSetting;
    InlineSection<ArenaSettings> _arenaSettings;
    InlineSection<HealingSettings> _healingSettings;
    InlineSection<AnimalSettings> _animalSettings;
    FileSection<Game::EnemySettings> _enemySettings;
    FileSection<Game::PlayerCharacterSettings> _playerCharacterSettings;
    InlineSection<HavenloftSettings> _havenloftSettings;
    FileSection<Game::ShopSettings> _shopSettings;
    InlineSection<WildIslandSettings> _wildIslandSettings;
    InlineSection<HomeSettings> _homeSettings;
    FileSection<Game::DailyMissionsLibrary> _dailyMissionsLibrary;
    FileSection<Game::DailyMissionsViewSettings> _dailyMissionViewSettings;
    FileSection<Game::IAPSettings> _iapSettings;
    // Stored inline under a name that differs from its type. GetLevelDailySet() is the accessor
    // for a section of this type.
    InlineSection<LevelDailySet> _levelDailyMissionSet;
    FileSection<Game::RewardChestsSettings> _rewardChestsSettings;
    InlineSection<FarmSettings> _farmSettings;
    // The farm pass is an asset of its own while the battle pass below is inline, so a visit of
    // the external sections reaches the first and not the second.
    FileSection<Game::FarmPassSettings> _farmPassSettings;
    InlineSection<BattlePassSettings> _battlePassSettings;
    InlineSection<FastTravelSettings> _fastTravelSettings;
    InlineSection<Game::SettlementSettings> _settlementSettings;
    // Lacks the Settings ending that most neighbours have, as do _localization and
    // _resourceSellers. An override has to use this exact name, not one formed after the usual
    // pattern.
    InlineSection<Game::MailSettings> _mail;
    InlineSection<SocialSettings> _socialSettings;
    InlineSection<AfkPatrolSettings> _afkPatrolSettings;
    InlineSection<Game::ClansSettings> _clansSettings;
    FileSection<Game::RegattaSettings> _regattaSettings;
    InlineSection<Game::LeaderboardsSettings> _leaderboardsSettings;
    // No accessor here returns this section as a whole; public readers go through
    // GetMinePassConfig(), which finds a pass by its id.
    FileSection<Game::MinePassSettings> _minePassSettings;
    InlineSection<MineMiniGameSettings> _mineMiniGameSettings;
    InlineSection<MineMiniGameViewSettings> _mineMiniGameContentViewSettings;
    InlineSection<LotterySettings> _lotterySettings;
    FileSection<Game::ResourceExchangerSettings> _resourceExchangerSettings;
    InlineSection<GameSessionSettings> _gameSessionSettings;
    InlineSection<ContentDownloadSettings> _contentDownloadSettings;
    InlineSection<SkipTimeSettings> _skipTimeSettings;
    FileSection<Game::MedalsSettings> _medalsSettings;
    FileSection<Game::AchievementSettings> _achievementSettings;
    InlineSection<UnderwaterSettings> _underwaterSettings;
    InlineSection<ConstructionSettings> _constructionSettings;
    InlineSection<LiquidSettings> _liquidSettings;
    InlineSection<GameResourceSellerSettings> _resourceSellers;
    InlineSection<DismantlableResourceSettings> _dismantlableResourceSettings;
    InlineSection<Game::PlayerAnimalFormSettings> _playerAnimalFormSettings;
    InlineSection<Game::IntroSettings> _introSettings;
    FileSection<Game::FacadeStoreSettings> _facadeStoreSettings;
    FileSection<Game::ConvertableResourcesSettings> _convertableResourcesSettings;
};

// The name is a string literal, so renaming or moving the class does not change it. Keep it as it
// is if something still refers to the type by this text, or change both together.
RUNTIME_TYPE_NAME(GameSettings, "Game.GameSettings");

// The whole asset's conversions compile once, in game_settings_conversions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameSettings);

}  // namespace Game
