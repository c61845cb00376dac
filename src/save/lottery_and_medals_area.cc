/*
 * Keeps the save's lottery, medal, achievement, special-zone and bathyscaphe progress. The lottery
 * maps are optional and are created on first use, even by a read. Medals live in three places: one
 * current record per id, a list of lower grades and a list of pending ones, where id and grade
 * together identify an entry. The medal queries at the end join the saved id and grade with the
 * medal settings to get a name, so their results depend on both.
 */
#include "save/lottery_and_medals_area.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/medals_settings.h"

namespace Game {

RUNTIME_RECORD_PART(LotteryAndMedalsArea)

namespace {

// The first record of `medals` with that id and grade.
auto FindMedal(std::vector<MedalSaveData>& medals, const std::string& id, std::int32_t level) {
    // The search is linear, and the iterator serves both as a presence test and as the position to
    // erase. It must be used before the vector changes.
    return std::ranges::find_if(
        medals, [&](const MedalSaveData& medal) { return medal.Id == id && medal.Level == level; });
}

// Used for the log messages; id "brave" at grade 2 becomes "brave/2".
std::string MedalText(const std::string& id, std::int32_t level) {
    return id + "/" + std::to_string(level);
}

}  // namespace

Lottery::Container& LotteryAndMedalsArea::GetLotteryContainerData(const std::string& id) {
    if (!_lotteryContainers) {
        _lotteryContainers.emplace();
    }
    // try_emplace leaves an existing container alone and adds a null pointer for a new id. The
    // null check below then covers that new entry as well as a null already held under the id.
    std::shared_ptr<Lottery::Container>& container =
        _lotteryContainers->try_emplace(id).first->second;
    if (container == nullptr) {
        container = std::make_shared<Lottery::Container>(id);
        // Done once, when the container is created, so later calls return it with its field as it
        // stands.
        GameSaveServices::Current().RenewLotteryField(*container);
    }
    return *container;
}

void LotteryAndMedalsArea::UpdateLotteryGiftProgress(const std::string& id,
                                                     std::int32_t giftCurrentProgress,
                                                     std::int32_t giftDistanceRewardIndex) {
    // Both numbers are replaced together; nothing is added to the earlier progress.
    GiftProgresses().insert_or_assign(
        id, LotteryGiftProgressSaveData(giftCurrentProgress, giftDistanceRewardIndex));
}

std::pair<std::int32_t, std::int32_t>
LotteryAndMedalsArea::GetLotteryGiftProgress(const std::string& id) {
    // The call to GiftProgresses creates the map when it is missing, which is what allows the next
    // line to dereference the optional.
    auto found = GiftProgresses().find(id);
    if (found == _lotteryGiftProgresses->end()) {
        // An id without progress reads as 0 and 0, and no entry is added for it.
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
    // There is one record per id, so saving a higher grade overwrites the lower one along with its
    // slot, seen flag and time. A caller that wants to keep the old grade has to store it through
    // SaveLowerGradeMedal.
    MedalSaveData& medal = _medals[id];
    medal.Id = id;
    medal.Level = level;
    medal.SlotId = equipSlotId;
    medal.WasSeen = wasSeen;
    medal.ReceivedTime = receiveTime;
}

void LotteryAndMedalsArea::SaveLowerGradeMedal(const std::string& id, std::int32_t level,
                                               Runtime::DateTime receiveTime) {
    // A repeated id and grade is ignored without a message, and the first receive time is kept.
    if (FindMedal(_lowerGradeMedals, id, level) == _lowerGradeMedals.end()) {
        // Slot -1 means not equipped, the same value that GetEquippedMedals skips.
        _lowerGradeMedals.push_back({.Id = id,
                                     .Level = level,
                                     .SlotId = -1,
                                     .WasSeen = false,
                                     .ReceivedTime = receiveTime});
    }
}

void LotteryAndMedalsArea::AddPendingMedal(const std::string& id, std::int32_t level) {
    // Unlike a lower grade, a repeated pending medal is logged as an error. The list stays free of
    // duplicates, so one RemovePendingMedal is enough to clear an entry.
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
    // Creates the record on first use. The progress passed in is the new total, not an increment:
    // 10 followed by 15 leaves 15.
    AchievementSaveData& achievement = _achievements[id];
    achievement.Id = id;
    achievement.TotalProgress = totalProgress;
    achievement.Level = level;
}

const AchievementSaveData*
LotteryAndMedalsArea::GetAchievementSaveData(const std::string& id) const {
    auto found = _achievements.find(id);
    // Points at the stored record, not at a copy, and is null for an achievement that was never
    // updated.
    return found == _achievements.end() ? nullptr : &found->second;
}

void LotteryAndMedalsArea::SetPlayerFirstSpecialZoneVisit(const std::string& zoneId) {
    // The check keeps each zone in the list once, however often it is entered.
    if (IsFirstSpecialZoneVisit(zoneId)) {
        _playerSpecialZoneVisit.push_back(zoneId);
    }
}

bool LotteryAndMedalsArea::IsFirstSpecialZoneVisit(const std::string& zoneId) const {
    // Stays true until SetPlayerFirstSpecialZoneVisit records the zone, so ask before recording,
    // or the first visit is missed.
    return std::ranges::find(_playerSpecialZoneVisit, zoneId) == _playerSpecialZoneVisit.end();
}

bool LotteryAndMedalsArea::GetPlayerWasKilledOnSpecialZone(const std::string& zoneId) const {
    // Like the other zone getters below, a zone with no entry gives the default, here false.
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
    // Returns the count including this death: a zone with no entry starts at 0, so its first death
    // returns 1.
    return ++_specialBossZoneDeathCounter[zoneId];
}

void LotteryAndMedalsArea::SetMaxBathyscapheDepthLevelIndex(std::int32_t value) {
    // The record only rises. From 3, a value of 3 or 2 changes nothing and raises nothing, while 5
    // is stored and announced.
    if (value <= _maxBathyscapheDepthLevelIndex) {
        return;
    }
    _maxBathyscapheDepthLevelIndex = value;
    // Raised after the store, so a handler that reads the index sees the new maximum.
    MaxBathyscapheDepthLevelIndexChanged.Raise(value);
}

std::optional<MedalAnalyticsData>
LotteryAndMedalsArea::GetMedalByIdAndLevel(const std::string& id, std::int32_t level) const {
    const MedalsSettings::MedalSetDescriptor* set =
        GameSettings::Get().MedalSettings().GetMedalSetDescriptor(id);
    // Grades count from 0: in a set with three grades, levels 0 to 2 pass, while -1 and 3 give no
    // result. The null test comes first because the size is read through `set`.
    if (set == nullptr || level < 0
        || static_cast<std::size_t>(level) >= set->GradeDescriptors().size()) {
        return std::nullopt;
    }
    return MedalAnalyticsData{
        id, set->GradeDescriptors()[static_cast<std::size_t>(level)].NameKey(), level};
}

std::optional<MedalAnalyticsData> LotteryAndMedalsArea::GetFirstMedal() const {
    for (const auto& [id, medal] : _medals) {
        // Slot 0 is the first slot. The search ends at the first medal found there, so if the
        // settings do not know that medal, the result is empty even if another record follows.
        if (medal.SlotId == 0) {
            return GetMedalByIdAndLevel(medal.Id, medal.Level);
        }
    }
    return std::nullopt;
}

// No value means that no medal is equipped. An empty list means that some are, but the settings
// know none of them.
std::optional<std::vector<MedalAnalyticsData>> LotteryAndMedalsArea::GetEquippedMedals() const {
    std::optional<std::vector<MedalAnalyticsData>> equipped;
    for (const auto& [id, medal] : _medals) {
        if (medal.SlotId == -1) {
            continue;
        }
        if (!equipped) {
            // Created before the settings are asked, which is what keeps those two results apart.
            equipped.emplace();
        }
        // A medal whose set or grade is absent from the settings is skipped, so the list can be
        // shorter than the number of occupied slots.
        if (std::optional<MedalAnalyticsData> data = GetMedalByIdAndLevel(medal.Id, medal.Level)) {
            equipped->push_back(std::move(*data));
        }
    }
    return equipped;
}

}  // namespace Game
