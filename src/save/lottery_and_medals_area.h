#pragma once

// The saved state of the smaller collection features: the lottery (its boards, the gift
// progress along its distance rewards and the counters its mission condition and analytics
// read), the medal collection (the owned grade of each medal, medals waiting to be granted and
// medals a higher grade superseded, and the screens' counters), levelled achievements, the
// special boss zones (visits, deaths, dialogs and the player's approval to fight) and the
// deepest level the diving vehicle reached.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "save/lottery_container.h"

namespace Game {

// One medal at one grade.
struct MedalSaveData {
    std::string Id;
    std::int32_t Level = 0;
    // The featured slot it is equipped in; -1 for none.
    std::int32_t SlotId = 0;
    bool WasSeen = false;
    Runtime::DateTime ReceivedTime = Runtime::DateTime::MinValue().ToUniversalTime();

    template <class Self = MedalSaveData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("Level", &Self::Level),
                          Field("SlotId", &Self::SlotId), Field("WasSeen", &Self::WasSeen),
                          Field("ReceivedTime", &Self::ReceivedTime)};
    }
};

// One achievement's accumulated progress and reached level.
struct AchievementSaveData {
    std::string Id;
    std::int32_t TotalProgress = 0;
    std::int32_t Level = 0;

    template <class Self = AchievementSaveData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("TotalProgress", &Self::TotalProgress),
                          Field("Level", &Self::Level)};
    }
};

// The next distance reward of a lottery's gift and the progress towards it.
class LotteryGiftProgressSaveData {
public:
    LotteryGiftProgressSaveData() = default;

    LotteryGiftProgressSaveData(std::int32_t giftCurrentProgress,
                                std::int32_t giftDistanceRewardIndex)
        : _giftDistanceRewardIndex(giftDistanceRewardIndex)
        , _giftCurrentProgress(giftCurrentProgress) {}

    std::int32_t GiftDistanceRewardIndex() const { return _giftDistanceRewardIndex; }

    std::int32_t GiftCurrentProgress() const { return _giftCurrentProgress; }

    template <class Self = LotteryGiftProgressSaveData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_giftDistanceRewardIndex", &Self::_giftDistanceRewardIndex),
                          Field("_giftCurrentProgress", &Self::_giftCurrentProgress)};
    }

private:
    std::int32_t _giftDistanceRewardIndex = 0;
    std::int32_t _giftCurrentProgress = 0;
};

// A medal grade as analytics events describe it.
struct MedalAnalyticsData {
    std::string Id;
    // The grade's name key.
    std::string Name;
    std::int32_t Grade = 0;

    bool operator==(const MedalAnalyticsData&) const = default;
};

class LotteryAndMedalsArea {
public:
    using Medals = Runtime::OrderedMap<std::string, MedalSaveData>;

    // The new deepest level index.
    Runtime::Event<std::int32_t> MaxBathyscapheDepthLevelIndexChanged;

    LotteryAndMedalsArea() = default;
    LotteryAndMedalsArea(const LotteryAndMedalsArea&) = delete;
    LotteryAndMedalsArea& operator=(const LotteryAndMedalsArea&) = delete;

    // Lottery counters of analytics and of the lottery mission condition.
    std::int32_t UsedKeyUntilFieldRefresh() const { return _usedKeyUntilFieldRefresh; }

    void SetUsedKeyUntilFieldRefresh(std::int32_t value) { _usedKeyUntilFieldRefresh = value; }

    std::int32_t UsedKeyUntilChestOpen() const { return _usedKeyUntilChestOpen; }

    void SetUsedKeyUntilChestOpen(std::int32_t value) { _usedKeyUntilChestOpen = value; }

    std::int32_t BoardNum() const { return _boardNum; }

    void SetBoardNum(std::int32_t value) { _boardNum = value; }

    bool HasLotteryMissionProgress() const { return _hasLotteryMissionProgress; }

    void SetHasLotteryMissionProgress(bool value) { _hasLotteryMissionProgress = value; }

    std::int32_t CurrentLotteyCounter() const { return _currentLotteyCounter; }

    void SetCurrentLotteyCounter(std::int32_t value) { _currentLotteyCounter = value; }

    // The lottery's board, created (and drawn by the lottery game) when missing.
    Lottery::Container& GetLotteryContainerData(const std::string& id);

    // Replaces the lottery's gift progress (the gift map is created on first use).
    void UpdateLotteryGiftProgress(const std::string& id, std::int32_t giftCurrentProgress,
                                   std::int32_t giftDistanceRewardIndex);

    // (current progress, distance reward index), or (0, 0).
    std::pair<std::int32_t, std::int32_t> GetLotteryGiftProgress(const std::string& id);

    std::int32_t MedalCollectionOpenCount() const { return _medalCollectionOpenCount; }

    void SetMedalCollectionOpenCount(std::int32_t value) { _medalCollectionOpenCount = value; }

    std::int32_t MedalPreviewOpenCount() const { return _medalPreviewOpenCount; }

    void SetMedalPreviewOpenCount(std::int32_t value) { _medalPreviewOpenCount = value; }

    bool MedalTutorialCompleted() const { return _medalTutorialCompleted; }

    void SetMedalTutorialCompleted(bool value) { _medalTutorialCompleted = value; }

    const std::vector<MedalSaveData>& PendingMedals() const { return _pendingMedals; }

    const std::vector<MedalSaveData>& LowerGradeMedals() const { return _lowerGradeMedals; }

    // Stores the medal's grade, slot, seen flag and time, replacing what the medal had.
    void SaveMedal(const std::string& id, std::int32_t level, std::int32_t equipSlotId,
                   bool wasSeen, Runtime::DateTime receiveTime);

    // Appends a superseded grade (in no slot, unseen) unless that grade is listed already.
    void SaveLowerGradeMedal(const std::string& id, std::int32_t level,
                             Runtime::DateTime receiveTime);

    // An id and grade already pending is logged as an error and not added twice.
    void AddPendingMedal(const std::string& id, std::int32_t level);

    // Removes the first pending record of the id and grade; a missing one is logged as an error.
    void RemovePendingMedal(const std::string& id, std::int32_t level);

    const Medals& GetSavedMedals() const { return _medals; }

    // The medal settings' description of that grade; none for an unknown medal or a grade out
    // of its range.
    std::optional<MedalAnalyticsData> GetMedalByIdAndLevel(const std::string& id,
                                                           std::int32_t level) const;
    // The medal in the first featured slot; none without one.
    std::optional<MedalAnalyticsData> GetFirstMedal() const;
    // Every equipped medal that has a description; none when no medal is equipped.
    std::optional<std::vector<MedalAnalyticsData>> GetEquippedMedals() const;

    // Stores both values, replacing what the achievement had.
    void UpdateAchievement(const std::string& id, std::int32_t totalProgress, std::int32_t level);

    // The achievement's record, or null.
    const AchievementSaveData* GetAchievementSaveData(const std::string& id) const;

    // Lists the zone once, at its first visit.
    void SetPlayerFirstSpecialZoneVisit(const std::string& zoneId);

    bool IsFirstSpecialZoneVisit(const std::string& zoneId) const;

    void SetPlayerWasKilledOnSpecialZone(const std::string& zoneId, bool value) {
        _playerWasKilledOnSpecialZone.insert_or_assign(zoneId, value);
    }

    void SetSpecialZoneDialogHappened(const std::string& zoneId, bool value) {
        _specialBossZoneDialogHappened.insert_or_assign(zoneId, value);
    }

    void SetSpecialZoneFightApprove(const std::string& zoneId, bool value) {
        _specialBossZoneFightApprove.insert_or_assign(zoneId, value);
    }

    // The stored values, or false.
    bool GetPlayerWasKilledOnSpecialZone(const std::string& zoneId) const;
    bool GetSpecialZoneDialogHappened(const std::string& zoneId) const;
    bool GetSpecialZoneFightApprove(const std::string& zoneId) const;

    std::int32_t GetSpecialBossZoneDeathCount(const std::string& zoneId) const;

    // One more death; returns the new count.
    std::int32_t PlayerDiedOnSpecialBossZone(const std::string& zoneId);

    void ResetSpecialBossZoneCounter(const std::string& zoneId) {
        _specialBossZoneDeathCounter.insert_or_assign(zoneId, 0);
    }

    std::int32_t MaxBathyscapheDepthLevelIndex() const { return _maxBathyscapheDepthLevelIndex; }

    // Only a deeper level is stored, then announced.
    void SetMaxBathyscapheDepthLevelIndex(std::int32_t value);

    template <class Self = LotteryAndMedalsArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_usedKeyUntilFieldRefresh", &Self::_usedKeyUntilFieldRefresh),
            Field("_usedKeyUntilChestOpen", &Self::_usedKeyUntilChestOpen),
            Field("_boardNum", &Self::_boardNum),
            Field("_hasLotteryMissionProgress", &Self::_hasLotteryMissionProgress),
            Field("_currentLotteyCounter", &Self::_currentLotteyCounter),
            Field("_lotteryContainers", &Self::_lotteryContainers),
            Field("_lotteryGiftProgresses", &Self::_lotteryGiftProgresses),
            Field("_medals", &Self::_medals),
            Field("MedalCollectionOpenCount", &Self::_medalCollectionOpenCount),
            Field("MedalPreviewOpenCount", &Self::_medalPreviewOpenCount),
            Field("MedalTutorialCompleted", &Self::_medalTutorialCompleted),
            Field("_pendingMedals", &Self::_pendingMedals),
            Field("_lowerGradeMedals", &Self::_lowerGradeMedals),
            Field("_achievements", &Self::_achievements),
            Field("_specialBossZoneDeathCounter", &Self::_specialBossZoneDeathCounter),
            Field("_specialBossZoneFightApprove", &Self::_specialBossZoneFightApprove),
            Field("_specialBossZoneDialogHappened", &Self::_specialBossZoneDialogHappened),
            Field("_playerWasKilledOnSpecialZone", &Self::_playerWasKilledOnSpecialZone),
            Field("_playerSpecialZoneVisit", &Self::_playerSpecialZoneVisit),
            Field("_maxBathyscapheDepthLevelIndex", &Self::_maxBathyscapheDepthLevelIndex),
        };
    }

private:
    using GiftProgressMap = Runtime::OrderedMap<std::string, LotteryGiftProgressSaveData>;

    // The gift map, created when missing.
    GiftProgressMap& GiftProgresses();

    std::int32_t _usedKeyUntilFieldRefresh = 0;
    std::int32_t _usedKeyUntilChestOpen = 0;
    std::int32_t _boardNum = 0;
    bool _hasLotteryMissionProgress = false;
    std::int32_t _currentLotteyCounter = 0;
    using LotteryContainers = Runtime::OrderedMap<std::string, std::shared_ptr<Lottery::Container>>;

    // Null until the first board.
    std::optional<LotteryContainers> _lotteryContainers;
    // Null until first used.
    std::optional<GiftProgressMap> _lotteryGiftProgresses;
    Medals _medals;
    std::int32_t _medalCollectionOpenCount = 0;
    std::int32_t _medalPreviewOpenCount = 0;
    bool _medalTutorialCompleted = false;
    std::vector<MedalSaveData> _pendingMedals;
    std::vector<MedalSaveData> _lowerGradeMedals;
    Runtime::OrderedMap<std::string, AchievementSaveData> _achievements;
    Runtime::OrderedMap<std::string, std::int32_t> _specialBossZoneDeathCounter;
    Runtime::OrderedMap<std::string, bool> _specialBossZoneFightApprove;
    Runtime::OrderedMap<std::string, bool> _specialBossZoneDialogHappened;
    Runtime::OrderedMap<std::string, bool> _playerWasKilledOnSpecialZone;
    std::vector<std::string> _playerSpecialZoneVisit;
    std::int32_t _maxBathyscapheDepthLevelIndex = 0;
};

// Compiled in lottery_and_medals_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(LotteryAndMedalsArea);

}  // namespace Game
