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
#include "settings/big_monument_reward_settings.h"
#include "settings/clans_settings.h"
#include "settings/cloud_save_settings.h"
#include "settings/enemy_settings.h"
#include "settings/farm_settings.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_list.h"
#include "settings/havenloft_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/inventory_settings.h"
#include "settings/level_settings.h"
#include "settings/mine_pass_settings.h"
#include "settings/mission_settings.h"
#include "settings/monument_settings.h"
#include "settings/nakama_settings.h"
#include "settings/player_character_settings.h"
#include "settings/products_settings.h"
#include "settings/quest_settings.h"
#include "settings/resource_collector_settings.h"
#include "settings/resource_emitter_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/resource_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/reward_chests_settings.h"
#include "settings/trade_port_settings.h"
#include "settings/upgrade_settings.h"
#include "settings/user_segregation_settings.h"
#include "settings/vip_chest_settings.h"
#include "settings/vip_settings.h"
#include "settings/wild_island_settings.h"
#include "settings/xp_settings.h"
#include "settings/zone_settings.h"

namespace Sunmeadow {

// The no-ads offer settings of the store.
class NoAdsSettings {
public:
    const std::string& DefaultNoAdsOfferId() const { return _defaultNoAdsOfferId; }

    void SetDefaultNoAdsOfferId(std::string value) { _defaultNoAdsOfferId = std::move(value); }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_defaultNoAdsOfferId",
                                         &NoAdsSettings::_defaultNoAdsOfferId, Game::kAuthored)};
    }

private:
    std::string _defaultNoAdsOfferId;
};

}  // namespace Sunmeadow

namespace Game {

// The store catalogue and its offer settings.
class IAPStoreSettings {
public:
    std::vector<Runtime::RawValue>& EditAdditionalOfferOverrides() {
        return _iapAdditionalOfferOverrides;
    }

    const std::vector<Runtime::RawValue>& AdditionalOfferOverrides() const {
        return _iapAdditionalOfferOverrides;
    }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_iapAdditionalOfferOverrides",
                                         &IAPStoreSettings::_iapAdditionalOfferOverrides,
                                         kAuthored)};
    }

private:
    std::vector<Runtime::RawValue> _iapAdditionalOfferOverrides;
};

class GameSettings::LevelDailyMissionSet {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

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

class ResourceOfferSettings {
public:
    int ResourceOfferCooldown() const { return _resourceOfferCooldown; }

    int ResourcePackOfferCooldown() const { return _resourcePackOfferCooldown; }

    // Negative values leave the cooldowns unchanged.
    void SetResourceOfferCooldown(int value) {
        if (value >= 0) {
            _resourceOfferCooldown = value;
        }
    }

    void SetResourcePackOfferCooldown(int value) {
        if (value >= 0) {
            _resourcePackOfferCooldown = value;
        }
    }

    std::vector<Runtime::RawValue>& EditResourcePackOfferCongifs() {
        return _resourcePackOfferCongifs;
    }

    const std::vector<Runtime::RawValue>& ResourcePackOfferCongifs() const {
        return _resourcePackOfferCongifs;
    }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = ResourceOfferSettings;
        return std::tuple{
            Field("_resourceOfferCooldown", &T::_resourceOfferCooldown, kAuthored),
            Field("_resourcePackOfferCooldown", &T::_resourcePackOfferCooldown, kAuthored),
            Field("_resourcePackOfferCongifs", &T::_resourcePackOfferCongifs, kAuthored),
        };
    }

private:
    int _resourceOfferCooldown = 30;
    int _resourcePackOfferCooldown = 1200;
    std::vector<Runtime::RawValue> _resourcePackOfferCongifs;
};

class UnlimitedUnlocableSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(UnlimitedUnlocableSettings, "Game.UnlimitedUnlocableSettings");

class GameSettings::BackpackSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class WardrobeSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class BuildingsViewSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::OfferSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::OfferTraderVisulSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class FreePaidOfferSettings : public Loomwork::GameSettingsExternalSection {
public:
    // Applies the free-and-paid offer overrides per event; the section holds none yet.
    void ApplyOverrides() {}

    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(FreePaidOfferSettings, "Game.FreePaidOfferSettings");

class GameSettings::PetSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class ShopSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(ShopSettings, "Game.ShopSettings");

class GameSettings::HomeSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class DailyMissionsLibrary : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(DailyMissionsLibrary, "Game.DailyMissionsLibrary");

class DailyMissionsViewSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(DailyMissionsViewSettings, "Game.DailyMissionsViewSettings");

class IAPSettings : public Loomwork::GameSettingsExternalSection {
public:
    // The live store catalogue and its store-id overrides, which remote configuration edits.
    IAPStoreSettings& EditIAPStoreSettings() { return _iAPStoreSettings; }

    const IAPStoreSettings& GetIAPStoreSettings() const { return _iAPStoreSettings; }

    std::vector<Runtime::RawValue>& EditStoreIdOverrides() { return _iapStoreIdOverrides; }

    const std::vector<Runtime::RawValue>& StoreIdOverrides() const { return _iapStoreIdOverrides; }

    Sunmeadow::NoAdsSettings& EditNoAdsSettings() { return _noAdsSettings; }

    const Sunmeadow::NoAdsSettings& NoAdsSettings() const { return _noAdsSettings; }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_iAPStoreSettings", &IAPSettings::_iAPStoreSettings, kAuthored),
            Field("_noAdsSettings", &IAPSettings::_noAdsSettings, kAuthored),
            Field("_iapStoreIdOverrides", &IAPSettings::_iapStoreIdOverrides, kAuthored),
        };
    }

private:
    IAPStoreSettings _iAPStoreSettings;
    Sunmeadow::NoAdsSettings _noAdsSettings;
    std::vector<Runtime::RawValue> _iapStoreIdOverrides;
};

RUNTIME_TYPE_NAME(IAPSettings, "Game.IAPSettings");

class GameSettings::LevelDailySet
    : public GameSettings::GameSettingsList<GameSettings::LevelDailyMissionSet> {
public:
    static constexpr auto Fields() { return GameSettingsList::Fields(); }
};

class FarmPassSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(FarmPassSettings, "Game.FarmPassSettings");

class GameSettings::BattlePassSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::FastTravelSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class SettlementSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class MailSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::SocialSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class RegattaSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(RegattaSettings, "Game.RegattaSettings");

class LeaderboardsSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::MineMiniGameSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::MineMiniGameViewSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::LotterySettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class ResourceExchangerSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(ResourceExchangerSettings, "Game.ResourceExchangerSettings");

class GameSettings::GameSessionSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::ContentDownloadSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::SkipTimeSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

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

class GameSettings::UnderwaterSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::ConstructionSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::LiquidSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class GameSettings::DismantlableResourceSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class IntroSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

class FacadeStoreSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(FacadeStoreSettings, "Game.FacadeStoreSettings");

class ConvertableResourcesSettings : public Loomwork::GameSettingsExternalSection {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(ConvertableResourcesSettings, "Game.ConvertableResourcesSettings");

}  // namespace Game
