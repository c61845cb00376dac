#pragma once

// The story missions of the save: one record per mission ever started, tracked or completed, the
// mission the player follows now, one-time mission actions, what mission price panels showed,
// and the counters that mission conditions read (dug-out holes, kills by enemy type, bosses,
// fossils spent). The mission logic keeps its progress only here and listens to the events,
// which are raised after the change.
//
// Completing a mission is the area's busiest operation: it marks the mission, may arm the VIP
// screen, releases the locked XP product, saves after every fifteenth completion, tries to start
// the AFK patrol, reports analytics and raises the completion events, in that order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/afk_patrol_data.h"
#include "save/mission_data.h"
#include "save/tolerant_enum_collections.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class IResourceReceiver;

class MissionsArea {
public:
    // What a purchase mission's resource panel last showed (a value, copied when read).
    struct MissionPurchaseInfo {
        std::string ProductId;
        std::string ReceiverId;
        // Once true it stays true.
        bool PriceVisible = false;

        bool operator==(const MissionPurchaseInfo&) const = default;

        template <class Self = MissionPurchaseInfo>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("ProductId", &Self::ProductId),
                Field("ReceiverId", &Self::ReceiverId),
                Field("PriceVisible", &Self::PriceVisible),
            };
        }
    };

    // Raised when a mission is marked completed (mission id).
    Runtime::Event<const std::string&> MissionCompleted;
    // Raised by SetMissionCompleted, next to last.
    Runtime::Event<> PrepareTutorialComplete;
    // Raised by SetMissionCompleted, last (mission id).
    Runtime::Event<const std::string&> TutorialCompleted;
    Runtime::Event<const std::string&> CurrentMissionChanged;
    Runtime::Event<const std::string&> MissionActionCompleted;
    Runtime::Event<> HoleCollected;
    Runtime::Event<AIEnemyType, AIEnemyClass> EnemyKilled;
    Runtime::Event<> BossKilled;

    MissionsArea() = default;
    MissionsArea(const MissionsArea&) = delete;
    MissionsArea& operator=(const MissionsArea&) = delete;

    // The record of `id`; without one, nothing, or with `createIfNotExists` a new record stored
    // under `id`.
    MissionData* GetMissionData(const std::string& id, bool createIfNotExists);

    bool IsMissionCompleted(const std::string& id) const;

    // A mission with a record that has a state value, is completed or is the current mission.
    bool IsMissionStarted(const std::string& id) const;

    // The ids of the completed records, gathered on first use and from then on kept by this
    // area's own operations only.
    const Runtime::OrderedSet<std::string>& GetCompletedMissions() const;

    std::int32_t CompletedMissionsCount() const {
        return static_cast<std::int32_t>(GetCompletedMissions().size());
    }

    // Nothing for a blank id or a mission already completed; otherwise the steps above.
    void SetMissionCompleted(const std::string& id);

    // The record (created when missing) is no longer completed; no event, no save.
    void ResetMissionCompletionState(const std::string& id);

    // The condition's cached progress; 0 without a record or a value.
    std::int32_t GetMissionStateValue(const std::string& id) const;
    void SetMissionStateValue(const std::string& id, std::int32_t value);
    std::int32_t GetMissionAdditionalStateValue(const std::string& id) const;
    void SetMissionAdditionalStateValue(const std::string& id, std::int32_t value);

    bool IsMissionTracked(const std::string& id) const;
    // Ignored for a blank id; creates the record.
    void SetMissionTracked(const std::string& id);
    // Ignored for a blank id; creates no record.
    void ResetMissionTracked(const std::string& id);

    bool TryGetMissionPurchaseInfo(const std::string& missionId, MissionPurchaseInfo& info) const;
    // Stores and returns what `receiver` shows now, keeping PriceVisible once it was true.
    MissionPurchaseInfo UpdateMissionPurchaseInfo(const std::string& missionId,
                                                  const IResourceReceiver& receiver);
    // The same from what a receiver shows: its product, its storage id, its price shown now.
    MissionPurchaseInfo UpdateMissionPurchaseInfo(const std::string& missionId,
                                                  const std::string& productId,
                                                  const std::string& receiverId, bool priceVisible);
    void RemoveMissionPurchaseInfo(const std::string& missionId);

    const std::string& CurrentMission() const { return _currentMission; }

    // A blank value never replaces the current mission; see the .cc for the steps.
    void SetCurrentMission(const std::string& value);

    const std::string& CurrentMissionTrackId() const { return _currentMissionTrackId; }

    // Stores a value that is not blank and differs from the stored one.
    void SetCurrentMissionTrackId(const std::string& value);

    bool IsMissionActionCompleted(const std::string& id) const;
    // Appends the action once and raises MissionActionCompleted.
    void CompleteMissionAction(const std::string& id);

    // The fossil types spent on monument blueprints, in the order spent; crafting appends to it.
    std::vector<ResourceType>& UsedFossils() { return _usedFossils; }

    std::int32_t CollectedHoleCount() const { return _collectedHoleCount; }

    // Raises HoleCollected when the value changes.
    void SetCollectedHoleCount(std::int32_t value);

    // Reports the kill, counts it and raises EnemyKilled.
    void AddEnemyKilled(AIEnemyType type, AIEnemyClass enemyClass);
    // The kills of the listed types, a type listed twice counted twice.
    std::int32_t GetEnemyKilledCount(std::span<const AIEnemyType> enemyTypes) const;

    // The number of enemy types with a kill count (not the number of kills).
    std::int32_t KilledEnemyCount() const {
        return static_cast<std::int32_t>(_killedEnemies.size());
    }

    std::int32_t KilledBossCount() const { return _killedBossCount; }

    // Raises BossKilled when the value changes.
    void SetKilledBossCount(std::int32_t value);

    const std::string& PreviousUpgradeHomeTutorial() const { return _previousUpgradeHomeTutorial; }

    void SetPreviousUpgradeHomeTutorial(std::string value) {
        _previousUpgradeHomeTutorial = std::move(value);
    }

    std::int32_t UpgradeHomeTutorialCount() const { return _upgradeHomeTutorialCount; }

    void SetUpgradeHomeTutorialCount(std::int32_t value) { _upgradeHomeTutorialCount = value; }

    // Set when a mission marked for the VIP offer is completed without VIP; the store's VIP
    // screen reads and clears it.
    bool NeedToShowVipScreen() const { return _needToShowVipScreen; }

    void SetNeedToShowVipScreen(bool value) { _needToShowVipScreen = value; }

    AfkPatrolData& AfkPatrol() { return _afkPatrol; }

    // The records themselves, for the data migrations that re-key and merge them without the
    // completion steps; the completed set is gathered again on its next use.
    Runtime::OrderedMap<std::string, MissionData>& MissionsForMigration() {
        _completedMissionsCache.reset();
        return _missions;
    }

    template <class Self = MissionsArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter;
        return std::tuple{
            Field("_missions", &Self::_missions),
            Getter("CompletedMissionsCount", &Self::CompletedMissionsCount),
            Field("_missionPurchaseInfoMap", &Self::_missionPurchaseInfoMap),
            Field("_usedFossils", &Self::_usedFossils),
            Field("_collectedHoleCount", &Self::_collectedHoleCount),
            Field("_killedEnemies", &Self::_killedEnemies),
            Field("_killedBossCount", &Self::_killedBossCount),
            Field("_previousUpgradeHomeTutorial", &Self::_previousUpgradeHomeTutorial),
            Field("_upgradeHomeTutorialCount", &Self::_upgradeHomeTutorialCount),
            Field("_currentTutorial", &Self::_currentMission),
            Field("_currentTutorialTrackId", &Self::_currentMissionTrackId),
            Field("_missionActions", &Self::_missionActions),
            Field("_needToShowVipScreen", &Self::_needToShowVipScreen),
            Field("_afkPatrol", &Self::_afkPatrol),
        };
    }

private:
    // Marks the record completed, adds it to the completed set and raises MissionCompleted.
    void MarkMissionCompleted(const std::string& id);

    Runtime::OrderedMap<std::string, MissionData> _missions;
    mutable std::optional<Runtime::OrderedSet<std::string>> _completedMissionsCache;
    Runtime::OrderedMap<std::string, MissionPurchaseInfo> _missionPurchaseInfoMap;
    std::vector<ResourceType> _usedFossils;
    std::int32_t _collectedHoleCount = 0;
    TolerantEnumMap<AIEnemyType, std::int32_t> _killedEnemies;
    std::int32_t _killedBossCount = 0;
    std::string _previousUpgradeHomeTutorial;
    std::int32_t _upgradeHomeTutorialCount = 0;
    std::string _currentMission;
    std::string _currentMissionTrackId;
    std::vector<std::string> _missionActions;
    bool _needToShowVipScreen = false;
    AfkPatrolData _afkPatrol;
};

// Compiled in missions_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(MissionsArea);

}  // namespace Game
