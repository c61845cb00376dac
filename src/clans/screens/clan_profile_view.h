#pragma once

// What the member profile screen shows of a player, decided from the player's public profile
// and the game's settings: the name (editable on the player's own profile), level, flag, the
// six equipment slots with the health and attack summary and the help count, the outfit, the
// backpack and the nine featured medal slots. Parts a profile leaves out show the defaults: the
// initial weapon alone, the hero's default outfit, the default backpack, empty medal slots.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/equipment_types.h"

namespace Game::Clans {

class ClanUser;
struct ClanUserData;

struct ClanProfileView {
    static constexpr std::size_t kMedalSlots = 9;

    std::string Name;
    bool NameEditable = false;
    int Level = 1;
    // The flag's parts joined by spaces, empty for no flag.
    std::string Flag;
    // Each slot with its item's id, empty for an empty slot.
    std::vector<std::pair<EquipmentItemType, std::string>> Equipment;
    // None keeps the screen's authored texts.
    std::optional<int> Health;
    std::optional<int> Attack;
    std::optional<int> Helped;
    std::vector<std::string> Outfit;
    std::string Backpack;
    // The featured medals' ids by slot, empty for an empty slot.
    std::vector<std::string> Medals = std::vector<std::string>(kMedalSlots);
};

// The featured medals' ids by slot from a profile's encoded entries.
using ClanProfileMedalDecoder =
    std::function<std::vector<std::string>(const std::vector<std::string>& entries)>;

// The slots as "Weapon steel_sword, Shield -, …".
[[nodiscard]] std::string ClanProfileEquipmentText(const ClanProfileView& view);

// The items joined by ", ", an empty one as "-".
[[nodiscard]] std::string ClanProfileListText(const std::vector<std::string>& items);

// The defaults shown while a player loads.
[[nodiscard]] ClanProfileView DefaultClanProfileView();

// The player of `userData`; `member` is the list cell's member, whose profile and name are used
// when given. On the player's own profile the name is `myName`, editable.
[[nodiscard]] ClanProfileView ClanProfileViewOf(const ClanUserData& userData,
                                                const ClanUser* member, bool mine,
                                                const std::string& myName,
                                                const ClanProfileMedalDecoder& decodeMedals);

}  // namespace Game::Clans
