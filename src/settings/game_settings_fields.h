#pragma once

// The stored members of the settings asset in groups, in the order the asset stores them.
// Each group compiles its conversions, as a record part, and its share of the member walks in a
// file of its own (game_settings_<group>_fields.cc, which includes the sections that group
// holds), so that the asset's members compile in several files in parallel and no file needs
// every section; the asset joins the groups' tables when it is first read or written. The
// document is the same as with one list of members.

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/runtime/data_record.h"
#include "platform/runtime/exception.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings.h"

namespace Game {

// The framework's members (authored, never remote), the start-up, ads and display switches, and the
// service sections (localization, the game server, cloud saves, remote offers, the no-ads screen,
// user segments, payer prediction, offer walls).
class GameSettings::ServiceFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Loomwork::LoomGameSettings<>::Fields(),
            std::tuple{
                Field("_debugLevels", &T::_debugLevels, kAuthored),
                Field("_gameAnalyticsLog", &T::_gameAnalyticsLog, kAuthored),
                Field("_startingMoney", &T::_startingMoney, kAuthored),
                Field("_showRateAppAfterLevel", &T::_showRateAppAfterLevel, kAuthored),
                Field("_useDeferredInterstitials", &T::_useDeferredInterstitials, kAuthored),
                Field("_showInterstitialsAfterLevel", &T::_showInterstitialsAfterLevel, kAuthored),
                Field("_showInterstitialsAfterLevel2", &T::_showInterstitialsAfterLevel2,
                      kAuthored),
                Field("_showStoreAfterLevel", &T::_showStoreAfterLevel, kAuthored),
                Field("_isBannerEnabled", &T::_isBannerEnabled, kAuthored),
                Field("_isSupportServiceEnabled", &T::_isSupportServiceEnabled, kAuthored),
                Field("_isGameVersionServiceEnabled", &T::_isGameVersionServiceEnabled, kAuthored),
                Field("_targetFrameRateMode", &T::_targetFrameRateMode, kAuthored),
                Field("_fogOfWar", &T::_fogOfWar, kAuthored),
                Field("_fogOfWarPlayerRadius", &T::_fogOfWarPlayerRadius, kAuthored),
                Field("_fogOfWarArenaPlayerRadius", &T::_fogOfWarArenaPlayerRadius, kAuthored),
                Field("_showGameUpdateInfoScreen", &T::_showGameUpdateInfoScreen, kAuthored),
                Field("_showGameUpdateInfoScreenAfterMission",
                      &T::_showGameUpdateInfoScreenAfterMission, kAuthored),
                Field("_localization", &T::_localization, kAuthored),
                Field("_nakamaSettings", &T::_nakamaSettings, kAuthored),
                Field("_cloudSaveSettings", &T::_cloudSaveSettings, kAuthored),
                Field("_remoteOffersSettings", &T::_remoteOffersSettings, kAuthored),
                Field("_noAdsScreenSettings", &T::_noAdsScreenSettings, kAuthored),
                Field("_userSegregationSettings", &T::_userSegregationSettings, kAuthored),
                Field("_payerPredictionSettings", &T::_payerPredictionSettings, kAuthored),
                Field("_tapjoySettings", &T::_tapjoySettings, kAuthored),
                Field("_offerWallsSettings", &T::_offerWallsSettings, kAuthored),
            });
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::ServiceFields);

// VIP, levels, missions, quests, live events and the trade port.
class GameSettings::ProgressFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_vipSettings", &T::_vipSettings, kAuthored),
            Field("_vipChestSettings", &T::_vipChestSettings, kAuthored),
            Field("_levelSettings", &T::_levelSettings, kAuthored),
            Field("_missionSettings", &T::_missionSettings, kAuthored),
            Field("_questSettings", &T::_questSettings, kAuthored),
            Field("_gameEventsSettings", &T::_gameEventsSettings, Runtime::kRemoteWritable),
            Field("_gameEventsAssets", &T::_gameEventsAssets, kAuthoredNotRemote),
            Field("_specialBossZoneSettings", &T::_specialBossZoneSettings,
                  Runtime::kRemoteWritable),
            Field("_tradePortSettings", &T::_tradePortSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::ProgressFields);

// Resources and their views, resource offers, upgrades, products and monuments.
class GameSettings::EconomyFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceHintSettings", &T::_resourceHintSettings, kAuthored),
            Field("_resourceSettings", &T::_resourceSettings, kAuthored),
            Field("_resourceViewSettings", &T::_resourceViewSettings, kAuthored),
            Field("_resourceOfferSettings", &T::_resourceOfferSettings, kAuthored),
            Field("_upgradeSettings", &T::_upgradeSettings, Runtime::kRemoteWritable),
            Field("_bigMonumentRewardSettings", &T::_bigMonumentRewardSettings, kAuthored),
            Field("_unlimitedResourceReceivers", &T::_unlimitedResourceReceivers,
                  Runtime::kRemoteWritable),
            Field("_productsSettings", &T::_productsSettings, kAuthored),
            Field("_monumentSettings", &T::_monumentSettings, Runtime::kRemoteWritable),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::EconomyFields);

// Experience, inventory, backpacks and cosmetics, world offers and pets.
class GameSettings::HeroAndOfferFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_xpSettings", &T::_xpSettings, kAuthored),
            Field("_inventorySettings", &T::_inventorySettings, kAuthored),
            Field("_backpackSettings", &T::_backpackSettings, kAuthored),
            Field("_wardrobeSettings", &T::_wardrobeSettings, kAuthored),
            Field("_buildingsViewSettings", &T::_buildingsViewSettings, kAuthored),
            Field("_offerSettings", &T::_offerSettings, kAuthored),
            Field("_offerVisualSettings", &T::_offerVisualSettings, kAuthored),
            Field("_freePaidOfferSettings", &T::_freePaidOfferSettings, Runtime::kRemoteWritable),
            Field("_petSettings", &T::_petSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::HeroAndOfferFields);

// Production, zones, arenas, healing, animals, enemies, the player character and the havenloft.
class GameSettings::WorldFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceFactoryAndMineSettings", &T::_resourceFactoryAndMineSettings,
                  Runtime::kRemoteWritable),
            Field("_resourceCollectorSettings", &T::_resourceCollectorSettings, kAuthored),
            Field("_resourceEmitterParameters", &T::_resourceEmitterParameters, kAuthored),
            Field("_zoneSetting", &T::_zoneSetting, kAuthored),
            Field("_arenaSettings", &T::_arenaSettings, kAuthored),
            Field("_healingSettings", &T::_healingSettings, kAuthored),
            Field("_animalSettings", &T::_animalSettings, kAuthored),
            Field("_enemySettings", &T::_enemySettings, Runtime::kRemoteWritable),
            Field("_playerCharacterSettings", &T::_playerCharacterSettings,
                  Runtime::kRemoteWritable),
            Field("_havenloftSettings", &T::_havenloftSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::WorldFields);

// The shop, wild islands, the home, daily missions, the in-game store, reward chests and farms.
class GameSettings::StoreFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shopSettings", &T::_shopSettings, Runtime::kRemoteWritable),
            Field("_wildIslandSettings", &T::_wildIslandSettings, kAuthored),
            Field("_homeSettings", &T::_homeSettings, kAuthored),
            Field("_dailyMissionsLibrary", &T::_dailyMissionsLibrary, Runtime::kRemoteWritable),
            Field("_dailyMissionViewSettings", &T::_dailyMissionViewSettings, Runtime::kNoFlags),
            Field("_iapSettings", &T::_iapSettings, Runtime::kRemoteWritable),
            Field("_levelDailyMissionSet", &T::_levelDailyMissionSet, kAuthored),
            Field("_rewardChestsSettings", &T::_rewardChestsSettings, Runtime::kRemoteWritable),
            Field("_farmSettings", &T::_farmSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::StoreFields);

// Passes, fast travel, the settlement, mail, social pages, patrols, clans, the regatta and
// leaderboards.
class GameSettings::PassAndSocialFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_farmPassSettings", &T::_farmPassSettings, Runtime::kRemoteWritable),
            Field("_battlePassSettings", &T::_battlePassSettings, kAuthored),
            Field("_fastTravelSettings", &T::_fastTravelSettings, kAuthored),
            Field("_settlementSettings", &T::_settlementSettings, kAuthored),
            Field("_mail", &T::_mail, kAuthored),
            Field("_socialSettings", &T::_socialSettings, kAuthored),
            Field("_afkPatrolSettings", &T::_afkPatrolSettings, kAuthored),
            Field("_clansSettings", &T::_clansSettings, kAuthored),
            Field("_regattaSettings", &T::_regattaSettings, Runtime::kRemoteWritable),
            Field("_leaderboardsSettings", &T::_leaderboardsSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::PassAndSocialFields);

// Mine passes, the mine mini-game, the lottery, the exchanger, the action queue, content downloads,
// skipping time, medals, achievements, diving, construction, liquids, sellers, dismantling, animal
// forms, the intro, themed stores and conversions.
class GameSettings::MiniGameAndMechanicsFields {
public:
    using GroupOf = GameSettings;

    template <class T = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_minePassSettings", &T::_minePassSettings, Runtime::kRemoteWritable),
            Field("_mineMiniGameSettings", &T::_mineMiniGameSettings, kAuthored),
            Field("_mineMiniGameContentViewSettings", &T::_mineMiniGameContentViewSettings,
                  kAuthoredNotRemote),
            Field("_lotterySettings", &T::_lotterySettings, kAuthored),
            Field("_resourceExchangerSettings", &T::_resourceExchangerSettings,
                  Runtime::kRemoteWritable),
            Field("_gameSessionSettings", &T::_gameSessionSettings, kAuthored),
            Field("_contentDownloadSettings", &T::_contentDownloadSettings, kAuthored),
            Field("_skipTimeSettings", &T::_skipTimeSettings, kAuthored),
            Field("_medalsSettings", &T::_medalsSettings, Runtime::kRemoteWritable),
            Field("_achievementSettings", &T::_achievementSettings, Runtime::kRemoteWritable),
            Field("_underwaterSettings", &T::_underwaterSettings, kAuthored),
            Field("_constructionSettings", &T::_constructionSettings, kAuthoredNotRemote),
            Field("_liquidSettings", &T::_liquidSettings, kAuthored),
            Field("_resourceSellers", &T::_resourceSellers, kAuthored),
            Field("_dismantlableResourceSettings", &T::_dismantlableResourceSettings, kAuthored),
            Field("_playerAnimalFormSettings", &T::_playerAnimalFormSettings, kAuthored),
            Field("_introSettings", &T::_introSettings, kAuthored),
            Field("_facadeStoreSettings", &T::_facadeStoreSettings, Runtime::kRemoteWritable),
            Field("_convertableResourcesSettings", &T::_convertableResourcesSettings,
                  Runtime::kRemoteWritable),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::MiniGameAndMechanicsFields);

namespace GameSettingsFieldsDetail {

template <class V>
struct OwnedSection : std::false_type {};

template <class S>
struct OwnedSection<std::unique_ptr<S>> : std::true_type {
    using Type = S;
};

template <class V>
struct ExternalSection : std::false_type {};

template <class S>
struct ExternalSection<std::shared_ptr<S>> : std::true_type {
    using Type = S;
};

}  // namespace GameSettingsFieldsDetail

template <class Group>
void GameSettings::FieldGroupWalks<Group>::CreateSections(GameSettings& settings) {
    using namespace GameSettingsFieldsDetail;
    Runtime::ForEachFieldOf<Group>(settings, [](const auto& field, GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (OwnedSection<Value>::value) {
            owner.*(field.member) = std::make_unique<typename OwnedSection<Value>::Type>();
        } else if constexpr (ExternalSection<Value>::value) {
            using Section = typename ExternalSection<Value>::Type;
            auto section = Engine::ScriptableObject::CreateInstance<Section>();
            section->SetName(std::string(Runtime::TypeOf<Section>()->Name()));
            owner.*(field.member) = std::move(section);
        }
    });
}

template <class Group>
void GameSettings::FieldGroupWalks<Group>::CheckSections(const GameSettings& settings) {
    using namespace GameSettingsFieldsDetail;
    Runtime::ForEachFieldOf<Group>(settings, [](const auto& field, const GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (OwnedSection<Value>::value || ExternalSection<Value>::value) {
            if (owner.*(field.member) == nullptr) {
                throw Runtime::InvalidDataException(std::string(field.key)
                                                    + ": a section cannot be null");
            }
        }
    });
}

template <class Group>
void GameSettings::FieldGroupWalks<Group>::VisitExternalSections(
    GameSettings& settings, const ExternalSectionVisit& visit) {
    using namespace GameSettingsFieldsDetail;
    Runtime::ForEachFieldOf<Group>(settings, [&visit](const auto& field, GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (ExternalSection<Value>::value) {
            auto& section = Section(owner.*(field.member), field.key);
            visit(field.key, section, Runtime::RecordRef(section));
        }
    });
}

// Each group's file compiles its walks and its conversions.
extern template struct GameSettings::FieldGroupWalks<GameSettings::ServiceFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::ProgressFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::EconomyFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::HeroAndOfferFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::WorldFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::StoreFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::PassAndSocialFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::MiniGameAndMechanicsFields>;

}  // namespace Game

// Defines the walks and the record part of field group G of GameSettings, in namespace Game.
#define GAME_SETTINGS_FIELD_GROUP(G)                                                               \
    template struct GameSettings::FieldGroupWalks<GameSettings::G>;                                \
    RUNTIME_RECORD_PART(GameSettings::G)
