#pragma once

// The saved state of a live event's leaderboard challenge: its mission slots (each with its two
// pools of timed missions, the mission it offers and its cool-down), the slot whose mission runs,
// the version of the mission settings the slots were built from, the player's recent places,
// when the premium popup may show itself again and the last score sent. The events library
// builds the slots and drives their missions and timers.

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "save/game_event_active_mission.h"
#include "save/time_container.h"

namespace Game {

// One leaderboard place and when the player held it (the device's clock).
class LeaderboardHistoryRecord {
public:
    LeaderboardHistoryRecord() = default;

    LeaderboardHistoryRecord(std::int32_t place, Runtime::DateTime time)
        : _time(time.ToUniversalTime())
        , _place(place) {}

    Runtime::DateTime Time() const { return _time; }

    void SetTime(Runtime::DateTime time) { _time = time.ToUniversalTime(); }

    std::int32_t Place() const { return _place; }

    template <class Self = LeaderboardHistoryRecord>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter;
        return std::tuple{
            Field("_time", &Self::_time),
            Field("_place", &Self::_place),
            Getter("Time", &Self::Time),
        };
    }

private:
    Runtime::DateTime _time;
    std::int32_t _place = 0;
};

class GameEventLeaderboardChallengeMissionSlotData {
public:
    using Mission = std::shared_ptr<GameEventActiveChallengeMission>;

    GameEventLeaderboardChallengeMissionSlotData() = default;

    GameEventLeaderboardChallengeMissionSlotData(std::int32_t index, std::int32_t lockDuration)
        : _idx(index)
        , _lockDuration(lockDuration) {}

    std::int32_t SlotIndex() const { return _idx; }

    bool IsLocked() const { return _isLocked; }

    void SetLocked(bool locked) { _isLocked = locked; }

    // The cool-down in seconds.
    float GetLockInterval() const { return static_cast<float>(_lockDuration) * 60.0F; }

    TimeContainer& LockedSlotTimeContainer() { return _lockedSlotTimeContainer; }

    const TimeContainer& LockedSlotTimeContainer() const { return _lockedSlotTimeContainer; }

    const Mission& ActiveSlotMission() const { return _activeSlotMission; }

    void SetActiveSlotMission(Mission mission) { _activeSlotMission = std::move(mission); }

    std::vector<Mission>& ProgressiveMissionsPool() { return _progressiveMissionsPool; }

    const std::vector<Mission>& ProgressiveMissionsPool() const { return _progressiveMissionsPool; }

    std::vector<Mission>& LoopMissionsPool() { return _loopMissionsPool; }

    template <class Self = GameEventLeaderboardChallengeMissionSlotData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isLocked", &Self::_isLocked),
            Field("_idx", &Self::_idx),
            Field("_lockDuration", &Self::_lockDuration),
            Field("_lockedSlotTimeContainer", &Self::_lockedSlotTimeContainer),
            Field("_progressiveMissionsPool", &Self::_progressiveMissionsPool),
            Field("_loopMissionsPool", &Self::_loopMissionsPool),
            Field("_activeSlotMission", &Self::_activeSlotMission),
        };
    }

private:
    bool _isLocked = false;
    std::int32_t _idx = -1;
    std::int32_t _lockDuration = 0;
    TimeContainer _lockedSlotTimeContainer;
    std::vector<Mission> _progressiveMissionsPool;
    std::vector<Mission> _loopMissionsPool;
    Mission _activeSlotMission;
};

class GameEventLeaderboardChallengeData {
public:
    using Slot = std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData>;

    std::int32_t SavedMissionVersion() const { return _savedMissionVersion; }

    void SetSavedMissionVersion(std::int32_t version) { _savedMissionVersion = version; }

    std::int32_t ActiveMissionSlotId() const { return _activeMissionSlot; }

    void SetActiveMissionSlot(std::int32_t slot) { _activeMissionSlot = slot; }

    bool HasActiveMission() const { return _activeMissionSlot >= 0; }

    const std::vector<Slot>& CurrentActiveMissions() const { return _currentActiveMissions; }

    // The slot whose index is the active one, or null.
    Slot ActiveMissionSlot() const;

    std::int32_t LastSubmittedScores() const { return _lastSubmittedScores; }

    void SetLastSubmittedScores(std::int32_t scores) { _lastSubmittedScores = scores; }

    Runtime::DateTime NextTimeToShow() const { return _nextTimeToShow; }

    void SetNextTimeToShow(Runtime::DateTime time) { _nextTimeToShow = time.ToUniversalTime(); }

    const std::vector<LeaderboardHistoryRecord>& LeaderboardHistory() const {
        return _leaderboardHistory;
    }

    std::vector<LeaderboardHistoryRecord>& MutableLeaderboardHistory() {
        return _leaderboardHistory;
    }

    void AddSlot(Slot slot) { _currentActiveMissions.push_back(std::move(slot)); }

    // Puts the slot at `index`, or appends it at the list's end; an index beyond changes nothing.
    void ReplaceSlot(Slot slot, std::int32_t index);

    // Empties the slots and the history; the active slot and the mission version stay.
    void Clear();

    template <class Self = GameEventLeaderboardChallengeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_savedMissionVersion", &Self::_savedMissionVersion),
            Field("_currentActiveMissions", &Self::_currentActiveMissions),
            Field("_missionInProgress", &Self::_missionInProgress),
            Field("_activeMissionSlot", &Self::_activeMissionSlot),
            Field("_leaderboardHistory", &Self::_leaderboardHistory),
            Field("_nextTimeToShow", &Self::_nextTimeToShow),
            Field("_lastSubmittedScores", &Self::_lastSubmittedScores),
        };
    }

private:
    std::int32_t _savedMissionVersion = 0;
    std::vector<Slot> _currentActiveMissions;
    // Kept in the save; it stays empty.
    std::shared_ptr<GameEventActiveChallengeMission> _missionInProgress;
    std::int32_t _activeMissionSlot = 0;
    std::vector<LeaderboardHistoryRecord> _leaderboardHistory;
    Runtime::DateTime _nextTimeToShow = Runtime::DateTime::MinValue().ToUniversalTime();
    std::int32_t _lastSubmittedScores = -1;
};

}  // namespace Game
