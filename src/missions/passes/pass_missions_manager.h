#pragma once

// The farm pass's missions of the pass day. The manager works on the save's list of active pass
// missions itself: it binds each mission to its counting logic, listens to its completion and
// claim, and on a new pass day claims yesterday's finished missions, drops the rest and draws
// the new day's basic and premium missions from the daily missions library. A claim pays the
// pass's points for the mission's track.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/play/farm_pass_notifications_handler.h"
#include "missions/passes/pass_mission_holder.h"
#include "platform/runtime/event.h"
#include "resources/target_daily_mission.h"
#include "settings/daily_mission.h"
#include "settings/pass_settings.h"
#include "settings/random_source.h"
#include "settings/upgrade_type.h"

namespace Game {

class FarmPassSeason;
class PassSeasonsArea;

class PassMissionsManager final : public IPassMissionsNotices {
public:
    using MissionGroup = DailyMission::MissionGroup;
    using Missions = std::vector<std::shared_ptr<PassMissionHolder>>;

    // Draws from `random` (the shared generator unless a caller gives its own).
    explicit PassMissionsManager(RandomSource* random = nullptr);

    // The game's manager, which the save's and the buildings' seams reach: made on first use,
    // drawing from the engine's global generator (which the runner's seed restarts with the
    // game's other sources). Gone at a process reset.
    static const std::shared_ptr<PassMissionsManager>& Instance();
    // Puts `manager` in the game's place (a runner's seeded manager); the one it replaces is
    // deinitialised. None makes the next Instance() a new one.
    static void SetInstance(std::shared_ptr<PassMissionsManager> manager);
    PassMissionsManager(const PassMissionsManager&) = delete;
    PassMissionsManager& operator=(const PassMissionsManager&) = delete;
    ~PassMissionsManager() override;

    // Keeps the set and the season; the first call adopts the save's list and connects each of
    // its missions; a season that asks for new missions gets them.
    void SyncMissions(const FarmPassSet& set, std::shared_ptr<FarmPassSeason> season,
                      bool newSeason);
    // The save found the season of the pass `passId` active (`newSeason`: it has just started):
    // SyncMissions with the pass's effective set and the save's season of it; nothing when
    // either is missing.
    void SyncMissions(const std::string& passId, bool newSeason);
    // Clears out the old day and draws the new one; nothing without a set or a season, or while
    // an update runs.
    void UpdateMissions(bool newSeason);

    // One new mission of the track, connected; none when 20 draws found nothing.
    std::shared_ptr<PassMissionHolder>
    GetAndConnectNewMission(const FarmPassSet& set, MissionQuality quality,
                            const std::vector<DailyMission>& excludedMissions);
    std::optional<MissionGroup> GetNextMissionsGroup(const FarmPassSet& set,
                                                     MissionQuality quality) const;
    std::vector<const DailyMission*>
    GetAvailableMissions(MissionGroup group, const FarmPassSet& set, MissionQuality quality) const;
    std::optional<MissionGroup> SelectGroupByWeight(const std::vector<MissionGroup>& groups,
                                                    MissionQuality quality) const;
    ResourceType GetRandomResource(const DailyMission& mission) const;
    // The unlocking story mission is completed and the mission can be done now.
    static bool IsMissionAvailable(const DailyMission& mission);

    // A timed upgrade of `type` finished: the first mission of the save's list whose parameter
    // names that upgrade (an upgrade mission without one names the bag's) is completed at once;
    // a completed one only logs. A mission whose parameter names no upgrade never matches.
    void ForceCompleteUpgradeMission(UpgradeType type);

    void ConnectMission(PassMissionHolder& mission);
    void DisconnectMission(PassMissionHolder& mission);

    // The first finished, unclaimed mission that may be claimed now (premium ones only with the
    // premium bought), and whether there is one.
    bool HaveInterestingMissions() const { return TryGetInterestingMission() != nullptr; }

    PassMissionHolder* TryGetInterestingMission() const;
    // The first finished, unclaimed mission of either track.
    PassMissionHolder* GetFirstCompletedMission() const;
    // The unfinished missions for analytics: [{"type":"DigHole","isPremium":0}].
    std::string GetMissionsContext() const;

    const std::shared_ptr<FarmPassSeason>& Season() const { return _season; }

    // The missions of the adopted list, in its order; empty before the first sync.
    const Missions& ActiveMissions() const { return _missions; }

    // Forgets list, season and set, disconnecting every mission, and drops every listener.
    void Deinit();

    // Developer shortcuts: the season's start moved a day (or the whole season) earlier, then
    // the season looked up again, which draws the next day.
    void CompleteCurrentDayDebug();
    void CompleteCurrentSeasonDebug();

private:
    using Records = std::vector<std::shared_ptr<ActivePassMission>>;

    // The save's list, once adopted and while that save is current.
    Records* List() const;
    void Append(Records& list, std::shared_ptr<PassMissionHolder> mission);
    void Remove(Records& list, std::size_t index);
    void OnMissionCompleted(PassMissionHolder& mission);
    void OnMissionRewardTaken(PassMissionHolder& mission, bool isManual);
    void RefreshSeasonDebug();

    RandomSource* _random;
    std::weak_ptr<PassSeasonsArea> _save;
    bool _adopted = false;
    Missions _missions;
    std::shared_ptr<FarmPassSeason> _season;
    std::optional<FarmPassSet> _set;
    bool _isUpdatingMissions = false;
    // The library record each mission drawn in this run came from; not saved.
    std::unordered_map<const PassMissionHolder*, const DailyMission*> _generatedFrom;

    // The manager's handlers on each connected mission.
    struct MissionHandlers {
        Runtime::ScopedSubscription completed;
        Runtime::ScopedSubscription rewardTaken;
    };

    std::unordered_map<const PassMissionHolder*, MissionHandlers> _missionHandlers;
};

}  // namespace Game
