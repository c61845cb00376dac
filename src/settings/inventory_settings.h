#pragma once

// The equipment section: the item catalogue with each item's kind, tier and rarity boosts, how
// boost values grow with rarity and level (and the formula of retired items), level caps, tier
// drop rates, level-up, ascension and destruction prices, the shatter result of retired items,
// the arena hub store and the icons and texts of each stat.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "resources/resource_price.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_types.h"
#include "settings/rarity_boost.h"
#include "settings/sprite_reference.h"

namespace Game {

// A rarity and a number (a level cap).
class RarityIntPair {
public:
    ItemRarity Type() const { return _type; }

    int Value() const { return _value; }

    template <class Self = RarityIntPair>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_value", &Self::_value, kAuthored)};
    }

private:
    ItemRarity _type = ItemRarity::Common;
    int _value = 0;
};

// The icon, text and display format of a stat.
class SettingsRecords::BoostTypeDescriptor {
public:
    StatType Type() const { return _type; }

    const std::string& DescriptionKey() const { return _descriptionKey; }

    const SpriteReference& Icon() const { return _icon; }

    const SpriteReference& IconSmall() const { return _iconSmall; }

    // The value is shown with decimals.
    bool FloatFormat() const { return _floatFormat; }

    Engine::Color AbilityUnderlayColor() const {
        return Engine::Color::From(_abilityUnderlayColor);
    }

    template <class Self = BoostTypeDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_type", &Self::_type, kAuthoredNotRemote),
            Field("_descriptionKey", &Self::_descriptionKey, kAuthoredNotRemote),
            Field("_icon", &Self::_icon, kAuthoredNotRemote),
            Field("_iconSmall", &Self::_iconSmall, kAuthoredNotRemote),
            Field("_floatFormat", &Self::_floatFormat, kAuthoredNotRemote),
            Field("_abilityUnderlayColor", &Self::_abilityUnderlayColor, kAuthoredNotRemote)};
    }

private:
    StatType _type = StatType::None;
    std::string _descriptionKey;
    SpriteReference _icon;
    SpriteReference _iconSmall;
    bool _floatFormat = false;
    Engine::Color32 _abilityUnderlayColor;
};

class SettingsRecords::BaseInventoryItemDescriptor {
public:
    const std::string& Id() const { return _id; }

    void SetID(std::string id) { _id = std::move(id); }

    template <class Self = BaseInventoryItemDescriptor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Self::_id, kAuthored)};
    }

private:
    std::string _id;
};

// A catalogue entry: the item's kind, tier, lowest rarity and the boosts it gives from each
// rarity on.
class SettingsRecords::InventoryItemEconomyDescriptor : public BaseInventoryItemDescriptor {
public:
    EquipmentItemType Type() const { return _type; }

    int Tier() const { return _tier; }

    ItemRarity MinRarity() const { return _minRarity; }

    const std::vector<RarityBoost>& RarityBoosts() const { return _rarityBoosts; }

    // A new list of the boosts whose rarity is at most `itemRarity`, in authored order.
    std::vector<RarityBoost> GetBoosts(ItemRarity itemRarity) const;

    // The drop rate of the item's tier, read from the loaded settings.
    float DropChance() const;

    template <class Self = InventoryItemEconomyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseInventoryItemDescriptor, Self>(),
                              std::tuple{Field("_type", &Self::_type, kAuthored),
                                         Field("_tier", &Self::_tier, kAuthored),
                                         Field("_minRarity", &Self::_minRarity, kAuthored),
                                         Field("_rarityBoosts", &Self::_rarityBoosts, kAuthored)});
    }

private:
    EquipmentItemType _type = EquipmentItemType::Helmet;
    int _tier = 1;
    ItemRarity _minRarity = ItemRarity::Common;
    std::vector<RarityBoost> _rarityBoosts;
};

// A level-up price band: the levels up to `MaxLevel` cost `Runes` runes and `Prices`.
class SettingsRecords::LevelUpPrice {
public:
    int MaxLevel() const { return _maxLevel; }

    int Runes() const { return _runes; }

    const std::vector<ResourcePrice>& Prices() const { return _prices; }

    template <class Self = LevelUpPrice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_maxLevel", &Self::_maxLevel, kAuthored),
                          Field("_runes", &Self::_runes, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored)};
    }

private:
    int _maxLevel = 0;
    int _runes = 0;
    std::vector<ResourcePrice> _prices;
};

// What ascending to `Rarity` costs (or what shattering an item of it returns).
class SettingsRecords::AscensionPrice {
public:
    ItemRarity Rarity() const { return _rarity; }

    const std::vector<ResourcePrice>& Prices() const { return _prices; }

    template <class Self = AscensionPrice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored)};
    }

private:
    ItemRarity _rarity = ItemRarity::Common;
    std::vector<ResourcePrice> _prices;
};

class SettingsRecords::WeaponAscensionPrices {
public:
    Game::DamageType DamageType() const { return _damageType; }

    const std::vector<AscensionPrice>& Prices() const { return _prices; }

    template <class Self = WeaponAscensionPrices>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_damageType", &Self::_damageType, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored)};
    }

private:
    Game::DamageType _damageType = Game::DamageType::Default;
    std::vector<AscensionPrice> _prices;
};

class SettingsRecords::EquipmentAscensionPrices {
public:
    EquipmentItemType EquipmentType() const { return _equipmentType; }

    const std::vector<AscensionPrice>& Prices() const { return _prices; }

    template <class Self = EquipmentAscensionPrices>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_equipmentType", &Self::_equipmentType, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored)};
    }

private:
    EquipmentItemType _equipmentType = EquipmentItemType::Helmet;
    std::vector<AscensionPrice> _prices;
};

// A product of the arena hub store: an amount of a resource for a price, so many times a period.
class SettingsRecords::TimeLimitedResourceStoreData {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    int ResourceAmount() const { return _resourceAmount; }

    const ResourcePrice& Price() const { return _price; }

    int MaxPurchaseLimit() const { return _maxPurchaseLimit; }

    TimePeriod Period() const { return _period; }

    // The period in seconds: a day, a week, 30 days, and 360 days for any other period.
    int GetSellTime() const;

    template <class Self = TimeLimitedResourceStoreData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_resourceAmount", &Self::_resourceAmount, kAuthored),
                          Field("_price", &Self::_price, kAuthored),
                          Field("_maxPurchaseLimit", &Self::_maxPurchaseLimit, kAuthored),
                          Field("_period", &Self::_period, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::None;
    int _resourceAmount = 1;
    ResourcePrice _price;
    int _maxPurchaseLimit = 1;
    TimePeriod _period = TimePeriod::Day;
};

class SettingsRecords::InventorySettings {
public:
    static constexpr float LegacyLevelMultiplier = 0.02f;

    // The rarity multiplier of retired items; 1 for a rarity without one (Mythic).
    static float LegacyRarityMultiplier(ItemRarity rarity);

    const std::vector<InventoryItemEconomyDescriptor>& InventoryItemEconomyDescriptors() const {
        return _inventoryItemEconomyDescriptors;
    }

    const std::vector<InventoryItemEconomyDescriptor>& EquipmentDescriptors() const {
        return _inventoryItemEconomyDescriptors;
    }

    bool AutoEquipInventory() const { return _autoEquipInventory; }

    const std::vector<float>& ItemsTierDropRates() const { return _itemsTierDropRates; }

    float ItemLevelPriceMultiplier() const { return _itemLevelPriceMultiplier; }

    float ItemSellCostModifier() const { return _itemSellCostModifier; }

    const std::string& InitialWeaponId() const { return _initialWeaponId; }

    const std::vector<Game::ResourceType>& ImportantResources() const {
        return _importantResources;
    }

    const std::vector<TimeLimitedResourceStoreData>& ArenaHubStoreData() const {
        return _arenaHubStoreData;
    }

    const std::vector<std::string>& ForbiddenToSellEquipment() const {
        return _forbiddenToSellEquipment;
    }

    // A boost value at a rarity and level. Retired items: value x the legacy rarity multiplier x
    // (level x 0.02 + 1). Others: the rarity's multiplier r and level growth g (each list read at
    // the rarity, clamped to its last entry) give r x value x (g x (level - 1) + 1); an empty list
    // counts as r = 1 or g = 0, with a warning.
    float RecalculateValue(float value, ItemRarity rarity, int level, bool isLegacy) const;

    // The drop rate of a tier (clamped to the list); 0 with a warning for an empty list.
    float GetItemTierDropRate(int tier) const;

    // The price multiplier of a rarity; 1 outside the list.
    float GetItemPriceMultiplier(ItemRarity rarity) const;

    // The cap of the rarity's first pair when above 1; else (or without a pair) 1.
    int GetItemLevelCap(ItemRarity rarity) const;

    // The level an item has: its stored level kept to 1 ... its rarity's cap.
    int GetItemLevel(const EquipmentItem& item) const;

    const BoostTypeDescriptor* GetBoostTypeDescriptor(StatType type) const;

    // The descriptor's key; empty without a descriptor.
    std::string GetBoostTypeDescriptionKey(StatType type) const;

    // The descriptor's icons; null without a descriptor.
    const SpriteReference* GetBoostIcon(StatType type) const;
    const SpriteReference* GetBoostIconSmall(StatType type) const;

    // The sprite named like the item in the item atlas, as the front end resolves it; none
    // without an atlas.
    std::optional<SpriteReference> GetInventoryItemSprite(std::string_view id) const;

    // The first catalogue entry with the id (exact comparison), or null.
    const InventoryItemEconomyDescriptor*
    GetEquipmentItemEconomyDescriptor(std::string_view id) const;

    // A new list of the entries of a kind, in catalogue order.
    std::vector<const InventoryItemEconomyDescriptor*>
    GetInventoryItemDescriptorsByType(EquipmentItemType type) const;

    // Builds the catalogue maps once, from the list as it is then; they are kept for the run, also
    // when remote configuration later replaces the list.
    void InitializeInventoryMaps() const;

    // The kind of an item; None for an empty id, and None with an error for an unknown one.
    EquipmentItemType GetInventoryItemType(std::string_view id) const;

    bool IsEquipmentExist(std::string_view id) const;

    // The ids of a kind (the kept list itself); an empty list with an error for a kind without
    // items.
    const std::vector<std::string>& GetInventoryItemsOfType(EquipmentItemType type) const;

    // The first band whose cap is at least `level`, else the band with the highest cap (the
    // earlier on a tie); null for no bands.
    static const LevelUpPrice* GetLevelUpPriceFrom(const std::vector<LevelUpPrice>& prices,
                                                   int level);

    // The band's prices behind a first price of its runes in the kind's rune (None for a kind
    // without one); none without a band.
    std::optional<std::vector<ResourcePrice>> GetWeaponLevelUpPrice(WeaponType weaponType,
                                                                    int level) const;
    std::optional<std::vector<ResourcePrice>>
    GetEquipmentLevelUpPrice(EquipmentItemType equipmentType, int level) const;

    // The prices of ascending to `rarity`: by the kind of the item, for a weapon by the damage
    // type of its ability's debuff (Default without an ability). Null when there is none.
    const std::vector<ResourcePrice>* GetAscensionPrice(std::string_view itemID,
                                                        ItemRarity rarity) const;
    // For the rarity the item ascends to.
    const std::vector<ResourcePrice>* GetAscensionPrice(const EquipmentItem& item) const;
    const std::vector<ResourcePrice>* GetWeaponAscensionPrice(DamageType damageType,
                                                              ItemRarity rarity) const;
    const std::vector<ResourcePrice>* GetEquipmentAscensionPrice(EquipmentItemType type,
                                                                 ItemRarity rarity) const;

    // The runes of destroying an item, followed by the add-ons when they are switched on; none
    // for a kind without a rune.
    std::optional<std::vector<ResourcePrice>> GetWeaponDestructionResult(WeaponType weaponType,
                                                                         bool haveAbility) const;
    std::optional<std::vector<ResourcePrice>>
    GetEquipmentDestructionResult(EquipmentItemType type) const;

    // The prices of the rarity's first entry, else of the first entry; null for no entries.
    const std::vector<ResourcePrice>* GetLegacyItemShatterResult(ItemRarity rarity) const;

    // The resource types of every price of the lists, duplicates kept.
    std::vector<Game::ResourceType> GetLevelUpResources() const;
    std::vector<Game::ResourceType> GetAscensionResources() const;
    std::vector<Game::ResourceType> GetLegacyItemShatterResources() const;

    // The slots, never more than there are products.
    int ArenaHubStoreProductSlots() const;

    // The id the kind's shop offer shows next, from the save's last offered item ("random"
    // picks any item of the kind); null when there is none. Two generations of the rule.
    std::optional<std::string> GenerateItemOffer(EquipmentItemType kind, bool upgrade) const;
    std::optional<std::string> GenerateOfferItem(EquipmentItemType kind, bool upgrade) const;

    // Logs one line per weapon of the catalogue without a weapon descriptor, then
    // "Weapon validation completed.".
    void ValidateWeaponSettings(const PlayerCharacterSettings& hero) const;

    // Writes the catalogue report "inventory.txt" into the folder `directory`.
    void LogInventoryStats(const std::string& directory, const PlayerCharacterSettings& hero) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = InventorySettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_boostTypeDescriptor", &Self::_boostTypeDescriptor, kAuthoredNotRemote),
            Field("_inventoryItemSpriteAtlas", &Self::_inventoryItemSpriteAtlas,
                  kAuthoredNotRemote),
            Field("_inventoryItemEconomyDescriptors", &Self::_inventoryItemEconomyDescriptors,
                  kAuthored),
            Field("_autoEquipInventory", &Self::_autoEquipInventory, kAuthored),
            Field("_itemsTierDropRates", &Self::_itemsTierDropRates, kAuthored),
            Field("_itemsRarityMultipliers", &Self::_itemsRarityMultipliers, kAuthored),
            Field("_itemsRarityLevelMultipliers", &Self::_itemsRarityLevelMultipliers, kAuthored),
            Field("_itemsPriceMultiplier", &Self::_itemsPriceMultiplier, kAuthored),
            Field("_itemLevelPriceMultiplier", &Self::_itemLevelPriceMultiplier, kAuthored),
            Field("_itemSellCostModifier", &Self::_itemSellCostModifier, kAuthored),
            Field("_initialWeaponId", &Self::_initialWeaponId, kAuthored),
            Field("_rarityLevelCaps", &Self::_rarityLevelCaps, kAuthored),
            Field("_importantResources", &Self::_importantResources, kAuthored),
            Field("_weaponLevelUpPrices", &Self::_weaponLevelUpPrices, kAuthored),
            Field("_equipmentLevelUpPrices", &Self::_equipmentLevelUpPrices, kAuthored),
            Field("_weaponDestructionRunes", &Self::_weaponDestructionRunes, kAuthored),
            Field("_equipmentDestructionRunes", &Self::_equipmentDestructionRunes, kAuthored),
            Field("_useAdditionalResources", &Self::_useAdditionalResources, kAuthored),
            Field("_equipmentDestructionAddons", &Self::_equipmentDestructionAddons, kAuthored),
            Field("_weaponDestructionAddons", &Self::_weaponDestructionAddons, kAuthored),
            Field("_coolWeaponDestructionAddons", &Self::_coolWeaponDestructionAddons, kAuthored),
            Field("_weaponAscensionPrices", &Self::_weaponAscensionPrices, kAuthored),
            Field("_equipmentAscensionPrices", &Self::_equipmentAscensionPrices, kAuthored),
            Field("_arenaHubStoreProductSlots", &Self::_arenaHubStoreProductSlots, kAuthored),
            Field("_arenaHubStoreData", &Self::_arenaHubStoreData, kAuthored),
            Field("_legacyItemsShatterResources", &Self::_legacyItemsShatterResources, kAuthored),
            Field("_forbiddenToSellEquipment", &Self::_forbiddenToSellEquipment, kAuthored),
        };
    }

private:
    // The catalogue maps, built on first use and kept for the run.
    struct Maps {
        std::unordered_map<EquipmentItemType, std::vector<std::string>> itemsByType;
        std::unordered_map<std::string, EquipmentItemType> itemTypes;
        std::vector<std::string> itemNames;
    };

    const Maps& CatalogueMaps() const;

    std::vector<const InventoryItemEconomyDescriptor*> OfTier(EquipmentItemType kind,
                                                              int tier) const;

    std::vector<BoostTypeDescriptor> _boostTypeDescriptor;
    std::string _inventoryItemSpriteAtlas;
    std::vector<InventoryItemEconomyDescriptor> _inventoryItemEconomyDescriptors;
    bool _autoEquipInventory = true;
    std::vector<float> _itemsTierDropRates;
    std::vector<float> _itemsRarityMultipliers;
    std::vector<float> _itemsRarityLevelMultipliers;
    std::vector<float> _itemsPriceMultiplier;
    float _itemLevelPriceMultiplier = 0.01f;
    float _itemSellCostModifier = 0.6f;
    std::string _initialWeaponId = "wooden_sword_new";
    std::vector<RarityIntPair> _rarityLevelCaps;
    std::vector<Game::ResourceType> _importantResources;
    std::vector<LevelUpPrice> _weaponLevelUpPrices;
    std::vector<LevelUpPrice> _equipmentLevelUpPrices;
    int _weaponDestructionRunes = 10;
    int _equipmentDestructionRunes = 10;
    bool _useAdditionalResources = false;
    std::vector<ResourcePrice> _equipmentDestructionAddons;
    std::vector<ResourcePrice> _weaponDestructionAddons;
    std::vector<ResourcePrice> _coolWeaponDestructionAddons;
    std::vector<WeaponAscensionPrices> _weaponAscensionPrices;
    std::vector<EquipmentAscensionPrices> _equipmentAscensionPrices;
    int _arenaHubStoreProductSlots = 5;
    std::vector<TimeLimitedResourceStoreData> _arenaHubStoreData;
    std::vector<AscensionPrice> _legacyItemsShatterResources;
    std::vector<std::string> _forbiddenToSellEquipment;

    mutable std::optional<Maps> _maps;
};

// The section's conversions compile once, in inventory_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::InventorySettings);

}  // namespace Game
