#pragma once

// The island story: the scene singleton of the persistent main scene that reads the ordered
// mission list of the current level from the settings, keeps the ids still to do, makes one
// mission object at a time (the first open id), starts it, moves on to the next id when it
// completes and keeps the island's progress in the save. A level without a list, or without open
// missions, goes on with the home island's story.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/singleton.h"
#include "missions/story/mission.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class MissionsManager : public Loomwork::Singleton<MissionsManager> {
public:
    // After a level's list was loaded or relinked.
    Runtime::Event<> MissionsLoaded;
    // After a mission was started.
    Runtime::Event<Mission&> MissionStarted;
    // When a mission of the open list completed.
    Runtime::Event<Mission&> MissionCompleted;

    // At start-up (the development cheat keys come with the game's input actions).
    void Init() {}

    // At a restart: the routines stopped, the live mission unlinked and destroyed, every list,
    // the run's start report and every subscriber of the three events dropped.
    void Deinit();

    // The level's list (the island set's level, else the location's), or the home fallback; the
    // run's start report once.
    void LoadMissionsForCurrentLevel(bool useCameraFallback);
    void LoadMissionsFor(const std::string& level, bool useCameraFallback);
    // Keeps the loaded list and mission, bound to the links of the scene now loaded.
    void LinkExistedMissionsToTheCurrentLevel();
    void UnlinkCurrentMission();
    // Makes and starts the next mission when none is live.
    void TryToShowMission(bool showTarget, bool useCameraFallback);

    static bool IsMissionCompleted(const std::string& missionId, bool emptyStringMeansCompleted);
    // Cached by mission id for the run.
    bool HasMissionTemplate(const std::string& missionLevel, const std::string& missionId);

    int IncompleteMissionsCount() const { return static_cast<int>(_incompleteMissions.size()); }

    bool HasIncompleteMissions() const { return !_incompleteMissions.empty(); }

    const std::vector<std::string>& IncompleteMissions() const { return _incompleteMissions; }

    Mission* CurrentMission() const { return _currentMission ? _currentMission.Get() : nullptr; }

    const std::string& MissionLevel() const { return _missionLevel; }

    bool PurchaseBasedProgress() const { return _purchaseBasedProgress; }

protected:
    void OnDisable() override { _incompleteMissions.clear(); }

private:
    void Clear();
    // Each id's link set up; with `collect`, the open ids gathered.
    void SetUpLinks(bool collect);
    void CreateMission(const std::string& level, const std::string& id, int index);
    void ShowMission(Mission& mission, bool showTarget, bool useCameraFallback);
    void OnMissionCompleted(BaseMission& mission);
    void DestroyCurrentMission();
    void CalculateIslandProgress();

    std::vector<std::string> _missions;
    std::vector<std::string> _incompleteMissions;
    std::deque<Engine::Ref<Mission>> _missionsToDestroy;
    std::map<std::string, bool, std::less<>> _missionTemplatesExistance;
    std::string _missionLevel;
    Engine::Ref<Mission> _currentMission;
    // The created missions' completion, until they complete.
    std::map<const BaseMission*, Runtime::ScopedSubscription> _missionsCompleted;
    bool _purchaseBasedProgress = false;
    Engine::RoutineHandle _destroyOldMissionsRoutine;
};

RUNTIME_TYPE_NAME(MissionsManager, "Game.MissionsManager")

}  // namespace Game
