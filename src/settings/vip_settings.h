/*
 * Holds the VIP section as authored values with defaults. Fields() ties the members to their keys
 * in the data, and the const getters are what the forwarders of GameSettings call. Apart from the
 * two lookups in the mission list, the getters return a member as it is.
 */
#pragma once

// The VIP section: whether VIP is offered, its daily tickets and backpack space, the missions
// after which the offer shows, free pets, the store screen's look and the VIP products.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/character_pet_type.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// When pets are free for VIP players.
enum class CharacterPetVipBehavior : std::int32_t {
    AlwaysFree = 0,
    FreeIfActive = 1,
    FreeIfInactive = 2,
    NotFree = 3,
};
// The name and the member list go with the enum: a new enumerator must also be added to the list
// in vip_settings.cc.
RUNTIME_TYPE_NAME(CharacterPetVipBehavior, "Game.CharacterPetVipBehavior");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CharacterPetVipBehavior);

enum class VipStoreScreenType : std::int32_t {
    Green = 0,
    Purple = 1,
};
RUNTIME_TYPE_NAME(VipStoreScreenType, "Game.VipStoreScreenType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(VipStoreScreenType);

// Defines a class nested in SettingsRecords from outside it, so its declaration there has to be
// included first.
class SettingsRecords::VipSettings {
public:
    bool IsVipAvailable() const { return _isVipAvailable; }

    bool ShowVipAfterExpire() const { return _showVipAfterExpire; }

    int VipDailyTickets() const { return _vipDailyTickets; }

    int AdditionalBackpackSize() const { return _additionalBackpackSize; }

    const std::vector<std::string>& MissionsForShowVipOffer() const {
        return _missionsForShowVipOffer;
    }

    // The first mission of the list; null when it is empty.
    const std::string* FirstMissionForShowVipOffer() const {
        // Points into the vector itself, so the pointer goes stale if the list is refilled. The
        // empty check must come first, as front() on an empty vector is undefined.
        return _missionsForShowVipOffer.empty() ? nullptr : &_missionsForShowVipOffer.front();
    }

    // Looks through the whole list, while the method above considers its first entry alone.
    bool IsMissionForShowVipOffer(std::string_view id) const {
        return ListContains(_missionsForShowVipOffer, id);
    }

    // Game:: is needed because the method hides the enum of the same name within the class;
    // VipStoreScreenType() below is in the same position.
    Game::CharacterPetVipBehavior CharacterPetVipBehavior() const {
        return _characterPetVipBehavior;
    }

    CharacterPetType CharacterPetVipAutoEquip() const { return _characterPetVipAutoEquip; }

    bool SaveVIPBackpackSpaceHisory() const { return _saveVIPBackpackSpaceHisory; }

    Game::VipStoreScreenType VipStoreScreenType() const { return _vipStoreScreenType; }

    bool VipLevelOfferAlwaysActive() const { return _vipLevelOfferAlwaysActive; }

    bool ForceShowVipOfferForMounts() const { return _forceShowVipOfferForMounts; }

    const std::vector<std::string>& DefaultVipIaps() const { return _defaultVipIaps; }

    const std::vector<std::string>& MineMinigameVipIaps() const { return _mineMinigameVipIaps; }

    template <class Self = VipSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // A member missing from this tuple would not be tied to any key and would keep its
        // default. The strings must match the data letter for letter, whatever the member is
        // called.
        return std::tuple{
            Field("_isVipAvailable", &Self::_isVipAvailable, kAuthored),
            Field("_showVipAfterExpire", &Self::_showVipAfterExpire, kAuthored),
            Field("_vipDailyTickets", &Self::_vipDailyTickets, kAuthored),
            Field("_additionalBackpackSize", &Self::_additionalBackpackSize, kAuthored),
            Field("_missionsForShowVipOffer", &Self::_missionsForShowVipOffer, kAuthored),
            Field("_characterPetVipBehavior", &Self::_characterPetVipBehavior, kAuthored),
            Field("_characterPetVipAutoEquip", &Self::_characterPetVipAutoEquip, kAuthored),
            Field("_saveVIPBackpackSpaceHisory", &Self::_saveVIPBackpackSpaceHisory, kAuthored),
            Field("_vipStoreScreenType", &Self::_vipStoreScreenType, kAuthored),
            Field("_vipLevelOfferAlwaysActive", &Self::_vipLevelOfferAlwaysActive, kAuthored),
            Field("_forceShowVipOfferForMounts", &Self::_forceShowVipOfferForMounts, kAuthored),
            Field("_defaultVipIaps", &Self::_defaultVipIaps, kAuthored),
            Field("_mineMinigameVipIaps", &Self::_mineMinigameVipIaps, kAuthored),
        };
    }

private:
    // These initial values are what a section has before data is read: VIP available, 30 daily
    // tickets and 1000 of extra backpack space.
    bool _isVipAvailable = true;
    bool _showVipAfterExpire = true;
    int _vipDailyTickets = 30;
    int _additionalBackpackSize = 1000;
    std::vector<std::string> _missionsForShowVipOffer;
    // NotFree is 3, not the zero value, so without this initializer a zeroed field would mean
    // AlwaysFree. The plain enum name works before :: because that lookup ignores functions.
    Game::CharacterPetVipBehavior _characterPetVipBehavior = CharacterPetVipBehavior::NotFree;
    CharacterPetType _characterPetVipAutoEquip = CharacterPetType::Pig;
    bool _saveVIPBackpackSpaceHisory = true;
    Game::VipStoreScreenType _vipStoreScreenType = VipStoreScreenType::Green;
    bool _vipLevelOfferAlwaysActive = false;
    bool _forceShowVipOfferForMounts = true;
    // Both product lists start empty, so callers must cope with having no entries.
    std::vector<std::string> _defaultVipIaps;
    std::vector<std::string> _mineMinigameVipIaps;
};

// The section's conversions compile once, in vip_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::VipSettings);

}  // namespace Game
