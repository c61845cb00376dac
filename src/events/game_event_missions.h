#pragma once

// The daily missions of the running live event. Once per event day a set is chosen from the
// event's missions settings into the event's missions record: one mission per slot of the day's
// looped pack (the looped packs taking turns day by day), where a predefined pack whose mission of
// that slot is not done yet goes first; the last slots of a pack belong to the premium tiers. A
// predefined mission still running keeps its slot, and a completed mission waits beside the new
// set until its reward is taken. Each mission is bound to the logic that counts it; completions
// are counted for the day and marked in the predefined grid, and a taken reward is given.
//
// The owner (the events controller) tells which event runs and how its premium looks through
// the host, and calls Sync on every update cycle; Reset drops every binding (a replaced save, an
// ended event).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "resources/target_daily_mission.h"
#include "settings/daily_mission.h"

namespace Game {

class GameEvent;
class GameEventActiveMission;
class GameEventMission;
class GameEventMissionHolder;
class GameEventMissionsData;
class GameEventMissionsSettings;
class RandomSource;

class GameEventMissions {
public:
    using MissionGroup = DailyMission::MissionGroup;
    using Grid = std::vector<std::vector<std::int32_t>>;

    class Host {
    public:
        virtual ~Host() = default;
        // The running event's id, settings and record; none between events.
        virtual std::string MissionsEventId() const = 0;
        virtual const GameEventMissionsSettings* MissionsSettings() const = 0;
        virtual std::shared_ptr<GameEvent> MissionsRecord() const = 0;
        // The event sells the mega and super premium tiers rather than the single one.
        virtual bool IsTriplePass() const = 0;
        // A mission was completed or rewarded: the badges look again.
        virtual void MissionsNotificationsChanged() = 0;
    };

    // One candidate while a day's set is built.
    struct MissionInfo {
        const DailyMission* Mission = nullptr;
        const TargetDailyMission* TargetMission = nullptr;
        int PackIndex = -1;
        int MissionIndex = -1;
        bool IsPremium = false;
        bool IsMegaPremium = false;
        bool IsSuperPremium = false;

        int GetPremiumIndex() const;
    };

    // Raised after a mission of the running event was added, moved on, completed or rewarded.
    Runtime::Event<const GameEventMission&> MissionChanged;

    // Draws from `random` (the shared generator unless a caller gives its own).
    explicit GameEventMissions(Host& host, RandomSource* random = nullptr);
    GameEventMissions(const GameEventMissions&) = delete;
    GameEventMissions& operator=(const GameEventMissions&) = delete;
    ~GameEventMissions();

    // Connects the running event's saved missions (again, when the record changed) and chooses
    // the day's set when it is not chosen yet. Without a running event, its settings or a
    // sequence, every binding is dropped.
    void Sync();
    void Reset();

    // The running event's missions, in the record's order; empty between events.
    const std::vector<std::shared_ptr<GameEventMission>>& ActiveMissions() const;

    // A completed mission waits for a reward the player may take (its tier is owned).
    bool HaveInterestingMissions() const;

    // The record's grid, made (all 0) from the first sequence when missing.
    static Grid& GetPredefinedCompletedMissions(const GameEventMissionsSettings& settings,
                                                GameEventMissionsData& data);
    // The first sequence whose lock mission is done (an empty one is); else the last.
    static int GetActiveSequenceIndex(const GameEventMissionsSettings& settings);
    // The first predefined pack whose cell of the slot is 0 gives the slot's mission, else the
    // looped pack; no definition when the slot is past the pack or the library lacks it.
    static MissionInfo GetActiveMission(int slot, int loopPack, int sequence,
                                        const GameEventMissionsSettings& settings,
                                        const Grid& grid);
    // The first row still holding a 0, else -1.
    static int GetAvailablePredefineSequenceIndex(const Grid& grid);
    // The quality the draw of a reserve mission asks for: with the triple pass a premium quality
    // asks for the mega and super tiers, without it those ask for the single tier.
    static MissionQuality AdjustQuality(MissionQuality quality, bool triplePass);

    // The candidates of a group: the library's missions of the group named by a target of the
    // quality, not used yet and available now, in library order.
    std::vector<const DailyMission*>
    GetAvailableMissions(MissionGroup group, const std::vector<TargetDailyMission>& targets,
                         const std::set<std::string>& usedIds, MissionQuality quality) const;
    // A group drawn among those not used yet that have candidates (else among all that have),
    // with its candidates.
    std::pair<MissionGroup, std::vector<const DailyMission*>>
    GetAvailableMissions(const std::vector<TargetDailyMission>& targets, MissionQuality quality,
                         const std::set<std::string>& usedIds,
                         const std::vector<MissionGroup>& usedGroups) const;
    const DailyMission* GetReservedMission(const std::vector<TargetDailyMission>& targets,
                                           const std::set<std::string>& usedIds,
                                           std::vector<MissionGroup>& usedGroups) const;
    ResourceType GetRandomResource(const DailyMission& mission) const;

private:
    struct Connection;

    void Connect(const std::shared_ptr<GameEventMission>& entry);
    void Disconnect(const GameEventActiveMission& mission);
    void UpdateMissions(const GameEventMissionsSettings& settings, GameEventMissionsData& data);
    void RemoveOldMissions(const std::set<std::string>& keptIds);
    void CompleteMission(GameEventActiveMission& mission);
    void OnMissionRewardTaken(GameEventActiveMission& mission, bool isManual);
    GameEventMission* Find(const GameEventActiveMission& mission) const;
    void RaiseChanged(const GameEventActiveMission& mission);

    Host& _host;
    RandomSource* _random;
    std::string _eventId;
    std::shared_ptr<GameEventMissionsData> _data;
    std::map<const GameEventActiveMission*, std::unique_ptr<Connection>> _connections;
};

}  // namespace Game
