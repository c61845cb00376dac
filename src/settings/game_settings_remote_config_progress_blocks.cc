// The remote configuration's progress and hero blocks: the upgrade overrides and switch, the
// mine, the idle patrol, the VIP, the hero, pets, the clan settings and the zones.

#include "settings/afk_patrol_settings.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/game_settings_remote_config_merge.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/pet_settings.h"
#include "settings/player_character_settings.h"
#include "settings/upgrade_settings.h"
#include "settings/vip_settings.h"
#include "settings/zone_settings.h"

namespace Game {

using RemoteConfigBlocks::Merge;

// Merges the progress and hero blocks in place, with the upgrade and clan sections taken once at
// the start. It has to run after ApplyStoreBlocks, because both write the clan section and the
// ClanSettings text is meant to win over the plain number switches.
void GameSettingsRemoteConfig::ApplyProgressAndHeroBlocks(
    GameSettings& settings, const QuillKitInternal::QuillKitGameConfig& config) {
    UpgradeSettings& upgrades =
        GameSettings::Section(settings._upgradeSettings, "_upgradeSettings");
    ClansSettings& clans = GameSettings::Section(settings._clansSettings, "_clansSettings");

    Merge(upgrades.EditUpgradeEconomyOverrides(), config.UpgradeEconomyOverrideDescriptors,
          "UpgradeEconomyOverrideDescriptors");
    Merge(upgrades.EditDelayedUpgradeDescriptorOverrides(),
          config.DelayedUpgradeDescriptorOverrides, "DelayedUpgradeDescriptorOverrides");
    // Assigned even when the remote side sent nothing, so the record's fallback turns an authored
    // true off. Only numbers above 0 enable it: 1 gives true, 0 and -1 give false.
    upgrades.SetDelayedUpgradesEnabled(config.DelayedUpgradesEnabled > 0);
    Merge(settings.EditMineMiniGameSettings(), config.MineMiniGameSettings, "MineMiniGameSettings");
    Merge(settings.EditAfkPatrolSettings(), config.AfkPatrolSettings, "AfkPatrolSettings");
    Merge(settings.EditVipSettings(), config.VipSettings, "VipSettings");
    Merge(settings.EditPlayerCharacterDescriptor(), config.PlayerCharacterDescriptor,
          "PlayerCharacterDescriptor");
    Merge(settings.EditPetSettings(), config.PetSettings, "PetSettings");
    // Merges into the whole section, so "_isEnabled": true here overrides a ClansEnabled of 0
    // applied earlier.
    Merge(clans, config.ClanSettings, "ClanSettings");
    Merge(settings.EditZoneSetting(), config.ZoneSettings, "ZoneSettings");
}

}  // namespace Game
