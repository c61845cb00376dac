/*
 * Answers questions about equipment from the authored inventory settings: stat values, level caps,
 * drop rates, prices, what a destroyed item gives, and which item a shop offers next. Many answers
 * are searches of the settings' lists that give null, nullopt or a neutral value when nothing
 * fits. An item's type by id and the ids of a type come from maps built out of the item
 * descriptors at first use. The two offer generators also read and write the saved last offer of
 * an item kind. The GameSettings methods at the end pass their calls on to InventorySettings.
 */
#include "settings/inventory_settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "extensions/core/array_extensions.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "settings/resource_extensions.h"
#include "settings/save_queries.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

using Inventory = GameSettings::InventorySettings;
using Descriptor = GameSettings::InventoryItemEconomyDescriptor;

namespace {

// The offer generators climb no further than this tier when they look for a better item.
constexpr int kHighestOfferTier = 4;
// GenerateItemOffer saves this in place of an item id; while it stays saved, that kind's offers
// are drawn from all its tiers.
constexpr std::string_view kRandomOffer = "random";

// The entry of `list` at `index` kept to the list; `fallback` with a warning for an empty list.
float ClampedEntry(const std::vector<float>& list, int index, float fallback,
                   std::string_view member) {
    // An empty list would make the upper bound -1, and std::clamp is undefined when its bounds
    // cross, so this case is answered first.
    if (list.empty()) {
        Runtime::Console::LogWarning("_inventorySettings." + std::string(member) + " is empty; "
                                     + Runtime::Format("{0}", fallback) + " is used.");
        return fallback;
    }
    // With three entries, index 5 reads entry 2 and index -1 reads entry 0, so a rarity or tier
    // beyond the list takes its last value.
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Appends without looking for repeats: a resource named by two prices stands twice in the list.
template <class Entries>
void AddResourceTypes(std::vector<ResourceType>& types, const Entries& prices) {
    for (const ResourcePrice& price : prices) {
        types.push_back(price.Type());
    }
}

// The pool must hold at least one descriptor, as the drawn pointer is dereferenced at once.
const std::string& RandomId(const std::vector<const Descriptor*>& pool) {
    return Tarn::Extensions::ArrayExtensions::GetRandom(pool)->Id();
}

}  // namespace

std::vector<GameSettings::RarityBoost> Descriptor::GetBoosts(ItemRarity itemRarity) const {
    std::vector<RarityBoost> boosts;
    // An item keeps the boosts of the rarities below its own as well as those of its own, in the
    // authored order. The comparison relies on the order of ItemRarity's values.
    std::copy_if(_rarityBoosts.begin(), _rarityBoosts.end(), std::back_inserter(boosts),
                 [itemRarity](const RarityBoost& boost) { return boost.Rarity() <= itemRarity; });
    return boosts;
}

// A descriptor knows its tier but not the rate, which is listed per tier in the inventory
// settings. It asks the global settings, whichever object the descriptor belongs to.
float Descriptor::DropChance() const {
    return GameSettings::Get().InventorySettingsData().GetItemTierDropRate(_tier);
}

// The length of the period in seconds. A month counts as 30 days (30 * 86400 = 2592000), and a
// period not named here counts as 360 days.
int GameSettings::TimeLimitedResourceStoreData::GetSellTime() const {
    switch (_period) {
    case TimePeriod::Day:
        return 86400;
    case TimePeriod::Week:
        return 604800;
    case TimePeriod::Month:
        return 2592000;
    default:
        return 31104000;
    }
}

// Legacy items use this fixed table, while RecalculateValue takes the multipliers of other items
// from the settings. An unlisted rarity leaves the value unscaled.
float Inventory::LegacyRarityMultiplier(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Common:
        return 1;
    case ItemRarity::Uncommon:
        return 1.2f;
    case ItemRarity::Rare:
        return 1.5f;
    case ItemRarity::Epic:
        return 2;
    case ItemRarity::EpicPlus:
        return 2.5f;
    case ItemRarity::Legendary:
        return 4;
    case ItemRarity::LegendaryPlus:
        return 4.5f;
    default:
        return 1;
    }
}

float Inventory::RecalculateValue(float value, ItemRarity rarity, int level, bool isLegacy) const {
    // The legacy formula multiplies the growth by the level itself, so level 1 already adds one
    // step. The formula below counts from level - 1 and adds nothing at level 1.
    if (isLegacy) {
        return value * LegacyRarityMultiplier(rarity)
               * (static_cast<float>(level) * LegacyLevelMultiplier + 1);
    }
    const int index = static_cast<int>(rarity);
    // The fallbacks 1 and 0 are neutral: with both lists empty the value comes back as it went in.
    const float multiplier =
        ClampedEntry(_itemsRarityMultipliers, index, 1, "_itemsRarityMultipliers");
    const float growth =
        ClampedEntry(_itemsRarityLevelMultipliers, index, 0, "_itemsRarityLevelMultipliers");
    // Growth is linear, not compound: value 10, multiplier 2, growth 0.1 and level 3 give 2 * 10 *
    // (0.1 * 2 + 1) = 24.
    return multiplier * value * (growth * static_cast<float>(level - 1) + 1);
}

float Inventory::GetItemTierDropRate(int tier) const {
    // The tier is the list position as it stands, so tier 1 reads the second entry. An empty list
    // gives a rate of 0.
    return ClampedEntry(_itemsTierDropRates, tier, 0, "_itemsTierDropRates");
}

float Inventory::GetItemPriceMultiplier(ItemRarity rarity) const {
    // Unlike the lists read through ClampedEntry, a rarity outside this one gives 1 without a
    // warning, not the nearest entry.
    const auto index = static_cast<std::size_t>(rarity);
    return static_cast<int>(rarity) >= 0 && index < _itemsPriceMultiplier.size()
               ? _itemsPriceMultiplier[index]
               : 1;
}

int Inventory::GetItemLevelCap(ItemRarity rarity) const {
    const RarityIntPair* cap =
        FirstMatch(_rarityLevelCaps, [rarity](const auto& pair) { return pair.Type() == rarity; });
    // A missing entry and a cap below 1 both become 1, so the result can serve as the upper bound
    // of a range that starts at 1.
    return cap != nullptr && cap->Value() > 1 ? cap->Value() : 1;
}

int Inventory::GetItemLevel(const EquipmentItem& item) const {
    // The level is bounded when read and the item is left as it is: a stored 0 reads as 1, and a
    // stored 45 under a cap of 40 reads as 40.
    return std::clamp(item.StoredLevel(), 1, std::max(1, GetItemLevelCap(item.Rarity())));
}

const GameSettings::BoostTypeDescriptor* Inventory::GetBoostTypeDescriptor(StatType type) const {
    return FirstMatch(_boostTypeDescriptor,
                      [type](const auto& descriptor) { return descriptor.Type() == type; });
}

std::string Inventory::GetBoostTypeDescriptionKey(StatType type) const {
    // A stat without a descriptor gives an empty key here and null from the two icon getters
    // below.
    const BoostTypeDescriptor* descriptor = GetBoostTypeDescriptor(type);
    return descriptor == nullptr ? std::string() : descriptor->DescriptionKey();
}

const SpriteReference* Inventory::GetBoostIcon(StatType type) const {
    const BoostTypeDescriptor* descriptor = GetBoostTypeDescriptor(type);
    return descriptor == nullptr ? nullptr : &descriptor->Icon();
}

const SpriteReference* Inventory::GetBoostIconSmall(StatType type) const {
    const BoostTypeDescriptor* descriptor = GetBoostTypeDescriptor(type);
    return descriptor == nullptr ? nullptr : &descriptor->IconSmall();
}

std::optional<SpriteReference> Inventory::GetInventoryItemSprite(std::string_view id) const {
    // Without an atlas there is no path to build. With the atlas "items" and the id "bow" the
    // reference is "items/bow"; the id is not checked against the catalogue.
    if (_inventoryItemSpriteAtlas.empty()) {
        return std::nullopt;
    }
    return SpriteReference(_inventoryItemSpriteAtlas + "/" + std::string(id));
}

// Walks the list itself instead of the maps, and says nothing about an unknown id, where
// GetInventoryItemType logs an error.
const Descriptor* Inventory::GetEquipmentItemEconomyDescriptor(std::string_view id) const {
    return FirstMatch(_inventoryItemEconomyDescriptors,
                      [id](const auto& descriptor) { return descriptor.Id() == id; });
}

// The pointers lead into the settings' own descriptors, in catalogue order, and go stale if that
// vector changes. The list around them belongs to the caller, so OfTier can filter it in place.
std::vector<const Descriptor*>
Inventory::GetInventoryItemDescriptorsByType(EquipmentItemType type) const {
    std::vector<const Descriptor*> found;
    for (const Descriptor& descriptor : _inventoryItemEconomyDescriptors) {
        if (descriptor.Type() == type) {
            found.push_back(&descriptor);
        }
    }
    return found;
}

// Builds the maps at the first call and returns the same ones afterwards, so a later change to the
// descriptors goes unseen until _maps is emptied.
const Inventory::Maps& Inventory::CatalogueMaps() const {
    if (!_maps) {
        // Filled as a local and moved in at the end, so an exception on the way leaves _maps unset
        // and not half built.
        Maps maps;
        for (const Descriptor& descriptor : _inventoryItemEconomyDescriptors) {
            maps.itemsByType[descriptor.Type()].push_back(descriptor.Id());
            // For a repeated id the later descriptor's type replaces the earlier one, while the
            // two lists keep both entries.
            maps.itemTypes[descriptor.Id()] = descriptor.Type();
            maps.itemNames.push_back(descriptor.Id());
        }
        _maps = std::move(maps);
    }
    return *_maps;
}

// Lets a caller pay for the build before the first lookup needs it. Once the maps exist, the call
// changes nothing.
void Inventory::InitializeInventoryMaps() const {
    CatalogueMaps();
}

EquipmentItemType Inventory::GetInventoryItemType(std::string_view id) const {
    const Maps& maps = CatalogueMaps();
    // An empty id means no item and is answered quietly. An id that is set but unknown also gives
    // None, with an error in the log.
    if (id.empty()) {
        return EquipmentItemType::None;
    }
    auto found = maps.itemTypes.find(std::string(id));
    if (found == maps.itemTypes.end()) {
        Runtime::Console::LogError("Inventory item with id " + std::string(id) + " was not found.");
        return EquipmentItemType::None;
    }
    return found->second;
}

bool Inventory::IsEquipmentExist(std::string_view id) const {
    // Logs nothing on a miss, so it suits testing an id before GetInventoryItemType is asked about
    // it.
    return CatalogueMaps().itemTypes.contains(std::string(id));
}

const std::vector<std::string>& Inventory::GetInventoryItemsOfType(EquipmentItemType type) const {
    // Static, because the method returns a reference and the empty list must outlive the call.
    static const std::vector<std::string> none;
    const Maps& maps = CatalogueMaps();
    auto found = maps.itemsByType.find(type);
    if (found == maps.itemsByType.end()) {
        Runtime::Console::LogError(Runtime::Format("Inventory items with type {0} was not found.",
                                                   Runtime::EnumName(type)));
        return none;
    }
    return found->second;
}

const GameSettings::LevelUpPrice*
Inventory::GetLevelUpPriceFrom(const std::vector<LevelUpPrice>& prices, int level) {
    if (prices.empty()) {
        return nullptr;
    }
    // Takes the first band that reaches the level, so the bands must stand in rising order of
    // MaxLevel. With bands up to 10, 20 and 30, level 15 gets the second.
    const LevelUpPrice* band =
        FirstMatch(prices, [level](const auto& entry) { return entry.MaxLevel() >= level; });
    if (band != nullptr) {
        return band;
    }
    // Above the last band the highest one goes on applying: with bands up to 10, 20 and 30, level
    // 35 pays the price of the third.
    return &*std::max_element(prices.begin(), prices.end(), [](const auto& a, const auto& b) {
        return a.MaxLevel() < b.MaxLevel();
    });
}

namespace {

// A band holds a rune count without a type, because the type depends on the item; the two are
// joined here. A band of 5 runes and one other price gives two prices, the runes first. Without a
// band the result is nullopt, not an empty price.
std::optional<std::vector<ResourcePrice>> WithRunes(const GameSettings::LevelUpPrice* band,
                                                    ResourceType rune) {
    if (band == nullptr) {
        return std::nullopt;
    }
    std::vector<ResourcePrice> prices;
    prices.reserve(band->Prices().size() + 1);
    prices.emplace_back(rune, band->Runes());
    prices.insert(prices.end(), band->Prices().begin(), band->Prices().end());
    return prices;
}

// Two searches in a row: `key` finds the entry of a damage type or equipment type, then the rarity
// finds the price inside it. A miss in either gives null. A hit points into the settings, so it
// must not outlive them.
template <class Entries, class Key>
const std::vector<ResourcePrice>* AscensionPricesOf(const Entries& entries, Key key,
                                                    ItemRarity rarity) {
    const auto* entry = FirstMatch(entries, key);
    if (entry == nullptr) {
        return nullptr;
    }
    const auto* price =
        FirstMatch(entry->Prices(), [rarity](const auto& p) { return p.Rarity() == rarity; });
    return price == nullptr ? nullptr : &price->Prices();
}

std::optional<std::vector<ResourcePrice>> Destruction(ResourceType rune, int runes, bool addOns,
                                                      const std::vector<ResourcePrice>& extra) {
    // Without a rune type there is no result at all, even when `extra` has something to give.
    if (rune == ResourceType::None) {
        return std::nullopt;
    }
    std::vector<ResourcePrice> result{ResourcePrice(rune, runes)};
    if (addOns) {
        result.insert(result.end(), extra.begin(), extra.end());
    }
    return result;
}

}  // namespace

std::optional<std::vector<ResourcePrice>> Inventory::GetWeaponLevelUpPrice(WeaponType weaponType,
                                                                           int level) const {
    // The level picks the band and the weapon type picks just the rune, so all weapon types share
    // one list of bands.
    return WithRunes(GetLevelUpPriceFrom(_weaponLevelUpPrices, level),
                     ResourceExtensions::ToRuneType(weaponType));
}

std::optional<std::vector<ResourcePrice>>
Inventory::GetEquipmentLevelUpPrice(EquipmentItemType equipmentType, int level) const {
    return WithRunes(GetLevelUpPriceFrom(_equipmentLevelUpPrices, level),
                     ResourceExtensions::ToRuneType(equipmentType));
}

// The price of rising one step, so it is looked up under the rarity above the item's own. When no
// price is listed for that rarity, the result is null.
const std::vector<ResourcePrice>* Inventory::GetAscensionPrice(const EquipmentItem& item) const {
    return GetAscensionPrice(item.Id(),
                             static_cast<ItemRarity>(static_cast<int>(item.Rarity()) + 1));
}

const std::vector<ResourcePrice>* Inventory::GetAscensionPrice(std::string_view itemID,
                                                               ItemRarity rarity) const {
    // An unknown id comes back as None, with an error logged, and goes on as equipment of that
    // kind.
    const EquipmentItemType kind = GetInventoryItemType(itemID);
    if (kind != EquipmentItemType::Weapon) {
        return GetEquipmentAscensionPrice(kind, rarity);
    }
    // A weapon is priced by the damage type of its ability's debuff, so the path runs from the id
    // to the weapon, to its ability, to the type. A weapon without settings has no price; one
    // whose ability has no descriptor is priced as Default.
    const PlayerCharacterSettings& hero = GameSettings::Get().GetPlayerCharacterSettings();
    const WeaponDescriptor* weapon = hero.GetWeaponDescriptor(itemID);
    if (weapon == nullptr) {
        return nullptr;
    }
    const AbilityAttackDescriptor* ability = hero.GetAbilityDescriptor(weapon->AbilityAttackType());
    const DamageType damageType =
        ability == nullptr ? DamageType::Default : ability->Debuf().DamageType();
    return GetWeaponAscensionPrice(damageType, rarity);
}

const std::vector<ResourcePrice>* Inventory::GetWeaponAscensionPrice(DamageType damageType,
                                                                     ItemRarity rarity) const {
    return AscensionPricesOf(
        _weaponAscensionPrices,
        [damageType](const auto& entry) { return entry.DamageType() == damageType; }, rarity);
}

const std::vector<ResourcePrice>* Inventory::GetEquipmentAscensionPrice(EquipmentItemType type,
                                                                        ItemRarity rarity) const {
    return AscensionPricesOf(
        _equipmentAscensionPrices,
        [type](const auto& entry) { return entry.EquipmentType() == type; }, rarity);
}

std::optional<std::vector<ResourcePrice>>
Inventory::GetWeaponDestructionResult(WeaponType weaponType, bool haveAbility) const {
    // `haveAbility` chooses between two add-on lists and leaves the rune count alone. With
    // _useAdditionalResources off, the choice makes no difference.
    return Destruction(ResourceExtensions::ToRuneType(weaponType), _weaponDestructionRunes,
                       _useAdditionalResources,
                       haveAbility ? _coolWeaponDestructionAddons : _weaponDestructionAddons);
}

std::optional<std::vector<ResourcePrice>>
Inventory::GetEquipmentDestructionResult(EquipmentItemType type) const {
    return Destruction(ResourceExtensions::ToRuneType(type), _equipmentDestructionRunes,
                       _useAdditionalResources, _equipmentDestructionAddons);
}

const std::vector<ResourcePrice>* Inventory::GetLegacyItemShatterResult(ItemRarity rarity) const {
    if (_legacyItemsShatterResources.empty()) {
        return nullptr;
    }
    const AscensionPrice* entry = FirstMatch(
        _legacyItemsShatterResources, [rarity](const auto& e) { return e.Rarity() == rarity; });
    // A rarity without an entry gets the first entry's resources, so null comes back only for an
    // empty list. The & applies to what Prices() returns, not to the entry.
    return &(entry != nullptr ? *entry : _legacyItemsShatterResources.front()).Prices();
}

// Runes are not among these, because a band keeps their count apart from Prices(). Repeated
// resources stay in, weapon bands before equipment bands.
std::vector<ResourceType> Inventory::GetLevelUpResources() const {
    std::vector<ResourceType> types;
    for (const auto* bands : {&_weaponLevelUpPrices, &_equipmentLevelUpPrices}) {
        for (const LevelUpPrice& band : *bands) {
            AddResourceTypes(types, band.Prices());
        }
    }
    return types;
}

// Covers the listed rarities, weapon prices first and equipment prices after them. A resource
// stands here as often as the prices name it.
std::vector<ResourceType> Inventory::GetAscensionResources() const {
    std::vector<ResourceType> types;
    for (const WeaponAscensionPrices& entry : _weaponAscensionPrices) {
        for (const AscensionPrice& price : entry.Prices()) {
            AddResourceTypes(types, price.Prices());
        }
    }
    for (const EquipmentAscensionPrices& entry : _equipmentAscensionPrices) {
        for (const AscensionPrice& price : entry.Prices()) {
            AddResourceTypes(types, price.Prices());
        }
    }
    return types;
}

std::vector<ResourceType> Inventory::GetLegacyItemShatterResources() const {
    std::vector<ResourceType> types;
    for (const AscensionPrice& entry : _legacyItemsShatterResources) {
        AddResourceTypes(types, entry.Prices());
    }
    return types;
}

// Held to the number of store entries, so that a slot has something to show: 6 slots with 4
// entries give 4.
int Inventory::ArenaHubStoreProductSlots() const {
    return std::min(_arenaHubStoreProductSlots, static_cast<int>(_arenaHubStoreData.size()));
}

// An empty result tells the generators that the kind has nothing at this tier; when climbing they
// then try the next one.
std::vector<const Descriptor*> Inventory::OfTier(EquipmentItemType kind, int tier) const {
    std::vector<const Descriptor*> pool = GetInventoryItemDescriptorsByType(kind);
    std::erase_if(pool,
                  [tier](const Descriptor* descriptor) { return descriptor->Tier() != tier; });
    return pool;
}

// Picks the shop's next item of a kind and, outside the random branch, saves its id as the last
// offer. With no last offer it starts at the lowest tier that has items. Otherwise it stays at the
// last item's tier, or climbs when `upgrade` is set. nullopt means there is nothing to offer.
std::optional<std::string> Inventory::GenerateItemOffer(EquipmentItemType kind,
                                                        bool upgrade) const {
    IEquipmentShopOfferState& save = IEquipmentShopOfferState::Current();
    const std::optional<std::string> last = save.GetLastOfferedShopItem(kind);
    const std::vector<const Descriptor*> ofKind = GetInventoryItemDescriptorsByType(kind);
    // The drawn id is not saved, so the marker stays in place and the next call draws from the
    // whole kind again.
    if (last == kRandomOffer && !ofKind.empty()) {
        return RandomId(ofKind);
    }
    std::vector<const Descriptor*> pool;
    if (!last) {
        for (int tier = 1; tier <= kHighestOfferTier && pool.empty(); ++tier) {
            pool = OfTier(kind, tier);
        }
        if (pool.empty()) {
            return std::nullopt;
        }
    } else {
        // A blank saved id is not the same as none: it ends without an offer and does not start
        // over at tier 1.
        if (last->find_first_not_of(" \t\r\n") == std::string::npos) {
            return std::nullopt;
        }
        const Descriptor* lastItem = GetEquipmentItemEconomyDescriptor(*last);
        if (lastItem == nullptr) {
            return std::nullopt;
        }
        const int tier = lastItem->Tier();
        if (upgrade) {
            if (tier + 1 > kHighestOfferTier) {
                return std::nullopt;
            }
            std::optional<std::string> fallback;
            // Empty tiers are passed over: from tier 1, with nothing at tier 2 and items at tier
            // 3, the pool is that of tier 3.
            for (int next = tier + 1; next <= kHighestOfferTier && pool.empty(); ++next) {
                pool = OfTier(kind, next);
                if (pool.empty() && !fallback) {
                    // The marker must be saved before the nested call, which reads it to enter the
                    // random branch. If a higher tier then fills the pool, the save at the end
                    // replaces the marker; if none does, the marker stays and the fallback is
                    // returned.
                    save.SetLastOfferedShopItem(kind, kRandomOffer);
                    fallback = GenerateItemOffer(kind, false);
                }
            }
            if (pool.empty()) {
                return fallback;
            }
        } else {
            pool = OfTier(kind, tier);
            // With fewer than two items there is nothing to change to, so the last offer is
            // repeated and the save is left alone.
            if (pool.size() < 2) {
                return last;
            }
            // Removes the last item so that the same one is not offered twice in a row.
            std::erase_if(pool, [&last](const Descriptor* d) { return d->Id() == *last; });
        }
    }
    const std::string& chosen = RandomId(pool);
    save.SetLastOfferedShopItem(kind, chosen);
    return chosen;
}

// Does a similar job, but marks random offers with a flag of their own, so the last item's id
// stays saved beside it. A saved id that is not in the catalogue counts as no offer here, where
// GenerateItemOffer gives up.
std::optional<std::string> Inventory::GenerateOfferItem(EquipmentItemType kind,
                                                        bool upgrade) const {
    IEquipmentShopOfferState& save = IEquipmentShopOfferState::Current();
    const std::optional<std::string> last = save.GetLastOfferedShopItem(kind);
    const Descriptor* lastItem = last ? GetEquipmentItemEconomyDescriptor(*last) : nullptr;
    // After an item of tier 2 this is 2, or 3 for an upgrade. Without a known last item it is 1 in
    // both cases.
    const int tier = lastItem == nullptr ? 1 : lastItem->Tier() + (upgrade ? 1 : 0);
    const auto offer = [&](const std::vector<const Descriptor*>& pool) {
        const std::string& chosen = RandomId(pool);
        save.SetLastOfferedShopItem(kind, chosen);
        return std::optional<std::string>(chosen);
    };
    // While the flag is set, `upgrade` has no effect. The last item stays in the pool, so a draw
    // can repeat it.
    if (save.IsRandomOfferedShopItem(kind)) {
        const std::vector<const Descriptor*> ofKind = GetInventoryItemDescriptorsByType(kind);
        return ofKind.empty() ? std::nullopt : offer(ofKind);
    }
    if (upgrade) {
        for (int next = tier; next <= kHighestOfferTier; ++next) {
            std::vector<const Descriptor*> pool = OfTier(kind, next);
            if (!pool.empty()) {
                return offer(pool);
            }
        }
        // The flag must be set before the nested call, which reads it to draw from the whole kind.
        // Passing false keeps that call from coming back to this branch.
        save.SetRandomOfferedShopItem(kind, true);
        return GenerateOfferItem(kind, false);
    }
    std::vector<const Descriptor*> pool = OfTier(kind, tier);
    std::erase_if(pool, [&last](const Descriptor* d) { return last && d->Id() == *last; });
    // With nothing else at this tier the last offer is repeated, which is nullopt if there was
    // none. Other tiers are not tried.
    return pool.empty() ? last : offer(pool);
}

void Inventory::ValidateWeaponSettings(const PlayerCharacterSettings& hero) const {
    // Gathers the findings into a single log message; the closing line is added whether or not
    // weapons were missing.
    std::string text;
    for (const Descriptor& descriptor : _inventoryItemEconomyDescriptors) {
        if (descriptor.Type() == EquipmentItemType::Weapon
            && hero.GetWeaponDescriptor(descriptor.Id()) == nullptr) {
            text += "Error: weapon " + descriptor.Id() + " has no settings.\n";
        }
    }
    text += "Weapon validation completed.";
    Runtime::Console::Log(text);
}

void Inventory::LogInventoryStats(const std::string& directory,
                                  const PlayerCharacterSettings& hero) const {
    using Runtime::Format;
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    std::string report;
    // The report grows in memory and reaches the disk in one write at the end, so an exception
    // while it is built leaves an earlier file untouched.
    const auto line = [&report](const std::string& text) {
        report += text + "\n";
    };
    for (const Descriptor& item : _inventoryItemEconomyDescriptors) {
        line("Id: " + item.Id());
        line(Format("Type {0}:", Runtime::EnumName(item.Type())));
        line("Name: " + localization.GetLocalizedString(item.Id() + "_name_key"));
        line(Format("Legacy: {0}", EquipmentHelper::IsEquipmentLegacy(item.Id())));
        line(Format("Min Rarity: {0}", Runtime::EnumName(item.MinRarity())));
        line("Stats:");
        for (const RarityBoost& boost : item.RarityBoosts()) {
            line(Format(" - {0}", Runtime::EnumName(boost.Rarity())));
            line(Format("  - Stat: {0}", Runtime::EnumName(boost.Boost().Stat())));
            line(Format("  - ValueToAdd: {0}", boost.Boost().ValueToAdd()));
            line(Format("  - ValueToMul: {0}", boost.Boost().ValueToMul()));
        }
        // The lookup runs for items of all kinds, but the condition lets through just weapons that
        // have settings; the others get no attack lines.
        if (const WeaponDescriptor* weapon = hero.GetWeaponDescriptor(item.Id());
            item.Type() == EquipmentItemType::Weapon && weapon != nullptr) {
            line(Format(" - Attack Radius:{0}", weapon->AttackRadius()));
            line(Format(" - Start AttackTime:{0}", weapon->StartAttackTime()));
            line(Format(" - Attack Period:{0}", weapon->AttackPeriod()));
            line(Format(" - Bullet Type:{0}",
                        Runtime::EnumName(weapon->ProjectileDescriptor().Type())));
            line(Format(" - Ability Attack Type:{0}",
                        Runtime::EnumName(weapon->AbilityAttackType())));
            line(Format(" - Weapon Type:{0}", Runtime::EnumName(weapon->WeaponType())));
        }
        line("");
    }
    const std::filesystem::path file = std::filesystem::path(directory) / "inventory.txt";
    // Binary mode keeps the line ends as written on Windows too, and trunc replaces an earlier
    // report.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << report;
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers both. The directory is not created here, so a missing one ends in the exception.
    if (!out.flush()) {
        throw Runtime::IOException("Could not write " + file.string() + ".");
    }
}

void Inventory::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_inventoryItemEconomyDescriptors.empty()) {
        return;  // no equipment in play: nothing reads the multipliers
    }
    // These are the lists that ClampedEntry reads. Naming an empty one here reports a gap that
    // would otherwise show as a fallback value and a warning at each read.
    for (const auto& [list, name] :
         {std::pair{&_itemsRarityMultipliers, "_itemsRarityMultipliers"},
          std::pair{&_itemsRarityLevelMultipliers, "_itemsRarityLevelMultipliers"},
          std::pair{&_itemsTierDropRates, "_itemsTierDropRates"}}) {
        if (list->empty()) {
            problems.push_back("_inventorySettings." + std::string(name) + " is empty");
        }
    }
}

// The flattening forwarders of GameSettings.

float GameSettings::ItemLevelPriceMultiplier() const {
    return InventorySettingsData().ItemLevelPriceMultiplier();
}

float GameSettings::ItemSellCostModifier() const {
    return InventorySettingsData().ItemSellCostModifier();
}

bool GameSettings::AutoEquipInventory() const {
    return InventorySettingsData().AutoEquipInventory();
}

const std::vector<float>& GameSettings::ItemsTierDropRates() const {
    return InventorySettingsData().ItemsTierDropRates();
}

const std::vector<ResourceType>& GameSettings::ImportantResources() const {
    return InventorySettingsData().ImportantResources();
}

const std::string& GameSettings::InitialWeaponId() const {
    return InventorySettingsData().InitialWeaponId();
}

const std::vector<GameSettings::TimeLimitedResourceStoreData>&
GameSettings::ArenaHubStoreData() const {
    return InventorySettingsData().ArenaHubStoreData();
}

const std::vector<std::string>& GameSettings::ForbiddenToSellEquipment() const {
    return InventorySettingsData().ForbiddenToSellEquipment();
}

const std::vector<GameSettings::InventoryItemEconomyDescriptor>&
GameSettings::EquipmentDescriptors() const {
    return InventorySettingsData().EquipmentDescriptors();
}

float GameSettings::GetItemTierDropRate(int tier) const {
    return InventorySettingsData().GetItemTierDropRate(tier);
}

const GameSettings::BoostTypeDescriptor* GameSettings::GetBoostTypeDescriptor(StatType type) const {
    return InventorySettingsData().GetBoostTypeDescriptor(type);
}

std::string GameSettings::GetBoostTypeDescriptionKey(StatType type) const {
    return InventorySettingsData().GetBoostTypeDescriptionKey(type);
}

const SpriteReference* GameSettings::GetBoostIcon(StatType type) const {
    return InventorySettingsData().GetBoostIcon(type);
}

const SpriteReference* GameSettings::GetBoostIconSmall(StatType type) const {
    return InventorySettingsData().GetBoostIconSmall(type);
}

float GameSettings::GetItemPriceMultiplier(ItemRarity rarity) const {
    return InventorySettingsData().GetItemPriceMultiplier(rarity);
}

const std::vector<std::string>&
GameSettings::GetInventoryItemsOfType(EquipmentItemType type) const {
    return InventorySettingsData().GetInventoryItemsOfType(type);
}

// Once an atlas is set, an unknown id gets a reference too, so a result does not prove that the
// item exists.
std::optional<SpriteReference> GameSettings::GetEquipmentIcon(std::string_view id) const {
    return InventorySettingsData().GetInventoryItemSprite(id);
}

const GameSettings::InventoryItemEconomyDescriptor*
GameSettings::GetEquipmentDescriptor(std::string_view id) const {
    return InventorySettingsData().GetEquipmentItemEconomyDescriptor(id);
}

std::vector<const GameSettings::InventoryItemEconomyDescriptor*>
GameSettings::GetEquipmentDescriptorsByType(EquipmentItemType type) const {
    return InventorySettingsData().GetInventoryItemDescriptorsByType(type);
}

// An unknown id logs an error and gives None; IsEquipmentExist below tests an id quietly.
EquipmentItemType GameSettings::GetEquipmentType(std::string_view id) const {
    return InventorySettingsData().GetInventoryItemType(id);
}

bool GameSettings::IsEquipmentExist(std::string_view id) const {
    return InventorySettingsData().IsEquipmentExist(id);
}

int GameSettings::GetItemLevelCap(ItemRarity rarity) const {
    return InventorySettingsData().GetItemLevelCap(rarity);
}

// nullopt means that no bands are authored. A level above the last band still has a price.
std::optional<std::vector<ResourcePrice>> GameSettings::GetWeaponLevelUpPrice(WeaponType weaponType,
                                                                              int level) const {
    return InventorySettingsData().GetWeaponLevelUpPrice(weaponType, level);
}

std::optional<std::vector<ResourcePrice>>
GameSettings::GetEquipmentLevelUpPrice(EquipmentItemType type, int level) const {
    return InventorySettingsData().GetEquipmentLevelUpPrice(type, level);
}

// Reads the item's present rarity and prices the step above it, whereas the overload below takes
// the rarity to be reached.
const std::vector<ResourcePrice>* GameSettings::GetAscensionPrice(const EquipmentItem& item) const {
    return InventorySettingsData().GetAscensionPrice(item);
}

const std::vector<ResourcePrice>* GameSettings::GetAscensionPrice(std::string_view itemID,
                                                                  ItemRarity rarity) const {
    return InventorySettingsData().GetAscensionPrice(itemID, rarity);
}

// For a caller that already knows the damage type; GetAscensionPrice works it out from the
// weapon's id.
const std::vector<ResourcePrice>* GameSettings::GetWeaponAscensionPrice(DamageType damageType,
                                                                        ItemRarity rarity) const {
    return InventorySettingsData().GetWeaponAscensionPrice(damageType, rarity);
}

const std::vector<ResourcePrice>*
GameSettings::GetEquipmentAscensionPrice(EquipmentItemType type, ItemRarity rarity) const {
    return InventorySettingsData().GetEquipmentAscensionPrice(type, rarity);
}

std::optional<std::vector<ResourcePrice>>
GameSettings::GetWeaponDestructionResult(WeaponType weaponType, bool haveAbility) const {
    return InventorySettingsData().GetWeaponDestructionResult(weaponType, haveAbility);
}

std::optional<std::vector<ResourcePrice>>
GameSettings::GetEquipmentDestructionResult(EquipmentItemType type) const {
    return InventorySettingsData().GetEquipmentDestructionResult(type);
}

// Can be lower than the authored slot count, as it is held to the number of store entries.
int GameSettings::ArenaHubStoreProductSlots() const {
    return InventorySettingsData().ArenaHubStoreProductSlots();
}

std::vector<ResourceType> GameSettings::GetLevelUpResources() const {
    return InventorySettingsData().GetLevelUpResources();
}

std::vector<ResourceType> GameSettings::GetAscensionResources() const {
    return InventorySettingsData().GetAscensionResources();
}

std::vector<ResourceType> GameSettings::GetLegacyItemShatterResources() const {
    return InventorySettingsData().GetLegacyItemShatterResources();
}

// Null means that there are no shatter entries at all, not that this rarity is unlisted.
const std::vector<ResourcePrice>*
GameSettings::GetLegacyItemShatterResult(ItemRarity rarity) const {
    return InventorySettingsData().GetLegacyItemShatterResult(rarity);
}

bool GameSettings::TryGetEquipmentIcon(std::string_view id, SpriteReference& sprite) const {
    std::optional<SpriteReference> icon = GetEquipmentIcon(id);
    // Without an icon `sprite` keeps its old value, so the caller must go by the returned bool.
    if (icon) {
        sprite = std::move(*icon);
    }
    return icon.has_value();
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::InventorySettings)

}  // namespace Game
