/*
 * Describes the stored members of GameSettings as eight tables, where each entry ties a document
 * key to a pointer to member and a flag. Three walks run over a table: CreateSections fills the
 * section pointers, CheckSections throws on a null one, and VisitExternalSections hands the
 * sections held by shared_ptr to a callback. The walks choose by the member's C++ type at compile
 * time, so plain values pass through them untouched. GAME_SETTINGS_FIELD_GROUP instantiates the
 * walks and the record part for one group, and the extern template lines keep other includers from
 * doing so again. Sections have to be created or read before they are checked or visited.
 */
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
#include "settings/external_section_converter.h"
#include "settings/game_settings.h"

namespace Game {

// The framework's members (authored, never remote), the start-up, ads and display switches, and the
// service sections (localization, the game server, cloud saves, remote offers, the no-ads screen,
// user segments, payer prediction, offer walls).
class GameSettings::ServiceFields {
public:
    using GroupOf = GameSettings;

    // Self makes the member pointers depend on a template parameter, so they are looked up only
    // when Fields is instantiated, not where this class is parsed. Being nested in GameSettings,
    // the class may also name its private members.
    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The base class's fields are joined in front of this group's own, so they come first in
        // the table. No other group adds them; adding them to a second one would list the same
        // members twice in the asset.
        return std::tuple_cat(
            Runtime::InheritedFields<Loomwork::LoomGameSettings<>, Self>(),
            std::tuple{
                Field("_debugLevels", &Self::_debugLevels, kAuthored),
                Field("_gameAnalyticsLog", &Self::_gameAnalyticsLog, kAuthored),
                Field("_startingMoney", &Self::_startingMoney, kAuthored),
                Field("_showRateAppAfterLevel", &Self::_showRateAppAfterLevel, kAuthored),
                Field("_useDeferredInterstitials", &Self::_useDeferredInterstitials, kAuthored),
                Field("_showInterstitialsAfterLevel", &Self::_showInterstitialsAfterLevel,
                      kAuthored),
                Field("_showInterstitialsAfterLevel2", &Self::_showInterstitialsAfterLevel2,
                      kAuthored),
                Field("_showStoreAfterLevel", &Self::_showStoreAfterLevel, kAuthored),
                Field("_isBannerEnabled", &Self::_isBannerEnabled, kAuthored),
                Field("_isSupportServiceEnabled", &Self::_isSupportServiceEnabled, kAuthored),
                Field("_isGameVersionServiceEnabled", &Self::_isGameVersionServiceEnabled,
                      kAuthored),
                Field("_targetFrameRateMode", &Self::_targetFrameRateMode, kAuthored),
                Field("_fogOfWar", &Self::_fogOfWar, kAuthored),
                Field("_fogOfWarPlayerRadius", &Self::_fogOfWarPlayerRadius, kAuthored),
                Field("_fogOfWarArenaPlayerRadius", &Self::_fogOfWarArenaPlayerRadius, kAuthored),
                Field("_showGameUpdateInfoScreen", &Self::_showGameUpdateInfoScreen, kAuthored),
                Field("_showGameUpdateInfoScreenAfterMission",
                      &Self::_showGameUpdateInfoScreenAfterMission, kAuthored),
                Field("_localization", &Self::_localization, kAuthored),
                Field("_nakamaSettings", &Self::_nakamaSettings, kAuthored),
                Field("_cloudSaveSettings", &Self::_cloudSaveSettings, kAuthored),
                Field("_remoteOffersSettings", &Self::_remoteOffersSettings, kAuthored),
                Field("_noAdsScreenSettings", &Self::_noAdsScreenSettings, kAuthored),
                Field("_userSegregationSettings", &Self::_userSegregationSettings, kAuthored),
                Field("_payerPredictionSettings", &Self::_payerPredictionSettings, kAuthored),
                Field("_tapjoySettings", &Self::_tapjoySettings, kAuthored),
                Field("_offerWallsSettings", &Self::_offerWallsSettings, kAuthored),
            });
    }
};

// Pairs with the RUNTIME_RECORD_PART that GAME_SETTINGS_FIELD_GROUP expands in the group's own
// source file. A group needs both halves: this line for the includers and the macro in exactly one
// file.
RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::ServiceFields);

// VIP, levels, missions, quests, live events and the trade port.
class GameSettings::ProgressFields {
public:
    using GroupOf = GameSettings;

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The key is a string of its own, separate from the member pointer. A member can be
        // renamed in C++ without touching stored documents as long as its string stays the same;
        // changing the string changes the document.
        return std::tuple{
            Field("_vipSettings", &Self::_vipSettings, kAuthored),
            Field("_vipChestSettings", &Self::_vipChestSettings, kAuthored),
            Field("_levelSettings", &Self::_levelSettings, kAuthored),
            Field("_missionSettings", &Self::_missionSettings, kAuthored),
            Field("_questSettings", &Self::_questSettings, kAuthored),
            Field("_gameEventsSettings", &Self::_gameEventsSettings, Runtime::kRemoteWritable),
            Field("_gameEventsAssets", &Self::_gameEventsAssets, kAuthoredNotRemote),
            Field("_specialBossZoneSettings", &Self::_specialBossZoneSettings,
                  Runtime::kRemoteWritable),
            Field("_tradePortSettings", &Self::_tradePortSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::ProgressFields);

// Resources and their views, resource offers, upgrades, products and monuments.
class GameSettings::EconomyFields {
public:
    using GroupOf = GameSettings;

    // Like the other groups after the first, this one returns a plain tuple with no inherited
    // fields. The tuple type spells out each member's type, which is what lets the walks below
    // pick a branch per field at compile time.
    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // A section added here also needs its header in game_settings_economy_fields.cc, because
        // CreateSections builds the section there and that takes the complete type. Files that
        // only include this header can do with a forward declaration.
        return std::tuple{
            Field("_resourceHintSettings", &Self::_resourceHintSettings, kAuthored),
            Field("_resourceSettings", &Self::_resourceSettings, kAuthored),
            Field("_resourceViewSettings", &Self::_resourceViewSettings, kAuthored),
            Field("_resourceOfferSettings", &Self::_resourceOfferSettings, kAuthored),
            Field("_upgradeSettings", &Self::_upgradeSettings, Runtime::kRemoteWritable),
            Field("_bigMonumentRewardSettings", &Self::_bigMonumentRewardSettings, kAuthored),
            Field("_unlimitedResourceReceivers", &Self::_unlimitedResourceReceivers,
                  Runtime::kRemoteWritable),
            Field("_productsSettings", &Self::_productsSettings, kAuthored),
            Field("_monumentSettings", &Self::_monumentSettings, Runtime::kRemoteWritable),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::EconomyFields);

// Experience, inventory, backpacks and cosmetics, world offers and pets.
class GameSettings::HeroAndOfferFields {
public:
    using GroupOf = GameSettings;

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Flags belong to single entries, not to the group: _freePaidOfferSettings is the one
        // remote-writable entry here, and its neighbours _offerSettings and _offerVisualSettings
        // stay kAuthored.
        return std::tuple{
            Field("_xpSettings", &Self::_xpSettings, kAuthored),
            Field("_inventorySettings", &Self::_inventorySettings, kAuthored),
            Field("_backpackSettings", &Self::_backpackSettings, kAuthored),
            Field("_wardrobeSettings", &Self::_wardrobeSettings, kAuthored),
            Field("_buildingsViewSettings", &Self::_buildingsViewSettings, kAuthored),
            Field("_offerSettings", &Self::_offerSettings, kAuthored),
            Field("_offerVisualSettings", &Self::_offerVisualSettings, kAuthored),
            Field("_freePaidOfferSettings", &Self::_freePaidOfferSettings,
                  Runtime::kRemoteWritable),
            Field("_petSettings", &Self::_petSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::HeroAndOfferFields);

// Production, zones, arenas, healing, animals, enemies, the player character and the havenloft.
class GameSettings::WorldFields {
public:
    using GroupOf = GameSettings;

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Keys such as _zoneSetting and _resourceEmitterParameters break the usual ending. They
        // are the names the document uses, so keep them as they stand.
        return std::tuple{
            Field("_resourceFactoryAndMineSettings", &Self::_resourceFactoryAndMineSettings,
                  Runtime::kRemoteWritable),
            Field("_resourceCollectorSettings", &Self::_resourceCollectorSettings, kAuthored),
            Field("_resourceEmitterParameters", &Self::_resourceEmitterParameters, kAuthored),
            Field("_zoneSetting", &Self::_zoneSetting, kAuthored),
            Field("_arenaSettings", &Self::_arenaSettings, kAuthored),
            Field("_healingSettings", &Self::_healingSettings, kAuthored),
            Field("_animalSettings", &Self::_animalSettings, kAuthored),
            Field("_enemySettings", &Self::_enemySettings, Runtime::kRemoteWritable),
            Field("_playerCharacterSettings", &Self::_playerCharacterSettings,
                  Runtime::kRemoteWritable),
            Field("_havenloftSettings", &Self::_havenloftSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::WorldFields);

// The shop, wild islands, the home, daily missions, the in-game store, reward chests and farms.
class GameSettings::StoreFields {
public:
    using GroupOf = GameSettings;

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // _dailyMissionViewSettings is the only entry in these tables with Runtime::kNoFlags. The
        // walk bodies below never look at flags, so a flag does not change whether they create,
        // check or visit a member.
        return std::tuple{
            Field("_shopSettings", &Self::_shopSettings, Runtime::kRemoteWritable),
            Field("_wildIslandSettings", &Self::_wildIslandSettings, kAuthored),
            Field("_homeSettings", &Self::_homeSettings, kAuthored),
            Field("_dailyMissionsLibrary", &Self::_dailyMissionsLibrary, Runtime::kRemoteWritable),
            Field("_dailyMissionViewSettings", &Self::_dailyMissionViewSettings, Runtime::kNoFlags),
            Field("_iapSettings", &Self::_iapSettings, Runtime::kRemoteWritable),
            Field("_levelDailyMissionSet", &Self::_levelDailyMissionSet, kAuthored),
            Field("_rewardChestsSettings", &Self::_rewardChestsSettings, Runtime::kRemoteWritable),
            Field("_farmSettings", &Self::_farmSettings, kAuthored),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::StoreFields);

// Passes, fast travel, the settlement, mail, social pages, patrols, clans, the regatta and
// leaderboards.
class GameSettings::PassAndSocialFields {
public:
    using GroupOf = GameSettings;

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The place in the tuple is the place in the stored asset, so a new member goes where the
        // asset has it, not simply at the end or in alphabetical order.
        return std::tuple{
            Field("_farmPassSettings", &Self::_farmPassSettings, Runtime::kRemoteWritable),
            Field("_battlePassSettings", &Self::_battlePassSettings, kAuthored),
            Field("_fastTravelSettings", &Self::_fastTravelSettings, kAuthored),
            Field("_settlementSettings", &Self::_settlementSettings, kAuthored),
            Field("_mail", &Self::_mail, kAuthored),
            Field("_socialSettings", &Self::_socialSettings, kAuthored),
            Field("_afkPatrolSettings", &Self::_afkPatrolSettings, kAuthored),
            Field("_clansSettings", &Self::_clansSettings, kAuthored),
            Field("_regattaSettings", &Self::_regattaSettings, Runtime::kRemoteWritable),
            Field("_leaderboardsSettings", &Self::_leaderboardsSettings, kAuthored),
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

    template <class Self = GameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Two entries here, _mineMiniGameContentViewSettings and _constructionSettings, are
        // kAuthoredNotRemote while their neighbours are kAuthored or remote writable. Copying the
        // line above for a new entry can therefore bring in the wrong flag.
        return std::tuple{
            Field("_minePassSettings", &Self::_minePassSettings, Runtime::kRemoteWritable),
            Field("_mineMiniGameSettings", &Self::_mineMiniGameSettings, kAuthored),
            Field("_mineMiniGameContentViewSettings", &Self::_mineMiniGameContentViewSettings,
                  kAuthoredNotRemote),
            Field("_lotterySettings", &Self::_lotterySettings, kAuthored),
            Field("_resourceExchangerSettings", &Self::_resourceExchangerSettings,
                  Runtime::kRemoteWritable),
            Field("_gameSessionSettings", &Self::_gameSessionSettings, kAuthored),
            Field("_contentDownloadSettings", &Self::_contentDownloadSettings, kAuthored),
            Field("_skipTimeSettings", &Self::_skipTimeSettings, kAuthored),
            Field("_medalsSettings", &Self::_medalsSettings, Runtime::kRemoteWritable),
            Field("_achievementSettings", &Self::_achievementSettings, Runtime::kRemoteWritable),
            Field("_underwaterSettings", &Self::_underwaterSettings, kAuthored),
            Field("_constructionSettings", &Self::_constructionSettings, kAuthoredNotRemote),
            Field("_liquidSettings", &Self::_liquidSettings, kAuthored),
            Field("_resourceSellers", &Self::_resourceSellers, kAuthored),
            Field("_dismantlableResourceSettings", &Self::_dismantlableResourceSettings, kAuthored),
            Field("_playerAnimalFormSettings", &Self::_playerAnimalFormSettings, kAuthored),
            Field("_introSettings", &Self::_introSettings, kAuthored),
            Field("_facadeStoreSettings", &Self::_facadeStoreSettings, Runtime::kRemoteWritable),
            Field("_convertableResourcesSettings", &Self::_convertableResourcesSettings,
                  Runtime::kRemoteWritable),
        };
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GameSettings::MiniGameAndMechanicsFields);

namespace GameSettingsFieldsDetail {

// The general case is false and has no Type member, so Type may be named only in a branch already
// guarded by value.
template <class V>
struct OwnedSection : std::false_type {};

// Matches a member whose type is exactly Runtime::Owned<S> and yields S. A container of Owned
// pointers does not match, so the walks pass over it and leave its elements unchecked.
template <class S>
struct OwnedSection<Runtime::Owned<S>> : std::true_type {
    using Type = S;
};

template <class V>
struct ExternalSection : std::false_type {};

// Any shared_ptr member listed in a table counts as an external section. One added for another
// purpose would also be created, checked for null and handed to the visitor.
template <class S>
struct ExternalSection<std::shared_ptr<S>> : std::true_type {
    using Type = S;
};

}  // namespace GameSettingsFieldsDetail

// Gives each section of one group a new object and overwrites whatever the pointer held, so run it
// before values are read in, not after. Members that are not sections keep their values. It covers
// only Group, so the whole asset takes one call per group.
template <class Group>
void GameSettings::FieldGroupWalks<Group>::CreateSections(GameSettings& settings) {
    using namespace GameSettingsFieldsDetail;
    // The generic lambda is instantiated per field type. Its parameter is a const reference, and a
    // nested type cannot be named through a reference, hence remove_cvref_t before Value is taken.
    Runtime::ForEachFieldOf<Group>(settings, [](const auto& field, GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        // This must stay if constexpr: with a plain if, both branches would have to compile for
        // every member, and a bool or an int has no section type to construct.
        if constexpr (OwnedSection<Value>::value) {
            owner.*(field.member) = Runtime::MakeOwned<typename OwnedSection<Value>::Type>();
        } else if constexpr (ExternalSection<Value>::value) {
            using Section = typename ExternalSection<Value>::Type;
            // External sections are engine objects, so they are made through
            // ScriptableObject::CreateInstance, whereas owned ones come from MakeOwned.
            auto section = Engine::ScriptableObject::CreateInstance<Section>();
            // The new section is named after its runtime type. This comes before the move below,
            // after which the local pointer must not be used.
            section->SetName(std::string(Runtime::TypeOf<Section>()->Name()));
            owner.*(field.member) = std::move(section);
        }
    });
}

// Changes nothing and returns normally if each section of the group is set. The first null section
// met ends the walk by throwing, so further null ones are not reported in the same call.
template <class Group>
void GameSettings::FieldGroupWalks<Group>::CheckSections(const GameSettings& settings) {
    using namespace GameSettingsFieldsDetail;
    Runtime::ForEachFieldOf<Group>(settings, [](const auto& field, const GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        // Both kinds of section are tested with the same comparison, since either pointer type
        // compares with nullptr. For other members the body is empty.
        if constexpr (OwnedSection<Value>::value || ExternalSection<Value>::value) {
            if (owner.*(field.member) == nullptr) {
                // The key goes into a std::string first so that + joins text. A null section
                // stored under _vipSettings gives "_vipSettings: a section cannot be null".
                throw Runtime::InvalidDataException(std::string(field.key)
                                                    + ": a section cannot be null");
            }
        }
    });
}

// Calls visit once for each shared_ptr section of the group. Owned sections are skipped, although
// the other two walks cover them. An exception from the callback ends the walk, leaving later
// sections unvisited.
template <class Group>
void GameSettings::FieldGroupWalks<Group>::VisitExternalSections(
    GameSettings& settings, const ExternalSectionVisit& visit) {
    using namespace GameSettingsFieldsDetail;
    Runtime::ForEachFieldOf<Group>(settings, [&visit](const auto& field, GameSettings& owner) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (ExternalSection<Value>::value) {
            // Section is a function here, not the type alias of that name in CreateSections. auto&
            // binds to the asset's own section, so the callback works on that object and not on a
            // copy.
            auto& section = Section(owner.*(field.member), field.key);
            // The callback gets the key, the typed section and a RecordRef made from it, so it can
            // handle sections of different types through one signature.
            visit(field.key, section, Runtime::RecordRef(section));
        }
    });
}

// Each group's file compiles its walks and its conversions.
extern template struct GameSettings::FieldGroupWalks<GameSettings::ServiceFields>;
// An extern template line stops includers from instantiating the walks themselves, which would
// need the headers of all the group's sections. They link to the one definition instead.
extern template struct GameSettings::FieldGroupWalks<GameSettings::ProgressFields>;
// For this group the definition comes from GAME_SETTINGS_FIELD_GROUP(EconomyFields) in
// game_settings_economy_fields.cc. If no file expanded the macro, calls to these walks would fail
// at link time.
extern template struct GameSettings::FieldGroupWalks<GameSettings::EconomyFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::HeroAndOfferFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::WorldFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::StoreFields>;
extern template struct GameSettings::FieldGroupWalks<GameSettings::PassAndSocialFields>;
// A new group needs a line here as well as its class, its RUNTIME_RECORD_PART_ELSEWHERE line and a
// source file that expands the macro below.
extern template struct GameSettings::FieldGroupWalks<GameSettings::MiniGameAndMechanicsFields>;

}  // namespace Game

// Defines the walks and the record part of field group G of GameSettings, in namespace Game.
#define GAME_SETTINGS_FIELD_GROUP(G)                                                               \
    template struct GameSettings::FieldGroupWalks<GameSettings::G>;                                \
    RUNTIME_RECORD_PART(GameSettings::G)
