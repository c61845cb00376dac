/*
 * Builds what the profile screen shows by laying a player's data over a complete set of defaults.
 * ClanProfileViewOf starts from DefaultClanProfileView and replaces a part only when the profile
 * supplies a usable value, so one missing part doesn't disturb the others. Settings are read only
 * after GameSettings::IsReady(); before that, items that depend on them come out empty. The text
 * functions turn finished slots and lists into display strings.
 */
#include "clans/screens/clan_profile_view.h"

#include <algorithm>

#include "clans/clan_user.h"
#include "clans/user_profile_records.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/character_inventory.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/wardrobe_settings.h"

namespace Game::Clans {

namespace {

// Emits an entry for every type in CharacterInventory::EquipmentTypes, even an empty one, so slot
// order and count match those of EquipmentOfProfile.
std::vector<std::pair<EquipmentItemType, std::string>> DefaultEquipmentOfProfile() {
    std::vector<std::pair<EquipmentItemType, std::string>> slots;
    for (const EquipmentItemType type : CharacterInventory::EquipmentTypes) {
        slots.emplace_back(type, type == EquipmentItemType::Weapon && GameSettings::IsReady()
                                     ? GameSettings::Get().InitialWeaponId()
                                     : std::string());
    }
    return slots;
}

// The non-empty default item of each of the hero's item sets; none without hero settings.
std::vector<std::string> DefaultOutfitOfProfile() {
    std::vector<std::string> outfit;
    const CharacterOutfitSettings* hero =
        GameSettings::IsReady()
            ? GameSettings::Get().WardrobeSettings().FindCharacter(WardrobeCharacterType::Hero)
            : nullptr;
    if (hero) {
        for (const CharacterOutfitItemsSet& set : hero->ItemsSets()) {
            if (!set.DefaultItem().empty()) {
                outfit.push_back(set.DefaultItem());
            }
        }
    }
    return outfit;
}

std::string DefaultBackpackOfProfile() {
    return GameSettings::IsReady() ? GameSettings::Get().Backpacks().DefaultBackpack()
                                   : std::string();
}

// The separator depends on the text so far, so leading empty parts leave no space: {"", "2", "1"}
// gives "2 1".
std::string JoinedOfProfile(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : " ") + part;
    }
    return joined;
}

// Each slot takes the first listed item the settings know as equipment of its type.
std::vector<std::pair<EquipmentItemType, std::string>>
EquipmentOfProfile(const std::vector<EquippedItemData>& items) {
    std::vector<std::pair<EquipmentItemType, std::string>> slots;
    for (const EquipmentItemType type : CharacterInventory::EquipmentTypes) {
        // The existence check comes before the type lookup, so unknown ids are skipped. With no
        // match the slot is empty, the weapon slot included: the initial weapon isn't put back.
        const auto found = std::ranges::find_if(items, [type](const EquippedItemData& item) {
            return GameSettings::IsReady() && GameSettings::Get().IsEquipmentExist(item.ID)
                   && GameSettings::Get().GetEquipmentType(item.ID) == type;
        });
        slots.emplace_back(type, found == items.end() ? std::string() : found->ID);
    }
    return slots;
}

}  // namespace

std::string ClanProfileEquipmentText(const ClanProfileView& view) {
    std::vector<std::string> slots;
    for (const auto& [type, id] : view.Equipment) {
        slots.push_back(Runtime::EnumName(type) + " " + (id.empty() ? "-" : id));
    }
    return ClanProfileListText(slots);
}

std::string ClanProfileListText(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        // An empty item is written as "-", so the list is non-empty after the first item and later
        // separators are kept: {"", "a"} gives "-, a".
        list += (list.empty() ? "" : ", ") + (item.empty() ? std::string("-") : item);
    }
    return list;
}

ClanProfileView DefaultClanProfileView() {
    ClanProfileView view;
    view.Equipment = DefaultEquipmentOfProfile();
    view.Outfit = DefaultOutfitOfProfile();
    view.Backpack = DefaultBackpackOfProfile();
    return view;
}

ClanProfileView ClanProfileViewOf(const ClanUserData& userData, const ClanUser* member, bool mine,
                                  const std::string& myName,
                                  const ClanProfileMedalDecoder& decodeMedals) {
    ClanProfileView view = DefaultClanProfileView();
    // A member's metadata wins only if the member holds user data; otherwise the JSON in userData
    // is parsed. The flag below comes from userData in both cases.
    const UserMetadata metadata = member && member->UserData()
                                      ? member->MetadataObject()
                                      : UserMetadata::FromJson(userData.Metadata);
    view.NameEditable = mine;
    view.Name = mine ? myName : ClanUser::TryGetUsername(&userData).value_or(std::string());
    view.Flag = JoinedOfProfile(UserFlagData::FromJson(userData.AvatarUrl).Flag());
    view.Level = metadata.Level();
    // Name, flag and level are already set, so a player without metadata still shows them over the
    // default equipment, outfit and backpack.
    if (metadata.IsEmpty()) {
        return view;
    }
    // The stats are tied to the equipment: with an empty or absent list, health, attack and help
    // count stay unset even if the profile carries them.
    if (metadata.Equipment && !metadata.Equipment->empty()) {
        view.Equipment = EquipmentOfProfile(*metadata.Equipment);
        view.Health = metadata.HealthValue();
        view.Attack = metadata.AttackValue();
        view.Helped = metadata.HelpRequestsResponded;
    }
    // The outfit replaces the default as a whole, and its ids aren't checked against the settings.
    if (metadata.Wardrobe && !metadata.Wardrobe->empty()) {
        view.Outfit = *metadata.Wardrobe;
    }
    // An id the settings don't contain leaves the default backpack in place.
    if (metadata.Backpack && GameSettings::IsReady()
        && GameSettings::Get().Backpacks().Contains(*metadata.Backpack)) {
        view.Backpack = *metadata.Backpack;
    }
    if (metadata.MedalsData && decodeMedals) {
        std::vector<std::string> medals = decodeMedals(*metadata.MedalsData);
        // Keeps the slot count fixed: two decoded ids are padded with seven empty ones, and ids
        // past the ninth are dropped.
        medals.resize(ClanProfileView::kMedalSlots);
        view.Medals = std::move(medals);
    }
    return view;
}

}  // namespace Game::Clans
