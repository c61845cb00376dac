#pragma once

// The settings sections of GameSettings, each a record whose stored members the section's own
// feature area declares. Sections whose content belongs to features that are not built yet
// declare no members (their authored values are not read, and remote blocks addressed to them
// change nothing); where remote configuration already addresses a member of such a section, the
// section declares that member, with its list elements kept as the documents held them and
// written back unchanged. Each section moves to a header of its own when its feature fills it;
// this header includes those, so that code which walks every section includes only this one.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/raw_value.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/afk_patrol_settings.h"
#include "settings/arena_settings.h"
#include "settings/asset_reference.h"
#include "settings/backpack_settings.h"
#include "settings/big_monument_reward_settings.h"
#include "settings/clans_settings.h"
#include "settings/cloud_save_settings.h"
#include "settings/daily_missions_settings.h"
#include "settings/enemy_settings.h"
#include "settings/farm_settings.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_list.h"
#include "settings/havenloft_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/home_settings.h"
#include "settings/iap_settings.h"
#include "settings/inventory_settings.h"
#include "settings/level_settings.h"
#include "settings/lottery_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/mine_pass_settings.h"
#include "settings/mission_settings.h"
#include "settings/monument_settings.h"
#include "settings/nakama_settings.h"
#include "settings/offer_settings.h"
#include "settings/pass_settings.h"
#include "settings/pet_settings.h"
#include "settings/player_character_settings.h"
#include "settings/products_settings.h"
#include "settings/quest_settings.h"
#include "settings/resource_collector_settings.h"
#include "settings/resource_emitter_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/resource_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/settlement_settings.h"
#include "settings/shop_settings.h"
#include "settings/skip_time_settings.h"
#include "settings/trade_port_settings.h"
#include "settings/travel_and_social_settings.h"
#include "settings/unlimited_unlocable_settings.h"
#include "settings/upgrade_settings.h"
#include "settings/user_segregation_settings.h"
#include "settings/vip_chest_settings.h"
#include "settings/vip_settings.h"
#include "settings/wild_island_settings.h"
#include "settings/world_mechanics_settings.h"
#include "settings/xp_settings.h"
#include "settings/zone_settings.h"

namespace Game {

class LocalizationSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class RemoteOffersSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class NoAdsScreenSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class PayerPredictionSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class TapjoySettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class OfferWallsSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameEventsSettings : public Loomwork::GameSettingsExternalSection {
public:
    // Applies the live-event overrides by event id; the section holds none yet.
    void ApplyOverrides() {}

    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(GameEventsSettings, "Game.GameEventsSettings");

class GameEventsAssets {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class SpecialBossZoneSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(SpecialBossZoneSettings, "Game.SpecialBossZoneSettings");

class WardrobeSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class BuildingsViewSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class MailSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class RegattaSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(RegattaSettings, "Game.RegattaSettings");

class MedalsSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(MedalsSettings, "Game.MedalsSettings");

class AchievementSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(AchievementSettings, "Game.AchievementSettings");

}  // namespace Game
