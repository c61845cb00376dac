#pragma once

// The missions of a live event as the save keeps them: a daily event mission (a whole copy of the
// catalogue's mission record, the target, the progress, its premium tier and reward state) and
// the timed mission of a leaderboard challenge, which adds its countdown, its state flags and its
// points. The events library binds them to their counting logic and runs the countdown; here
// they hold their values and the rules of progress and reward.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "resources/resource_type.h"
#include "settings/daily_mission.h"

namespace Game {

class GameEventActiveMission {
public:
    // Raised after every change that finds the mission complete, also when it was complete before.
    Runtime::Event<GameEventActiveMission&> WasCompleted;
    // The reward was taken; the flag tells whether the player pressed the button.
    Runtime::Event<GameEventActiveMission&, bool> WasRewardTaken;

    GameEventActiveMission() = default;
    // A target of 0 becomes 1 with the progress 1: the mission is complete from the start.
    GameEventActiveMission(DailyMission mission, std::int32_t target, bool isPremium,
                           bool isMegaPremium, bool isSuperPremium);
    GameEventActiveMission(const GameEventActiveMission&) = delete;
    GameEventActiveMission& operator=(const GameEventActiveMission&) = delete;
    // Takes the other's stored values (as a document's null resets a stored record); the
    // listeners stay.
    GameEventActiveMission& operator=(GameEventActiveMission&& other) noexcept;

    const std::string& Id() const { return _mission.Id(); }

    const DailyMission& Mission() const { return _mission; }

    std::int32_t Target() const { return _target; }

    std::int32_t Progress() const { return _progress; }

    // Unless progress is locked, stores the value capped at the target (no lower bound); then,
    // when the mission is complete, raises WasCompleted.
    void SetProgressChecked(std::int32_t value);

    // Stores the value as it is, without the check or the event.
    void SetProgress(std::int32_t value) { _progress = value; }

    // Sets the target, then passes the progress through the check again.
    void SetTarget(std::int32_t target);

    float ProgressNormalized() const;

    std::int32_t SeenProgress() const { return _seenProgress; }

    bool IsPremium() const { return _isPremium; }

    bool IsMegaPremium() const { return _isMegaPremium; }

    bool IsSuperPremium() const { return _isSuperPremium; }

    // 1 premium, 2 mega premium, 3 super premium, 0 none; the first set flag wins.
    std::int32_t GetPremiumIndex() const;

    bool RewardWasTaken() const { return _rewardWasTaken; }

    bool IsCompleted() const { return _progress >= _target; }

    bool IsProgressUpdateLocked() const { return _isProgressUpdateLocked; }

    void SetProgressLockState(bool locked) { _isProgressUpdateLocked = locked; }

    // Only a complete mission gives its reward; otherwise nothing happens.
    void TakeReward(bool isManual);

    // None when the mission names no resources; all of them when it wants them at once; else the
    // selected one.
    std::vector<ResourceType> GetActiveResources() const;

    AIEnemyType GetActiveEnemy() const { return _mission.Enemy(); }

    MineCellType GetActiveMineBlockType() const { return _mission.DestroyMineBlockType(); }

    ResourceType SelectedResource() const { return _selectedResource; }

    void SelectResource(ResourceType type) { _selectedResource = type; }

    void InjectMission(DailyMission mission) { _mission = std::move(mission); }

    // Progress 0, reward not taken, progress unlocked.
    void ResetProgressState();

    // The name of the mission's type, as analytics know it.
    std::string AnalyticsId() const;

    template <class Self = GameEventActiveMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_mission", &Self::_mission),
            Field("_target", &Self::_target),
            Field("_seenProgress", &Self::_seenProgress),
            Field("_progress", &Self::_progress),
            Field("_isPremium", &Self::_isPremium),
            Field("_isMegaPremium", &Self::_isMegaPremium),
            Field("_isSuperPremium", &Self::_isSuperPremium),
            Field("_selectedResource", &Self::_selectedResource),
            Field("_rewardWasTaken", &Self::_rewardWasTaken),
            Field("_isProgressUpdateLocked", &Self::_isProgressUpdateLocked),
        };
    }

private:
    DailyMission _mission;
    std::int32_t _target = 0;
    std::int32_t _seenProgress = 0;
    std::int32_t _progress = 0;
    bool _isPremium = false;
    bool _isMegaPremium = false;
    bool _isSuperPremium = false;
    ResourceType _selectedResource = ResourceType::None;
    bool _rewardWasTaken = false;
    bool _isProgressUpdateLocked = false;
};

// A timed mission of a leaderboard challenge slot. The countdown itself runs in the events
// library; the mission keeps its end and its state.
class GameEventActiveChallengeMission : public GameEventActiveMission {
public:
    GameEventActiveChallengeMission() = default;
    GameEventActiveChallengeMission(DailyMission mission, std::int32_t target,
                                    float durationMinutes, std::int32_t parentSlotIndex,
                                    std::int32_t medalPoints, std::int32_t lavrPoints,
                                    std::string lockMission, std::string lockMissionMax);

    std::int32_t MedalPointsReward() const { return _medalPointsReward; }

    std::int32_t LavrPointsReward() const { return _lavrPointsReward; }

    bool IsStarted() const { return _isStarted; }

    bool IsFailed() const { return _isFailed; }

    bool WasCanceled() const { return _wasCanceled; }

    bool IsSkippedByProgress() const { return _isSkippedByProgress; }

    Runtime::DateTime ExpirationTime() const { return _expirationTime; }

    // The countdown's length in seconds.
    float Duration() const { return _durationMinutes * 60.0F; }

    std::int32_t ParentSlotIndex() const { return _parentSlotIndex; }

    const std::string& LockMission() const { return _lockMission; }

    const std::string& LockMissionMax() const { return _lockMissionMax; }

    // The whole duration before the start, else the expiration minus `now` (negative once past).
    Runtime::TimeSpan GetTimeLeft(Runtime::DateTime now) const;

    // Starts the countdown's clock at `now`: the expiration is set and the other flags cleared.
    void MarkStarted(Runtime::DateTime now);

    // The countdown ran out: progress locked and the mission failed.
    void MarkExpired();

    void MarkCanceled() { _wasCanceled = true; }

    void FailMission() { _isFailed = true; }

    void SkippedByProgress() { _isSkippedByProgress = true; }

    // Progress 0, reward not taken, progress unlocked, the four state flags false.
    void ResetToInitialState();

    bool IsValidForChallenge() const;

    bool IsInProgress() const;

    const std::string& InternalDescriptionKey() const { return _challengeDescriptionKey; }

    void SetInternalDescription(std::string key) { _challengeDescriptionKey = std::move(key); }

    template <class Self = GameEventActiveChallengeMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<GameEventActiveMission, Self>(),
            std::tuple{
                Field("_wasCanceled", &Self::_wasCanceled),
                Field("_isStarted", &Self::_isStarted),
                Field("_isFailed", &Self::_isFailed),
                Field("_isSkippedByProgress", &Self::_isSkippedByProgress),
                Field("_parentSlotIndex", &Self::_parentSlotIndex),
                Field("_expirationTime", &Self::_expirationTime),
                Field("_durationMinutes", &Self::_durationMinutes),
                Field("_lavrPointsReward", &Self::_lavrPointsReward),
                Field("_medalPointsReward", &Self::_medalPointsReward),
                Field("_lockMission", &Self::_lockMission),
                Field("_lockMissionMax", &Self::_lockMissionMax),
                Field("_challengeMissionDescription", &Self::_challengeMissionDescription),
                Field("_challengeDescriptionKey", &Self::_challengeDescriptionKey),
            });
    }

private:
    bool _wasCanceled = false;
    bool _isStarted = false;
    bool _isFailed = false;
    bool _isSkippedByProgress = false;
    std::int32_t _parentSlotIndex = 0;
    Runtime::DateTime _expirationTime = Runtime::DateTime::MinValue().ToUniversalTime();
    float _durationMinutes = 0;
    std::int32_t _lavrPointsReward = 0;
    std::int32_t _medalPointsReward = 0;
    std::string _lockMission;
    std::string _lockMissionMax;
    std::string _challengeMissionDescription;
    std::string _challengeDescriptionKey;
};

}  // namespace Game
