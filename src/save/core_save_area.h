#pragma once

// The fields of the save that belong to no feature area: the player's name and story level, the
// daily-ticket timestamp, social rewards, cloud-save flags, clan counters, the data versions and
// the migration flags, with the records of other areas that sit among them (the clan race's
// among them).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_price.h"
#include "save/island_step_data.h"
#include "save/payer_prediction_data.h"
#include "save/purchases_journal.h"
#include "save/regatta_save.h"

namespace Game {

class CoreSaveArea {
public:
    static constexpr std::int32_t StructureVersion = 26;

    // Raised by TrackClanmatesHelped after the count went up.
    Runtime::Event<> UserClanmatesHelpedCountChanged;

    CoreSaveArea() = default;
    CoreSaveArea(const CoreSaveArea&) = delete;
    CoreSaveArea& operator=(const CoreSaveArea&) = delete;

    const std::string& PlayerName() const { return _playerName; }

    // With a backend account, a changed name also becomes the account's display name and the
    // player's name in the clan; without one the name is only stored.
    void SetPlayerName(const std::string& name);

    std::int32_t LevelIndex() const { return _levelIndex; }

    // A different value is reported to analytics as a level-up.
    void SetLevelIndex(std::int32_t value);

    std::int32_t LevelNumber() const { return _levelIndex + 1; }

    // The rewards of a level-up screen not yet collected.
    void BackupLevelUpRewards(std::vector<ResourcePrice> rewards) {
        _levelUprewards = std::move(rewards);
    }

    const std::vector<ResourcePrice>& GetLevelUpRewardsBackup() const { return _levelUprewards; }

    void ClearLevelUpRewardsBackup() { _levelUprewards.clear(); }

    // Unix seconds of the last daily VIP reward. Without a stored value, first stores the one of
    // the legacy gift time, which is never stored and so gives -2147483648.
    std::int32_t LastDailyTicketsTimestamp();

    void SetLastDailyTicketsTimestamp(std::int32_t value) { _lastDailyTicketsTimestamp = value; }

    bool HasReviewRequests() const { return _hasReviewRequests; }

    void SetHasReviewRequests(bool value) { _hasReviewRequests = value; }

    std::int32_t NoAdsOfferImpressions() const { return _noAdsOfferImpressions; }

    void SetNoAdsOfferImpressions(std::int32_t value) { _noAdsOfferImpressions = value; }

    std::int32_t WatchedRewardedVideoCount() const { return _watchedRewardedVideoCount; }

    void SetWatchedRewardedVideoCount(std::int32_t value) { _watchedRewardedVideoCount = value; }

    const std::optional<std::int32_t>& UserTierOverride() const { return _userTierOverride; }

    void SetUserTierOverride(std::optional<std::int32_t> value) { _userTierOverride = value; }

    // Made on first use; left out of the document until then.
    PayerPredictionData& PayerPrediction() {
        if (!_payerPrediction) {
            _payerPrediction.emplace();
        }
        return *_payerPrediction;
    }

    // The next use makes a new record (the developer console's reset).
    void ResetPayerPrediction() { _payerPrediction.reset(); }

    // Made on first use with the count of every product in `successfulPurchases` (an older
    // save's purchase counts, without dates); left out of the document until then.
    PurchasesJournal&
    GetPurchasesJournal(const Runtime::OrderedMap<std::string, std::int32_t>& successfulPurchases);

    bool IsDiscordRewardReceived() const { return _isDiscordRewardReceived; }

    bool IsFacebookRewardReceived() const { return _isFacebookRewardReceived; }

    void SetDiscordSocialRewardReceived() { _isDiscordRewardReceived = true; }

    void SetFacebookSocialRewardReceived() { _isFacebookRewardReceived = true; }

    // True while at least one of the two social rewards is not taken.
    bool IsSocialNotificationBagdeEnabled() const {
        return !_isDiscordRewardReceived || !_isFacebookRewardReceived;
    }

    // The social widget is switched on, the mission is completed and a social reward is not
    // taken.
    bool IsSocialWidgetAvailable(bool isEnabled, const std::string& missionId) const;

    bool IsSocialPopupWasDisplayed() const { return _isSocialPopupWasDisplayed; }

    void SetSocialPopupAsDisplayed() { _isSocialPopupWasDisplayed = true; }

    bool IsCloudSaveActivated() const { return _isCloudSaveActivated; }

    void SetIsCloudSaveActivated(bool value) { _isCloudSaveActivated = value; }

    // The identity of this save line across devices; generated (a new GUID's text) and kept on
    // the first read of a save without one.
    const std::string& CloudSaveInstanceId();

    Runtime::DateTime CloudSaveTime() const { return _cloudSaveTime; }

    void SetCloudSaveTime(Runtime::DateTime value) { _cloudSaveTime = value; }

    bool IsCloudSaveFirstSyncRequired() const { return _isCloudSaveFirstSyncRequired; }

    void SetIsCloudSaveFirstSyncRequired(bool value) { _isCloudSaveFirstSyncRequired = value; }

    bool IsCloudSaveChangedManually() const { return _isCloudSaveChangedManually; }

    void SetIsCloudSaveChangedManually(bool value) { _isCloudSaveChangedManually = value; }

    bool QuillKitIsPremium() const { return _quillKitIsPremium; }

    // The island step records that island analytics fill, send and clear.
    IslandStepData& GetIslandStepData() { return _islandStepData; }

    IslandQuestStepData& GetIslandInfoData() { return _islandInfoData; }

    IslandQuestStepData& GetIslandQuestStepData() { return _islandQuestStepData; }

    void ClearIslandStepData() { _islandStepData = {}; }

    // Clears the island info record.
    void ClearIslandQuestStepData() { _islandInfoData = {}; }

    // Clears the island quest step record.
    void ClearIslandQuestStepData2() { _islandQuestStepData = {}; }

    void SetQuillKitIsPremium(bool value) { _quillKitIsPremium = value; }

    std::int32_t ClanmatesHelpedCount() const { return _clanmatesHelpedCount; }

    // Counts a clan resource request the player answered, once per request id (the clans
    // manager keeps the ids), then raises UserClanmatesHelpedCountChanged and syncs the public
    // profile. Nothing happens without a clans manager.
    void TrackClanmatesHelped(const std::string& requestId);

    bool ChatTutorialCompleted() const { return _chatTutorialCompleted; }

    void SetChatTutorialCompleted(bool value) { _chatTutorialCompleted = value; }

    bool ClanScreenTutorialCompleted() const { return _clanScreenTutorialCompleted; }

    void SetClanScreenTutorialCompleted(bool value) { _clanScreenTutorialCompleted = value; }

    bool ClanBuildingTutorialCompleted() const { return _clanBuildingTutorialCompleted; }

    void SetClanBuildingTutorialCompleted(bool value) { _clanBuildingTutorialCompleted = value; }

    // The clan race's record, created with the save.
    const RegattaSave& Regatta() const { return _regatta; }

    RegattaSave& EditRegatta() { return _regatta; }

    std::int32_t DataVersion() const { return _dataVersion; }

    void SetDataVersion(std::int32_t value) { _dataVersion = value; }

    std::int32_t OriginalDataVersion() const { return _originalDataVersion; }

    std::int32_t SpecialMineDataVersion() const { return _specialMineDataVersion; }

    void SetSpecialMineDataVersion(std::int32_t value) { _specialMineDataVersion = value; }

    bool ShowNew55IslandVersionMigrationScreen() const {
        return _showNew55IslandVersionMigrationScreen;
    }

    void SetShowNew55IslandVersionMigrationScreen(bool value) {
        _showNew55IslandVersionMigrationScreen = value;
    }

    bool IsUserWithOldSpecialMineSettings() const { return _isUserWithOldSpecialMineSettings; }

    void SetIsUserWithOldSpecialMineSettings(bool value) {
        _isUserWithOldSpecialMineSettings = value;
    }

    bool IsUserWithOldSpecialMineSettings2() const { return _isUserWithOldSpecialMineSettings2; }

    void SetIsUserWithOldSpecialMineSettings2(bool value) {
        _isUserWithOldSpecialMineSettings2 = value;
    }

    // The data migrations' own records: the first data version of the save, whether the fish
    // kinds were merged, and the gem mines' grade of older saves (-1: none left to move).
    void SetOriginalDataVersion(std::int32_t value) { _originalDataVersion = value; }

    bool FishMigrationCompleted() const { return _fishMigrationCompleted; }

    void SetFishMigrationCompleted(bool value) { _fishMigrationCompleted = value; }

    std::int32_t ResourceMinesGradesLevel() const { return _resourceMinesGradesLevel; }

    void SetResourceMinesGradesLevel(std::int32_t value) { _resourceMinesGradesLevel = value; }

    // While true the hero moves slower when the settings allow holding animals to change speed.
    bool IsHoldingAnimal() const { return _isHoldingAnimal; }

    void SetIsHoldingAnimal(bool value) { _isHoldingAnimal = value; }

    template <class Self = CoreSaveArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("PlayerName", &Self::_playerName),
            Field("_levelUprewards", &Self::_levelUprewards),
            Field("_levelIndex", &Self::_levelIndex),
            Field("dtts", &Self::_lastDailyTicketsTimestamp, kIgnoreNull),
            Field("IsRateAppShown", &Self::_hasReviewRequests),
            Field("NoAdsOfferImpressions", &Self::_noAdsOfferImpressions),
            Field("WatchedRewardedVideoCount", &Self::_watchedRewardedVideoCount),
            Field("UserTierOverride", &Self::_userTierOverride, kIgnoreNull),
            Field("_isDiscordRewardReceived", &Self::_isDiscordRewardReceived),
            Field("_isFacebookRewardReceived", &Self::_isFacebookRewardReceived),
            Field("_isSocialPopupWasDisplayed", &Self::_isSocialPopupWasDisplayed),
            Field("_payerPrediction", &Self::_payerPrediction, kIgnoreNull),
            Field("_isCloudSaveActivated", &Self::_isCloudSaveActivated),
            Field("_cloudSaveInstanceId", &Self::_cloudSaveInstanceId),
            Field("CloudSaveTime", &Self::_cloudSaveTime),
            Field("IsCloudSaveFirstSyncRequired", &Self::_isCloudSaveFirstSyncRequired),
            Field("IsCloudSaveChangedManually", &Self::_isCloudSaveChangedManually),
            Field("QuillKitIsPremium", &Self::_quillKitIsPremium),
            Field("_islandStepData", &Self::_islandStepData),
            Field("_islandInfoData", &Self::_islandInfoData),
            Field("_islandQuestStepData", &Self::_islandQuestStepData),
            Field("_purchasesJournal", &Self::_purchasesJournal, kIgnoreNull),
            Field("_vipChestReadyTime", &Self::_vipChestReadyTime),
            Field("_clanmatesHelpedCount", &Self::_clanmatesHelpedCount),
            Field("ChatTutorialCompleted", &Self::_chatTutorialCompleted),
            Field("ClanScreenTutorialCompleted", &Self::_clanScreenTutorialCompleted),
            Field("ClanBuildingTutorialCompleted", &Self::_clanBuildingTutorialCompleted),
            Field("Regatta", &Self::_regatta),
            Field("DataVersion", &Self::_dataVersion),
            Field("OriginalDataVersion", &Self::_originalDataVersion),
            Field("SpecialMineDataVersion", &Self::_specialMineDataVersion),
            Field("_fishMigrationCompleted", &Self::_fishMigrationCompleted),
            Field("_showNew55IslandVersionMigrationScreen",
                  &Self::_showNew55IslandVersionMigrationScreen),
            Field("_isUserWithOldSpecialMineSettings", &Self::_isUserWithOldSpecialMineSettings),
            Field("_isUserWithOldSpecialMineSettings2", &Self::_isUserWithOldSpecialMineSettings2),
            Field("_resourceMinesGradesLevel", &Self::_resourceMinesGradesLevel),
            Field("IsHoldingAnimal", &Self::_isHoldingAnimal),
        };
    }

private:
    std::string _playerName;
    std::vector<ResourcePrice> _levelUprewards;
    std::int32_t _levelIndex = 0;
    std::optional<std::int32_t> _lastDailyTicketsTimestamp;
    bool _hasReviewRequests = false;
    std::int32_t _noAdsOfferImpressions = 0;
    std::int32_t _watchedRewardedVideoCount = 0;
    std::optional<std::int32_t> _userTierOverride;
    bool _isDiscordRewardReceived = false;
    bool _isFacebookRewardReceived = false;
    bool _isSocialPopupWasDisplayed = false;
    std::optional<PayerPredictionData> _payerPrediction;
    bool _isCloudSaveActivated = false;
    std::optional<std::string> _cloudSaveInstanceId;
    Runtime::DateTime _cloudSaveTime = Runtime::DateTime::MinValue().ToUniversalTime();
    bool _isCloudSaveFirstSyncRequired = true;
    bool _isCloudSaveChangedManually = false;
    bool _quillKitIsPremium = false;
    IslandStepData _islandStepData;
    IslandQuestStepData _islandInfoData;
    IslandQuestStepData _islandQuestStepData;
    std::optional<PurchasesJournal> _purchasesJournal;
    std::int32_t _vipChestReadyTime = 0;
    std::int32_t _clanmatesHelpedCount = 0;
    bool _chatTutorialCompleted = false;
    bool _clanScreenTutorialCompleted = false;
    bool _clanBuildingTutorialCompleted = false;
    RegattaSave _regatta;
    std::int32_t _dataVersion = StructureVersion;
    std::int32_t _originalDataVersion = StructureVersion;
    std::int32_t _specialMineDataVersion = StructureVersion;
    bool _fishMigrationCompleted = false;
    bool _showNew55IslandVersionMigrationScreen = false;
    bool _isUserWithOldSpecialMineSettings = false;
    bool _isUserWithOldSpecialMineSettings2 = false;
    std::int32_t _resourceMinesGradesLevel = -1;
    bool _isHoldingAnimal = false;
};

// Compiled in core_save_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(CoreSaveArea);

}  // namespace Game
