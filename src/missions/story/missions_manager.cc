/*
 * Chooses the mission list for a level, filters it into the ids still open and takes one mission
 * at a time from creation to destruction. A load sets up the island's links, raises
 * MissionsLoaded, shows a mission and then writes the progress; a completion drops the id from the
 * open list and runs the last two steps again. _missions keeps the whole ordered list for
 * positions and totals, while _incompleteMissions shrinks as missions complete. A finished
 * mission's object goes to a queue that a routine empties later, so the next mission can start
 * while the old object still exists.
 */
#include "missions/story/missions_manager.h"

#include <algorithm>

#include "game/play/game_session.h"
#include "missions/story/idle_destroy_routine.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/mission_templates.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/quests_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// The start-state report was sent in this run.
bool& SessionStartTracked() {
    // The static outlives any one manager, so Deinit has to clear it for the next run to report
    // again.
    static bool tracked = false;
    return tracked;
}

RUNTIME_PROCESS_RESET(Game, [] { SessionStartTracked() = false; });

constexpr std::string_view kHomeLevel = "Level";
constexpr std::string_view kRescueLevel = "Hub";

const GameSettings::MissionSettings& Settings() {
    return GameSettings::Get().MissionSettingsInternal();
}

bool IsDisabled(const std::string& id) {
    const auto& disabled = Settings().DisabledTutorials();
    return std::ranges::find(disabled, id) != disabled.end();
}

}  // namespace

void MissionsManager::Deinit() {
    StopAllRoutines();
    // Destroyed directly: DestroyCurrentMission would start a new routine just after all of them
    // were stopped.
    if (Mission* mission = CurrentMission()) {
        mission->Unlink();
        Engine::Object::Destroy(mission->SceneObject().Get());
    }
    SessionStartTracked() = false;
    _missions.clear();
    _incompleteMissions.clear();
    _missionsToDestroy.clear();
    _missionLevel.clear();
    _currentMission = {};
    _purchaseBasedProgress = false;
    MissionsLoaded.Clear();
    MissionStarted.Clear();
    MissionCompleted.Clear();
}

void MissionsManager::LoadMissionsForCurrentLevel(bool useCameraFallback) {
    std::string level;
    if (const auto set = IslandMissionsSet::Instance()) {
        level = set->LevelName();
    } else if (const auto location = Location::Instance()) {
        level = location->LevelName();
    }
    bool hasOpenMissions = false;
    // The progress mode follows the level asked for, not the list that ends up loaded. A level
    // without a list turns purchase-based progress on, and it stays on while the home list runs.
    if (const auto* list = Settings().GetMissionsListFor(level)) {
        _purchaseBasedProgress = list->PurchaseBasedProgress();
        if (list->Missions()) {
            // Blank ids need their own test, because IsMissionCompleted answers false here for an
            // empty id and would make it count as open.
            hasOpenMissions = std::ranges::any_of(*list->Missions(), [](const std::string& id) {
                return !Runtime::IsNullOrWhiteSpace(id) && !IsDisabled(id)
                       && !IsMissionCompleted(id, false);
            });
        }
    } else {
        _purchaseBasedProgress = true;
    }
    // The home list is loaded afresh only if another list, or none, is loaded. If it is loaded
    // already, relinking keeps the live mission and the open ids across the scene change.
    if (hasOpenMissions) {
        LoadMissionsFor(level, useCameraFallback);
    } else if (_missionLevel != kHomeLevel) {
        LoadMissionsFor(std::string(kHomeLevel), useCameraFallback);
    } else {
        LinkExistedMissionsToTheCurrentLevel();
    }
    if (!SessionStartTracked()) {
        const Mission* mission = CurrentMission();
        // The position is taken in the whole list: with Done, Off, Live, Next and Live running it
        // is 2. A mission outside the list gives -1 with its id, no mission gives -1 with an empty
        // id.
        const auto found =
            mission != nullptr ? std::ranges::find(_missions, mission->Id()) : _missions.end();
        MissionServices::Current().TrackSessionStartState(
            found != _missions.end() ? static_cast<int>(found - _missions.begin()) : -1,
            mission != nullptr ? mission->Id() : std::string());
        SessionStartTracked() = true;
    }
}

void MissionsManager::LoadMissionsFor(const std::string& level, bool useCameraFallback) {
    Clear();
    const auto* list = Settings().GetMissionsListFor(level);
    if (list != nullptr && list->Missions()) {
        _missions = *list->Missions();
    }
    // Set before SetUpLinks, which looks for templates under this level. MissionsLoaded then finds
    // the open ids filled but no live mission yet, as Clear has removed the old one.
    _missionLevel = level;
    SetUpLinks(true);
    MissionsLoaded.Raise();
    auto save = CurrentSaveArea<QuestsArea>();
    TryToShowMission(save == nullptr || !save->IsAdditionalCardInFocus(), useCameraFallback);
    CalculateIslandProgress();
}

void MissionsManager::LinkExistedMissionsToTheCurrentLevel() {
    // Nothing is collected here: the open ids are still in place and would be appended a second
    // time.
    SetUpLinks(false);
    if (Mission* mission = CurrentMission()) {
        mission->Unlink();
        mission->UpdateLink();
    }
    MissionsLoaded.Raise();
    auto save = CurrentSaveArea<QuestsArea>();
    TryToShowMission(save == nullptr || !save->IsAdditionalCardInFocus(), false);
    CalculateIslandProgress();
}

void MissionsManager::UnlinkCurrentMission() {
    if (Mission* mission = CurrentMission()) {
        mission->Unlink();
    }
}

void MissionsManager::Clear() {
    DestroyCurrentMission();
    _missions.clear();
    _incompleteMissions.clear();
}

void MissionsManager::SetUpLinks(bool collect) {
    const auto set = IslandMissionsSet::Instance();
    for (const std::string& id : _missions) {
        const bool completed = IsMissionCompleted(id, false);
        const bool disabled = IsDisabled(id);
        const bool hasTemplate = HasMissionTemplate(_missionLevel, id);
        if (set) {
            if (IslandMissionLink* link = set->GetLink(id)) {
                // One flag covers each reason why the mission will not run: done, disabled or
                // without a template. The same three tests decide below whether an id is open, and
                // ids are gathered even when the scene has no island set.
                link->SetUp(completed || disabled || !hasTemplate);
            }
        }
        if (collect && hasTemplate && !completed && !disabled) {
            _incompleteMissions.push_back(id);
        }
    }
}

void MissionsManager::TryToShowMission(bool showTarget, bool useCameraFallback) {
    MissionServices& services = MissionServices::Current();
    // An active rescue holds back new story missions, but a mission already live is left alone.
    // The return is taken even if the rescue could not be created.
    if (services.HasActiveRescuePrincessMission()) {
        if (auto save = CurrentSaveArea<QuestsArea>()) {
            save->SetIsAdditionalCardInFocus(false);
        }
        if (CurrentMission() != nullptr) {
            return;
        }
        CreateMission(std::string(kRescueLevel), std::string(Mission::HUB_RescuePrincess), -1);
        if (Mission* mission = CurrentMission()) {
            ShowMission(*mission, true, useCameraFallback);
        }
        return;
    }
    if (_incompleteMissions.empty()) {
        return;
    }
    if (CurrentMission() == nullptr) {
        const std::string id = _incompleteMissions.front();
        // The search succeeds because the open ids are gathered from _missions and both lists are
        // emptied together in Clear.
        const auto index = std::ranges::find(_missions, id) - _missions.begin();
        CreateMission(_missionLevel, id, static_cast<int>(index));
    }
    // Also reached with a mission that was live before, as after a relink, so one mission can be
    // started and announced more than once.
    if (Mission* mission = CurrentMission()) {
        ShowMission(*mission, showTarget, useCameraFallback);
    }
}

void MissionsManager::CreateMission(const std::string& level, const std::string& id, int index) {
    Engine::Ref<Mission> mission = Mission::Create(level, id, &Transform());
    // On failure _currentMission stays as it was, which is why TryToShowMission asks for it again
    // before showing anything.
    if (!mission) {
        return;
    }
    mission->Initialize(index, level);
    mission->UpdateLink();
    _missionsCompleted[mission.Get()] =
        mission->Completed.Subscribe(this, &MissionsManager::OnMissionCompleted);
    _currentMission = std::move(mission);
}

// While the level is starting, a mission takes the camera only when this island has its link.
void MissionsManager::ShowMission(Mission& mission, bool showTarget, bool useCameraFallback) {
    // A mission that forces its own focus skips this narrowing, and so does one shown when the
    // session is running or absent; showTarget then passes through unchanged.
    if (!mission.ShouldForceAutoFocusOnLevelStart() && showTarget) {
        const auto session = GameSession::Instance();
        if (session && !session->IsRunning()) {
            const auto set = IslandMissionsSet::Instance();
            showTarget = set && set->GetLink(mission.Id()) != nullptr;
        }
    }
    mission.StartMission(showTarget, useCameraFallback);
    MissionStarted.Raise(mission);
    MissionServices::Current().ClaimGameUpdateIfRequired();
}

void MissionsManager::OnMissionCompleted(BaseMission& completed) {
    // The cast holds because CreateMission subscribes this handler to Mission objects only.
    auto& mission = static_cast<Mission&>(completed);
    const auto found = std::ranges::find(_incompleteMissions, mission.Id());
    // The id leaves the list before the event, so subscribers already see the reduced list. A
    // mission not in it, such as the rescue, raises no event but is still removed below.
    if (found != _incompleteMissions.end()) {
        _missionsCompleted.erase(&completed);
        _incompleteMissions.erase(found);
        MissionCompleted.Raise(mission);
    }
    // Must come before TryToShowMission, which creates a mission only when none is current.
    DestroyCurrentMission();
    TryToShowMission(true, true);
    CalculateIslandProgress();
}

void MissionsManager::DestroyCurrentMission() {
    if (!_currentMission) {
        return;
    }
    // The running routine is stopped before the queue grows, then a new one starts on the queue
    // with this mission added.
    StopRoutine(_destroyOldMissionsRoutine);
    _missionsToDestroy.push_back(_currentMission);
    _currentMission = {};
    _destroyOldMissionsRoutine = StartRoutine(DestroyWhenIdle(_missionsToDestroy));
}

// Mission-based progress belongs to the level whose list is loaded: an island that runs the home
// island's story keeps its own progress.
void MissionsManager::CalculateIslandProgress() {
    auto save = CurrentSaveArea<LocationArea>();
    auto islands = CurrentSaveArea<IslandsArea>();
    if (_purchaseBasedProgress || save == nullptr) {
        return;
    }
    const std::string location = save->CurrentLocation();
    if (location != _missionLevel) {
        return;
    }
    const auto n = static_cast<int>(_missions.size());
    const auto k = static_cast<int>(_incompleteMissions.size());
    // Integer division rounds down: 8 missions with 3 open give 5 * 100 / 8 = 62. Disabled ids and
    // ids without a template are in n but not in k, so they count as done. Testing n > 0 keeps an
    // empty list from dividing by zero.
    if (n > 0 && n >= k) {
        islands->SetIslandProgressValue(location, (n - k) * 100 / n);
    }
    if (k == 0) {
        islands->IslandWasCompleted(location);
    }
}

bool MissionsManager::IsMissionCompleted(const std::string& missionId,
                                         bool emptyStringMeansCompleted) {
    // The caller decides what an empty id means; without a save area, any other id counts as not
    // completed.
    if (missionId.empty()) {
        return emptyStringMeansCompleted;
    }
    auto save = CurrentSaveArea<MissionsArea>();
    return save != nullptr && save->IsMissionCompleted(missionId);
}

bool MissionsManager::HasMissionTemplate(const std::string& missionLevel,
                                         const std::string& missionId) {
    if (const auto found = _missionTemplatesExistance.find(missionId);
        found != _missionTemplatesExistance.end()) {
        return found->second;
    }
    const bool exists = MissionTemplates::ExistsForMission(missionLevel, missionId);
    // A negative answer is kept as well, so a template that appears after the first question is
    // not noticed.
    _missionTemplatesExistance.emplace(missionId, exists);
    return exists;
}

void RegisterMissionsManagerComponentTypes() {
    Engine::ComponentTypes::Register<MissionsManager>();
}

}  // namespace Game
