/*
 * Gives the game checked access to the sections of its settings. The constructor creates the
 * sections group by group, and each getter then passes a field and its name through one presence
 * check, so a section set to null ends in an exception that names it. The edit methods hand out
 * mutable parts of the same sections that the const getters return, so both sides work on one set
 * of data. Data problems are collected from selected sections into one list, which can be returned
 * or logged as warnings.
 */
#include "settings/game_settings.h"

#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/game_settings_fields.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"

namespace Game {

// The lambda receives each field group as a template argument, so the walk for a group is chosen
// at compile time. Sections are created before the constructor returns, so the getters can be used
// on a new object before any data is read into it.
GameSettings::GameSettings() {
    ForEachFieldGroup([this]<class Group>() { FieldGroupWalks<Group>::CreateSections(*this); });
}

// Defaulted here, where the sections header makes the section types complete, so that files
// including only the settings header do not need those types to destroy the object.
GameSettings::~GameSettings() = default;

// Throws when no settings are loaded, so callers need no null check. The reference carries no
// ownership: the local handle ends with this call, and something else has to keep the settings
// alive while the caller uses them.
GameSettings& GameSettings::Get() {
    Engine::Ref<GameSettings> settings = Instance();
    if (!settings) {
        throw Runtime::InvalidOperationException(
            "The game settings are not loaded: the \"GameSettings\" asset is missing (looked for "
            "GameSettings.json in '"
            + GameSettingsLoader::BuiltInFolder().string() + "').");
    }
    return *settings;
}

// The mutable and const overloads wrap this same object. Code that holds const settings can only
// obtain the const kind of record reference.
Runtime::RecordRef GameSettings::AsRecord() {
    return Runtime::RecordRef(*this);
}

Runtime::ConstRecordRef GameSettings::AsRecord() const {
    return Runtime::ConstRecordRef(*this);
}

// Runs the section check of each field group and returns nothing, unlike CollectDataProblems,
// which hands its findings back as a list.
void GameSettings::Validate() const {
    ForEachFieldGroup([this]<class Group>() { FieldGroupWalks<Group>::CheckSections(*this); });
}

// One list is passed from section to section, so problems appear in the order of the calls below.
// Each section is reached through the presence check: if one is null the exception leaves this
// method and the problems gathered so far are lost. Only the sections named here are asked, so a
// new section with data checks of its own has to be added by hand.
std::vector<std::string> GameSettings::CollectDataProblems() const {
    std::vector<std::string> problems;
    XPSettingsInternal().CollectDataProblems(problems);
    ProductsSettings().CollectDataProblems(problems);
    InventorySettingsData().CollectDataProblems(problems);
    GetMonumentSettings().CollectDataProblems(problems);
    GetWildIslandSettings().CollectDataProblems(problems);
    GetTradePortSettings().CollectDataProblems(problems);
    GetResourceFactoryAndMineSettings().CollectDataProblems(problems);
    GetEnemySettings().CollectDataProblems(problems);
    GetArenaSettings().CollectDataProblems(problems);
    Section(_minePassSettings, "_minePassSettings").CollectDataProblems(problems);
    GetPlayerCharacterSettings().CollectDataProblems(problems);
    IAPSettings().CollectDataProblems(problems);
    GetLotterySettings().CollectDataProblems(problems);
    GetMineMiniGameSettings().CollectDataProblems(problems);
    // This is the same section and the same check as in GameEventsSettings(), reached directly
    // through the field.
    Section(_gameEventsSettings, "_gameEventsSettings").CollectDataProblems(problems);
    return problems;
}

// Each problem becomes one warning with a prefix and a closing full stop, so the sections should
// supply their texts without one: "x has no price" is logged as "GameSettings: x has no price." An
// empty list logs nothing, but a null section still throws.
void GameSettings::WarnAboutDataProblems() const {
    for (const std::string& problem : CollectDataProblems()) {
        Runtime::Console::LogWarning("GameSettings: " + problem + ".");
    }
}

// The visitor is captured by reference, so the same one serves each group and what it gathers
// carries over from one group to the next. The walk receives these settings as mutable, which is
// why the method is not const.
void GameSettings::ForEachExternalSection(const ExternalSectionVisit& visit) {
    ForEachFieldGroup([this, &visit]<class Group>() {
        FieldGroupWalks<Group>::VisitExternalSections(*this, visit);
    });
}

// Never returns normally. The field name goes into the text as given: "_mail" yields "The game
// settings section _mail is missing: it was set to null."
void GameSettings::FailMissingSection(std::string_view field) {
    throw Runtime::InvalidOperationException("The game settings section " + std::string(field)
                                             + " is missing: it was set to null.");
}

// The list belongs to the missions section, so the reference must not be kept beyond that
// section's life. A null section throws here instead of being created.
std::vector<GameSettings::MissionsList>& GameSettings::EditMissionOverrides() {
    return Section(_missionSettings, "_missionSettings").EditMissionOverrides();
}

// A separate list from the mission overrides above, though it is held by the same section and has
// the same lifetime.
std::vector<GameSettings::MissionTargetOverride>& GameSettings::EditMissionTargetOverrides() {
    return Section(_missionSettings, "_missionSettings").EditMissionTargetOverrides();
}

// The store settings are a part of the IAP section, so it is that outer section whose presence is
// checked and whose name appears in the error.
IAPStoreSettings& GameSettings::EditIAPStoreSettings() {
    return Section(_iapSettings, "_iapSettings").EditIAPStoreSettings();
}

// Goes through the player character section in the same way: the descriptor is a part of it and
// has no field of its own here.
PlayerCharacterDescriptor& GameSettings::EditPlayerCharacterDescriptor() {
    return Section(_playerCharacterSettings, "_playerCharacterSettings")
        .EditPlayerCharacterDescriptor();
}

// The sections, out of line: the header is read by most of the game, which would otherwise
// instantiate the presence check of every section in each of its files.
auto GameSettings::NakamaSettings() const -> const Game::NakamaSettings& {
    // The trailing return type is looked up in class scope, where the method's name hides the type
    // of the same name. That is why the type is written with Game:: here and in the other getters
    // named after their type. The string has to be kept equal to the field's name, since it is
    // what the error reports.
    return Section(_nakamaSettings, "_nakamaSettings");
}

auto GameSettings::CloudSaveSettings() const -> const Game::CloudSaveSettings& {
    return Section(_cloudSaveSettings, "_cloudSaveSettings");
}

auto GameSettings::UserSegregation() const -> const UserSegregationSettings& {
    return Section(_userSegregationSettings, "_userSegregationSettings");
}

auto GameSettings::PayerPrediction() const -> const PayerPredictionSettings& {
    return Section(_payerPredictionSettings, "_payerPredictionSettings");
}

auto GameSettings::Tapjoy() const -> const TapjoySettings& {
    return Section(_tapjoySettings, "_tapjoySettings");
}

auto GameSettings::OfferWallsSettings() const -> const Game::OfferWallsSettings& {
    return Section(_offerWallsSettings, "_offerWallsSettings");
}

auto GameSettings::RemoteOffers() const -> const RemoteOffersSettings& {
    return Section(_remoteOffersSettings, "_remoteOffersSettings");
}

auto GameSettings::NoAdsScreenSettings() const -> const Game::NoAdsScreenSettings& {
    return Section(_noAdsScreenSettings, "_noAdsScreenSettings");
}

auto GameSettings::Localization() const -> const LocalizationSettings& {
    return Section(_localization, "_localization");
}

auto GameSettings::GameEventsSettings() const -> const Game::GameEventsSettings& {
    // Applying a remote config can replace the events held here, so event pointers obtained from
    // the section earlier should not be kept across it.
    return Section(_gameEventsSettings, "_gameEventsSettings");
}

auto GameSettings::GameEventsAssets() const -> const Game::GameEventsAssets& {
    // A field of its own beside the events section, so either can be present while the other is
    // missing.
    return Section(_gameEventsAssets, "_gameEventsAssets");
}

auto GameSettings::ProductsSettings() const -> const Game::ProductsSettings& {
    return Section(_productsSettings, "_productsSettings");
}

auto GameSettings::UnlimitedResourceReceiversSettings() const -> const UnlimitedUnlocableSettings& {
    // Method, field and type each have a different name here; the error text uses the field's.
    return Section(_unlimitedResourceReceivers, "_unlimitedResourceReceivers");
}

auto GameSettings::ResourceHintSettingsData() const -> const ResourceHintSettings& {
    return Section(_resourceHintSettings, "_resourceHintSettings");
}

auto GameSettings::GetUpgradeSettings() const -> const UpgradeSettings& {
    return Section(_upgradeSettings, "_upgradeSettings");
}

auto GameSettings::GetResourceFactoryAndMineSettings() const
    -> const ResourceFactoryAndMineSettings& {
    return Section(_resourceFactoryAndMineSettings, "_resourceFactoryAndMineSettings");
}

auto GameSettings::Dev_GetResourceViewSettings() const -> const ResourceViewSettings& {
    // The prefix makes no difference to the access: the presence check is the same as for the
    // other sections.
    return Section(_resourceViewSettings, "_resourceViewSettings");
}

auto GameSettings::ResourceOfferSettings() const -> const Game::ResourceOfferSettings& {
    return Section(_resourceOfferSettings, "_resourceOfferSettings");
}

auto GameSettings::FreePaidOfferSettings() const -> const Game::FreePaidOfferSettings& {
    return Section(_freePaidOfferSettings, "_freePaidOfferSettings");
}

auto GameSettings::ClansSettings() const -> const Game::ClansSettings& {
    return Section(_clansSettings, "_clansSettings");
}

auto GameSettings::LeaderboardsSettings() const -> const Game::LeaderboardsSettings& {
    return Section(_leaderboardsSettings, "_leaderboardsSettings");
}

auto GameSettings::Regatta() const -> const RegattaSettings& {
    return Section(_regattaSettings, "_regattaSettings");
}

auto GameSettings::MedalSettings() const -> const MedalsSettings& {
    return Section(_medalsSettings, "_medalsSettings");
}

auto GameSettings::AchievementSettings() const -> const Game::AchievementSettings& {
    return Section(_achievementSettings, "_achievementSettings");
}

auto GameSettings::Mail() const -> const MailSettings& {
    return Section(_mail, "_mail");
}

auto GameSettings::IAPSettings() const -> const Game::IAPSettings& {
    // The read side of EditIAPStoreSettings, which changes a part of this same section.
    return Section(_iapSettings, "_iapSettings");
}

auto GameSettings::GetZoneSetting() const -> const ZoneSetting& {
    return Section(_zoneSetting, "_zoneSetting");
}

auto GameSettings::AFKPatrolSettings() const -> const AfkPatrolSettings& {
    return Section(_afkPatrolSettings, "_afkPatrolSettings");
}

auto GameSettings::XPSettingsInternal() const -> const XPSettings& {
    return Section(_xpSettings, "_xpSettings");
}

auto GameSettings::GetPlayerCharacterSettings() const -> const PlayerCharacterSettings& {
    // The read side of EditPlayerCharacterDescriptor, with the same section behind both.
    return Section(_playerCharacterSettings, "_playerCharacterSettings");
}

auto GameSettings::ResourceSettingsData() const -> const ResourceSettings& {
    return Section(_resourceSettings, "_resourceSettings");
}

auto GameSettings::ResourceSellers() const -> const GameResourceSellerSettings& {
    // The section itself is never null, but its look up by seller id can return null for an
    // unknown id and gives the first seller when an id repeats. A seller that states no cooldown
    // has 7200 seconds, which is two hours.
    return Section(_resourceSellers, "_resourceSellers");
}

auto GameSettings::GetVipSettings() const -> const VipSettings& {
    return Section(_vipSettings, "_vipSettings");
}

auto GameSettings::GetVipChestSettings() const -> const VipChestSettings& {
    // Kept apart from the VIP settings above: each has its own field and fails under its own name.
    return Section(_vipChestSettings, "_vipChestSettings");
}

auto GameSettings::InventorySettingsData() const -> const InventorySettings& {
    return Section(_inventorySettings, "_inventorySettings");
}

auto GameSettings::GetMonumentSettings() const -> const MonumentSettings& {
    return Section(_monumentSettings, "_monumentSettings");
}

auto GameSettings::BigMonumentRewards() const -> const BigMonumentRewardSettings& {
    return Section(_bigMonumentRewardSettings, "_bigMonumentRewardSettings");
}

auto GameSettings::GetLevelSettings() const -> const LevelSettings& {
    return Section(_levelSettings, "_levelSettings");
}

auto GameSettings::GetWildIslandSettings() const -> const WildIslandSettings& {
    return Section(_wildIslandSettings, "_wildIslandSettings");
}

auto GameSettings::GetQuestSettings() const -> const QuestSettings& {
    return Section(_questSettings, "_questSettings");
}

auto GameSettings::GetHavenloftSettings() const -> const HavenloftSettings& {
    return Section(_havenloftSettings, "_havenloftSettings");
}

auto GameSettings::GetTradePortSettings() const -> const TradePortSettings& {
    return Section(_tradePortSettings, "_tradePortSettings");
}

auto GameSettings::GetFarmSettings() const -> const FarmSettings& {
    return Section(_farmSettings, "_farmSettings");
}

auto GameSettings::GetResourceCollectorSettingsSection() const -> const ResourceCollectorSettings& {
    return Section(_resourceCollectorSettings, "_resourceCollectorSettings");
}

auto GameSettings::GetHealingSettings() const -> const HealingSettings& {
    return Section(_healingSettings, "_healingSettings");
}

auto GameSettings::GetAnimalSettings() const -> const AnimalSettings& {
    return Section(_animalSettings, "_animalSettings");
}

auto GameSettings::GetPlayerAnimalFormSettings() const -> const Game::PlayerAnimalFormSettings& {
    return Section(_playerAnimalFormSettings, "_playerAnimalFormSettings");
}

auto GameSettings::GetResourceEmitterParameters() const -> const ResourceEmitterParameters& {
    return Section(_resourceEmitterParameters, "_resourceEmitterParameters");
}

auto GameSettings::GetEnemySettings() const -> const Game::EnemySettings& {
    return Section(_enemySettings, "_enemySettings");
}

auto GameSettings::RewardChests() const -> const Game::RewardChestsSettings& {
    return Section(_rewardChestsSettings, "_rewardChestsSettings");
}

auto GameSettings::GetArenaSettings() const -> const ArenaSettings& {
    return Section(_arenaSettings, "_arenaSettings");
}

auto GameSettings::WardrobeSettings() const -> const Game::WardrobeSettings& {
    return Section(_wardrobeSettings, "_wardrobeSettings");
}

auto GameSettings::BuildingsViewSettings() const -> const Game::BuildingsViewSettings& {
    return Section(_buildingsViewSettings, "_buildingsViewSettings");
}

auto GameSettings::MissionSettingsInternal() const -> const MissionSettings& {
    // The const view of the section whose override lists EditMissionOverrides and
    // EditMissionTargetOverrides open for change.
    return Section(_missionSettings, "_missionSettings");
}

}  // namespace Game
