/*
 * Lets callers read VIP values straight from GameSettings: each method passes the call on to the
 * VIP section or the VIP chest section and returns its answer unchanged. Defaults and lookups
 * therefore belong in the sections, not here. The end of the file holds the conversions and enum
 * member lists that vip_settings.h declares as elsewhere.
 */
#include "settings/vip_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/vip_chest_settings.h"

namespace Game {

// The flattening forwarders of GameSettings.

bool GameSettings::IsVipAvailable() const {
    return GetVipSettings().IsVipAvailable();
}

bool GameSettings::ShowVipAfterExpire() const {
    return GetVipSettings().ShowVipAfterExpire();
}

int GameSettings::VipDailyTickets() const {
    return GetVipSettings().VipDailyTickets();
}

int GameSettings::AdditionalBackpackSize() const {
    return GetVipSettings().AdditionalBackpackSize();
}

// Null means that the list of missions is empty, so callers must check before they dereference.
const std::string* GameSettings::FirstMissionForShowVipOffer() const {
    return GetVipSettings().FirstMissionForShowVipOffer();
}

bool GameSettings::IsMissionForShowVipOffer(std::string_view id) const {
    return GetVipSettings().IsMissionForShowVipOffer(id);
}

// The return type needs no Game:: here, unlike in the class, because it is looked up before the
// class scope begins.
CharacterPetVipBehavior GameSettings::CharacterPetVipBehavior() const {
    return GetVipSettings().CharacterPetVipBehavior();
}

CharacterPetType GameSettings::CharacterPetVipAutoEquip() const {
    return GetVipSettings().CharacterPetVipAutoEquip();
}

bool GameSettings::SaveVIPBackpackSpaceHisory() const {
    return GetVipSettings().SaveVIPBackpackSpaceHisory();
}

VipStoreScreenType GameSettings::VipStoreScreenType() const {
    return GetVipSettings().VipStoreScreenType();
}

bool GameSettings::VipLevelOfferAlwaysActive() const {
    return GetVipSettings().VipLevelOfferAlwaysActive();
}

bool GameSettings::ForceShowVipOfferForMounts() const {
    return GetVipSettings().ForceShowVipOfferForMounts();
}

// Hands out a reference into the section, not a copy, so it is good only as long as the section
// is.
const std::vector<std::string>& GameSettings::DefaultVipIaps() const {
    return GetVipSettings().DefaultVipIaps();
}

const std::vector<std::string>& GameSettings::MineMinigameVipIaps() const {
    return GetVipSettings().MineMinigameVipIaps();
}

const std::vector<GameSettings::VipChestDescriptor>& GameSettings::VipChestDescriptors() const {
    return GetVipChestSettings().VipChestDescriptors();
}

// Null when no chest has the id; with duplicate ids the first one wins.
const GameSettings::VipChestDescriptor*
GameSettings::GetVipChestDescriptor(std::string_view id) const {
    return GetVipChestSettings().GetVipChestDescriptor(id);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::VipSettings)

RUNTIME_ENUM_MEMBERS(CharacterPetVipBehavior, AlwaysFree, FreeIfActive, FreeIfInactive, NotFree)

RUNTIME_ENUM_MEMBERS(VipStoreScreenType, Green, Purple)

}  // namespace Game
