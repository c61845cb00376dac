/*
 * Keeps the state of each mission by id, with a set of completed ids built from it on demand, and
 * beside them the current mission, purchase details, finished actions and kill counts.
 * SetMissionCompleted is the full path of a completion: it marks the mission, then deals with the
 * XP lock, the periodic save and the tutorial events. Setters that raise an event change the state
 * first, so listeners read the new value. Some steps reach other areas through the owning save, so
 * the area must belong to one.
 */
#include "save/missions_area.h"

#include <algorithm>
#include <string_view>

#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/resource_receiver.h"
#include "settings/game_settings.h"

namespace Game {

RUNTIME_RECORD_PART(MissionsArea)

namespace {

// Every this many completed missions the save is written.
constexpr std::size_t kMissionsBetweenSaves = 15;

// A current mission containing this keeps the locked XP product when another mission is set.
constexpr std::string_view kUnlockLevelProgress = "Unlock_Level_Progress";

}  // namespace

// Returns null for an unknown id unless creation is asked for, in which case a default record is
// inserted. Do not change the completed flag through this pointer alone: the set of completed ids
// would not follow.
MissionData* MissionsArea::GetMissionData(const std::string& id, bool createIfNotExists) {
    auto found = _missions.find(id);
    if (found != _missions.end()) {
        return &found->second;
    }
    return createIfNotExists ? &_missions[id] : nullptr;
}

bool MissionsArea::IsMissionCompleted(const std::string& id) const {
    auto found = _missions.find(id);
    return found != _missions.end() && found->second.Completed();
}

// A stored state counts as started even when it is 0, because only its presence is tested. Each of
// the three conditions needs the mission to have a record.
bool MissionsArea::IsMissionStarted(const std::string& id) const {
    if (id.empty()) {
        return false;
    }
    auto found = _missions.find(id);
    if (found == _missions.end()) {
        return false;
    }
    return found->second.State().has_value() || found->second.Completed() || id == _currentMission;
}

// Scans the missions on the first call and answers from the cache afterwards. The reference is to
// the cache itself, so later completions and resets show through it.
const Runtime::OrderedSet<std::string>& MissionsArea::GetCompletedMissions() const {
    if (!_completedMissionsCache) {
        _completedMissionsCache.emplace();
        for (const auto& [id, mission] : _missions) {
            if (mission.Completed()) {
                _completedMissionsCache->insert(id);
            }
        }
    }
    return *_completedMissionsCache;
}

void MissionsArea::MarkMissionCompleted(const std::string& id) {
    GetMissionData(id, true)->SetCompleted(true);
    // Makes sure the cache exists before the insert below. When it is built right here it already
    // holds this id, and inserting it again changes nothing.
    GetCompletedMissions();
    _completedMissionsCache->insert(id);
    MissionCompleted.Raise(id);
}

// A blank id or a finished mission stops here, so the log entry, the save and the events happen
// once per completion, unless the mission is reset in between.
void MissionsArea::SetMissionCompleted(const std::string& id) {
    if (Runtime::IsNullOrWhiteSpace(id) || IsMissionCompleted(id)) {
        return;
    }
    GameSaveServices& services = GameSaveServices::Current();
    services.LogGameEvent(GameEventType::MissionComplete, id, "");
    MarkMissionCompleted(id);
    if (!services.IsVipActive() && GameSettings::Get().IsMissionForShowVipOffer(id)) {
        _needToShowVipScreen = true;
    }
    GameSaveData& save = OwningSave(*this);
    // The lock is released only by the mission that holds it; completing another one leaves it in
    // place.
    if (AreaOf<ExperienceArea>(save).LockXPProduct() == id) {
        AreaOf<ExperienceArea>(save).SetLockXPProduct(std::nullopt);
    }
    // The mission was marked above and is already in the count, so the save is written on the 15th
    // and 30th completed mission, not on the 16th.
    if (GetCompletedMissions().size() % kMissionsBetweenSaves == 0) {
        SaveCurrentSafely(false);
    }
    _afkPatrol.TryStartAfkPatrol();
    services.TrackIslandEvent("mission_complete");
    services.TrackTutorialQuest(id);
    PrepareTutorialComplete.Raise();
    TutorialCompleted.Raise(id);
}

// Clears the flag alone and keeps the state and tracked values. The cache is corrected only if it
// exists, since one built later reads the flag from the record.
void MissionsArea::ResetMissionCompletionState(const std::string& id) {
    GetMissionData(id, true)->SetCompleted(false);
    if (_completedMissionsCache) {
        _completedMissionsCache->erase(id);
    }
}

// A result of 0 may mean an unknown mission, a mission without a state, or a stored 0.
std::int32_t MissionsArea::GetMissionStateValue(const std::string& id) const {
    auto found = _missions.find(id);
    return found == _missions.end() ? 0 : found->second.State().value_or(0);
}

// Creates the record if needed. Writing any value, 0 included, makes IsMissionStarted true for
// this id.
void MissionsArea::SetMissionStateValue(const std::string& id, std::int32_t value) {
    GetMissionData(id, true)->SetState(value);
}

std::int32_t MissionsArea::GetMissionAdditionalStateValue(const std::string& id) const {
    auto found = _missions.find(id);
    return found == _missions.end() ? 0 : found->second.AdditionalState().value_or(0);
}

void MissionsArea::SetMissionAdditionalStateValue(const std::string& id, std::int32_t value) {
    GetMissionData(id, true)->SetAdditionalState(value);
}

bool MissionsArea::IsMissionTracked(const std::string& id) const {
    auto found = _missions.find(id);
    return found != _missions.end() && found->second.Tracked();
}

void MissionsArea::SetMissionTracked(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        GetMissionData(id, true)->SetTracked(true);
    }
}

void MissionsArea::ResetMissionTracked(const std::string& id) {
    if (Runtime::IsNullOrWhiteSpace(id)) {
        return;
    }
    // Looks the mission up without creating it, so resetting an unknown id leaves no empty record
    // in the save.
    if (MissionData* mission = GetMissionData(id, false)) {
        mission->SetTracked(false);
    }
}

// The output is overwritten even on a miss, with default values, so nothing the caller had in it
// survives.
bool MissionsArea::TryGetMissionPurchaseInfo(const std::string& missionId,
                                             MissionPurchaseInfo& info) const {
    auto found = _missionPurchaseInfoMap.find(missionId);
    info = found == _missionPurchaseInfoMap.end() ? MissionPurchaseInfo{} : found->second;
    return found != _missionPurchaseInfoMap.end();
}

MissionsArea::MissionPurchaseInfo
MissionsArea::UpdateMissionPurchaseInfo(const std::string& missionId,
                                        const IResourceReceiver& receiver) {
    return UpdateMissionPurchaseInfo(missionId, receiver.ProductId(), receiver.Id(),
                                     receiver.IsPriceVisible());
}

MissionsArea::MissionPurchaseInfo
MissionsArea::UpdateMissionPurchaseInfo(const std::string& missionId, const std::string& productId,
                                        const std::string& receiverId, bool priceVisible) {
    MissionPurchaseInfo info;
    // The result can be ignored because a miss leaves default details to build on.
    TryGetMissionPurchaseInfo(missionId, info);
    info.ProductId = productId;
    info.ReceiverId = receiverId;
    // Once visible, the price stays visible: true followed by false remains true until
    // RemoveMissionPurchaseInfo drops the entry. The two ids, by contrast, are replaced each time.
    info.PriceVisible = info.PriceVisible || priceVisible;
    _missionPurchaseInfoMap.insert_or_assign(missionId, info);
    return info;
}

void MissionsArea::RemoveMissionPurchaseInfo(const std::string& missionId) {
    _missionPurchaseInfoMap.erase(missionId);
}

void MissionsArea::SetCurrentMission(const std::string& value) {
    // Tested before the assignment below, because being the current mission is itself one of the
    // signs of having started.
    if (!IsMissionStarted(value)) {
        GameSaveServices::Current().LogGameEvent(GameEventType::MissionStart, value, "");
    }
    if (!Runtime::IsNullOrWhiteSpace(value) && value != _currentMission) {
        _currentMission = value;
        CurrentMissionChanged.Raise(value);
    }
    // Runs on every call, even when the value was blank or unchanged, and judges the mission that
    // is current by now. The text may stand anywhere in the id.
    if (_currentMission.find(kUnlockLevelProgress) == std::string::npos) {
        AreaOf<ExperienceArea>(OwningSave(*this)).SetLockXPProduct(std::nullopt);
    }
}

void MissionsArea::SetCurrentMissionTrackId(const std::string& value) {
    if (!Runtime::IsNullOrWhiteSpace(value) && value != _currentMissionTrackId) {
        _currentMissionTrackId = value;
    }
}

bool MissionsArea::IsMissionActionCompleted(const std::string& id) const {
    return std::find(_missionActions.begin(), _missionActions.end(), id) != _missionActions.end();
}

// The check keeps the list free of duplicates, and the event is raised once for each action.
void MissionsArea::CompleteMissionAction(const std::string& id) {
    if (IsMissionActionCompleted(id)) {
        return;
    }
    _missionActions.push_back(id);
    MissionActionCompleted.Raise(id);
}

// Setting the same number again is silent. The event carries no value, so listeners have to read
// the count themselves.
void MissionsArea::SetCollectedHoleCount(std::int32_t value) {
    if (value == _collectedHoleCount) {
        return;
    }
    _collectedHoleCount = value;
    HoleCollected.Raise();
}

void MissionsArea::AddEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass) {
    GameSaveServices::Current().TrackEnemyKill(Runtime::EnumName(type));
    // A type not met before is inserted with a zero count, so its first kill gives 1. The
    // reference lets the sum go straight back into the map.
    std::int32_t& kills = _killedEnemies.try_emplace(type).first->second;
    kills = Runtime::SafePlus(kills, 1);
    EnemyKilled.Raise(type, enemyClass);
}

// Types without kills add nothing. A type listed twice is counted twice: 3 kills asked for as {A,
// A} give 6.
std::int32_t MissionsArea::GetEnemyKilledCount(std::span<const AIEnemyType> enemyTypes) const {
    std::int32_t count = 0;
    for (AIEnemyType type : enemyTypes) {
        auto found = _killedEnemies.find(type);
        if (found != _killedEnemies.end()) {
            count = Runtime::SafePlus(count, found->second);
        }
    }
    return count;
}

// Raises the event for any change, a lower number included, and stays silent when the value is the
// same.
void MissionsArea::SetKilledBossCount(std::int32_t value) {
    if (value == _killedBossCount) {
        return;
    }
    _killedBossCount = value;
    BossKilled.Raise();
}

}  // namespace Game
