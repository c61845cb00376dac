/*
 * Answers questions about one equipment item from the settings and the current save, and changes
 * its stored fields. Level limits the stored number to the cap from MaxLevel, and level prices are
 * looked up with that limited number. Changes are written as a small JSON text by Store; the
 * functions that change level or rarity then pass the item to UpdateItemIfEquipped, in that order,
 * so the save works with the new values. The two Inject functions stop after the write.
 */
#include "player/equipment/equipment_item_rules.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/runtime/json_codec.h"
#include "platform/runtime/json_object_text.h"
#include "player/equipment/equipment_services.h"
#include "resources/resource_price.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"

namespace Game::EquipmentItemRules {

namespace {

// The record keeps its stored fields private to the save's reading and writing; the rules write
// them the same way, through the record's one declaration of its fields.
void Store(EquipmentItem& item, const Runtime::JsonObjectText& fields) {
    (void)Runtime::PopulateFromJsonText(fields.Text(), item);
}

// Names one field only; fields absent from the text, such as the rarity, keep their values.
void StoreLevel(EquipmentItem& item, int level) {
    Store(item, Runtime::JsonObjectText().Add("_level", level));
}

}  // namespace

std::optional<std::vector<ResourcePrice>> NextLevelPrice(const EquipmentItem& item) {
    const GameSettings& settings = GameSettings::Get();
    const EquipmentItemType kind = settings.GetEquipmentType(item.Id());
    // Only weapons are priced by their own weapon kind, which takes a descriptor lookup; the other
    // kinds are priced directly.
    if (kind != EquipmentItemType::Weapon) {
        return settings.GetEquipmentLevelUpPrice(kind, Level(item));
    }
    const WeaponDescriptor* weapon =
        settings.GetPlayerCharacterSettings().GetWeaponDescriptor(item.Id());
    if (weapon == nullptr) {
        return std::nullopt;
    }
    return settings.GetWeaponLevelUpPrice(weapon->WeaponType(), Level(item));
}

int MaxLevel(const EquipmentItem& item) {
    // The floor of 1 also keeps the bounds in Level ordered: std::clamp is undefined when its
    // upper bound is below its lower one, as a cap of 0 would make it.
    return std::max(1, GameSettings::Get().GetItemLevelCap(item.Rarity()));
}

int Level(const EquipmentItem& item) {
    return std::clamp(item.StoredLevel(), 1, MaxLevel(item));
}

bool IsBasic(const EquipmentItem& item) {
    return item.Rarity() == ItemRarity::Common && Level(item) == 1;
}

int CompareByLevelTo(const EquipmentItem& item, const EquipmentItem& other) {
    // Compares the raw stored levels, not the limited ones: stored 1 against another's 4 gives 3,
    // a positive result that places the other first.
    return other.StoredLevel() - item.StoredLevel();
}

std::string GetLocalizationKey(const EquipmentItem& item) {
    return item.Id() + "_name_key";
}

bool IsEquipped(const EquipmentItem& item) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (save == nullptr) {
        return false;
    }
    const auto& slots = save->GetEquippedItems();
    // Matches by key, so a copy with the same id, rarity and level but a key of its own does not
    // count as worn.
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& slot) { return slot.second == item.Key(); });
}

bool IsLevelUpAvailable(const EquipmentItem& item) {
    // Level is already limited, so a stored 9 under a cap of 3 reads 3 and counts as being at the
    // cap.
    if (item.IsLegacy() || Level(item) == MaxLevel(item)) {
        return false;
    }
    const std::optional<std::vector<ResourcePrice>> price = NextLevelPrice(item);
    if (!price) {
        return false;
    }
    return ResourcePrice::CanBeCovered(std::span<const ResourcePrice>(*price), kPriceStorage);
}

bool IsAscensionAvailable(const EquipmentItem& item) {
    if (item.IsLegacy() || item.Rarity() >= EquipmentItem::TopTierRarity) {
        return false;
    }
    const std::vector<ResourcePrice>* price = GameSettings::Get().GetAscensionPrice(item);
    if (price == nullptr) {
        return false;
    }
    return ResourcePrice::CanBeCovered(std::span<const ResourcePrice>(*price), kPriceStorage);
}

void Reforge(EquipmentItem& item, int newLevel) {
    if (item.Rarity() >= EquipmentItem::TopTierRarity) {
        return;
    }
    // Both fields go in one write, and `newLevel` is stored as given, without applying the new
    // rarity's cap.
    Store(item, Runtime::JsonObjectText()
                    .Add("_rarity", static_cast<int>(item.Rarity()) + 1)
                    .Add("_level", newLevel));
    UpdateItemIfEquipped(item);
}

void ReforgeTo(EquipmentItem& item, ItemRarity rarity, int level, bool markAsNew) {
    Store(item,
          Runtime::JsonObjectText().Add("_rarity", static_cast<int>(rarity)).Add("_level", level));
    item.SetIsNew(markAsNew);
    UpdateItemIfEquipped(item);
}

void LevelUp(EquipmentItem& item) {
    // The cap is applied to the sum: stored 2 under a cap of 3 becomes 3, and a further call
    // leaves 3.
    StoreLevel(item, std::min(item.StoredLevel() + 1, MaxLevel(item)));
    // Reported after the write, so the report carries the new level.
    EquipmentServices::Current().TrackEquipmentUpgraded(item);
    UpdateItemIfEquipped(item);
}

void SetLevel(EquipmentItem& item, int level) {
    StoreLevel(item, std::min(level, MaxLevel(item)));
    UpdateItemIfEquipped(item);
}

void ResetAllUpgrades(EquipmentItem& item) {
    Store(item, Runtime::JsonObjectText()
                    .Add("_rarity", static_cast<int>(ItemRarity::Common))
                    .Add("_level", 1));
    UpdateItemIfEquipped(item);
}

void InjectRarity(EquipmentItem& item, ItemRarity rarity) {
    Store(item, Runtime::JsonObjectText().Add("_rarity", static_cast<int>(rarity)));
}

void InjectNewID(EquipmentItem& item, const std::string& id) {
    Store(item, Runtime::JsonObjectText().Add("_id", id));
}

void UpdateItemIfEquipped(const EquipmentItem& item) {
    // Without a current save there is nothing to recompute, and the item keeps its change.
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        save->UpdateItemIfEquipped(item);
    }
}

}  // namespace Game::EquipmentItemRules
