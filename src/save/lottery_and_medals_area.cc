#include "save/lottery_and_medals_area.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"

namespace Game {

RUNTIME_RECORD_PART(LotteryAndMedalsArea)

namespace {

// The first record of `medals` with that id and grade.
auto FindMedal(std::vector<MedalSaveData>& medals, const std::string& id, std::int32_t level) {
    return std::ranges::find_if(
        medals, [&](const MedalSaveData& medal) { return medal.Id == id && medal.Level == level; });
}

std::string MedalText(const std::string& id, std::int32_t level) {
    return id + "/" + std::to_string(level);
}

}  // namespace

void LotteryAndMedalsArea::UpdateLotteryGiftProgress(const std::string& id,
                                                     std::int32_t giftCurrentProgress,
                                                     std::int32_t giftDistanceRewardIndex) {
    GiftProgresses().insert_or_assign(
        id, LotteryGiftProgressSaveData(giftCurrentProgress, giftDistanceRewardIndex));
}

std::pair<std::int32_t, std::int32_t>
LotteryAndMedalsArea::GetLotteryGiftProgress(const std::string& id) {
    auto found = GiftProgresses().find(id);
    if (found == _lotteryGiftProgresses->end()) {
        return {0, 0};
    }
    return {found->second.GiftCurrentProgress(), found->second.GiftDistanceRewardIndex()};
}

LotteryAndMedalsArea::GiftProgressMap& LotteryAndMedalsArea::GiftProgresses() {
    if (!_lotteryGiftProgresses) {
        _lotteryGiftProgresses.emplace();
    }
    return *_lotteryGiftProgresses;
}

void LotteryAndMedalsArea::SaveMedal(const std::string& id, std::int32_t level,
                                     std::int32_t equipSlotId, bool wasSeen,
                                     Runtime::DateTime receiveTime) {
    MedalSaveData& medal = _medals[id];
    medal.Id = id;
    medal.Level = level;
    medal.SlotId = equipSlotId;
    medal.WasSeen = wasSeen;
    medal.ReceivedTime = receiveTime;
}

void LotteryAndMedalsArea::SaveLowerGradeMedal(const std::string& id, std::int32_t level,
                                               Runtime::DateTime receiveTime) {
    if (FindMedal(_lowerGradeMedals, id, level) == _lowerGradeMedals.end()) {
        _lowerGradeMedals.push_back({.Id = id,
                                     .Level = level,
                                     .SlotId = -1,
                                     .WasSeen = false,
                                     .ReceivedTime = receiveTime});
    }
}

void LotteryAndMedalsArea::AddPendingMedal(const std::string& id, std::int32_t level) {
    if (FindMedal(_pendingMedals, id, level) != _pendingMedals.end()) {
        Runtime::Console::LogError("Trying to add already existing pending medal "
                                   + MedalText(id, level));
        return;
    }
    _pendingMedals.push_back({.Id = id, .Level = level});
}

void LotteryAndMedalsArea::RemovePendingMedal(const std::string& id, std::int32_t level) {
    auto found = FindMedal(_pendingMedals, id, level);
    if (found == _pendingMedals.end()) {
        Runtime::Console::LogError("Trying to remove non-existing pending medal "
                                   + MedalText(id, level));
        return;
    }
    _pendingMedals.erase(found);
}

void LotteryAndMedalsArea::UpdateAchievement(const std::string& id, std::int32_t totalProgress,
                                             std::int32_t level) {
    AchievementSaveData& achievement = _achievements[id];
    achievement.Id = id;
    achievement.TotalProgress = totalProgress;
    achievement.Level = level;
}

const AchievementSaveData*
LotteryAndMedalsArea::GetAchievementSaveData(const std::string& id) const {
    auto found = _achievements.find(id);
    return found == _achievements.end() ? nullptr : &found->second;
}

void LotteryAndMedalsArea::SetPlayerFirstSpecialZoneVisit(const std::string& zoneId) {
    if (IsFirstSpecialZoneVisit(zoneId)) {
        _playerSpecialZoneVisit.push_back(zoneId);
    }
}

bool LotteryAndMedalsArea::IsFirstSpecialZoneVisit(const std::string& zoneId) const {
    return std::ranges::find(_playerSpecialZoneVisit, zoneId) == _playerSpecialZoneVisit.end();
}

bool LotteryAndMedalsArea::GetPlayerWasKilledOnSpecialZone(const std::string& zoneId) const {
    return Runtime::GetValueOrDefault(_playerWasKilledOnSpecialZone, zoneId, false);
}

bool LotteryAndMedalsArea::GetSpecialZoneDialogHappened(const std::string& zoneId) const {
    return Runtime::GetValueOrDefault(_specialBossZoneDialogHappened, zoneId, false);
}

bool LotteryAndMedalsArea::GetSpecialZoneFightApprove(const std::string& zoneId) const {
    return Runtime::GetValueOrDefault(_specialBossZoneFightApprove, zoneId, false);
}

std::int32_t LotteryAndMedalsArea::GetSpecialBossZoneDeathCount(const std::string& zoneId) const {
    return Runtime::GetValueOrDefault(_specialBossZoneDeathCounter, zoneId, 0);
}

std::int32_t LotteryAndMedalsArea::PlayerDiedOnSpecialBossZone(const std::string& zoneId) {
    return ++_specialBossZoneDeathCounter[zoneId];
}

void LotteryAndMedalsArea::SetMaxBathyscapheDepthLevelIndex(std::int32_t value) {
    if (value <= _maxBathyscapheDepthLevelIndex) {
        return;
    }
    _maxBathyscapheDepthLevelIndex = value;
    MaxBathyscapheDepthLevelIndexChanged.Raise(value);
}

}  // namespace Game
