/*
 * Runs the princess rescue: StartMission asks the mission services for an enemy at each usable
 * spawn point, counts those made, and the fall of the last one completes the HUB_RescuePrincess
 * action in the missions save. An enabled set registers itself in a static weak pointer, through
 * which Instance and FocusCameraAction reach it. HasActiveMission needs no set, since it reads
 * only the save.
 */
#include "missions/story/rescue_princess_mission_set.h"

#include <string>

#include "missions/story/mission.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

std::weak_ptr<RescuePrincessMissionSet>& Current() {
    static std::weak_ptr<RescuePrincessMissionSet> current;
    return current;
}

}  // namespace

Engine::Ref<RescuePrincessMissionSet> RescuePrincessMissionSet::Instance() {
    // The weak pointer does not keep the set alive, and a set that was destroyed but is still
    // referenced elsewhere counts as none.
    const auto set = Current().lock();
    return set && !set->IsDestroyed() ? Engine::Ref<RescuePrincessMissionSet>(set)
                                      : Engine::Ref<RescuePrincessMissionSet>();
}

void RescuePrincessMissionSet::OnEnable() {
    Current() = std::static_pointer_cast<RescuePrincessMissionSet>(shared_from_this());
}

void RescuePrincessMissionSet::OnDisable() {
    // Another set may have registered since: if A is enabled, then B, disabling A must leave B
    // current.
    if (Current().lock().get() == this) {
        Current().reset();
    }
}

bool RescuePrincessMissionSet::HasActiveMission() {
    const auto location = CurrentSaveArea<LocationArea>();
    const auto production = CurrentSaveArea<ProductionArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    if (!location || location->CurrentLocation() != kLevel || !production->PrincessWasEscaped()) {
        return false;
    }
    const std::string id(Mission::HUB_RescuePrincess);
    // RecordRescue completes the action under this same id, so the answer turns false once the
    // rescue is recorded.
    return missions->IsMissionStarted(id) && !missions->IsMissionActionCompleted(id);
}

void RescuePrincessMissionSet::FocusCameraAction() {
    if (const auto set = Instance()) {
        set->CameraShowAction();
    }
}

void RescuePrincessMissionSet::CameraShowAction() {
    if (const auto camera = GameplayCamera::Instance()) {
        static_cast<void>(camera->FocusTarget(SceneObject(), kCameraDelaySeconds,
                                              kCameraFocusSeconds, nullptr, nullptr, nullptr,
                                              false));
    }
}

void RescuePrincessMissionSet::StartMission() {
    if (_enemySpawnPoints.empty() || _enemyTypes.empty()) {
        Runtime::Console::LogError("The princess rescue on '" + SceneObject()->Name()
                                   + "' has no enemies to spawn; it cannot complete.");
        return;
    }
    // The kill callbacks may outlive the set, so they hold it weakly and do nothing once it is
    // gone or destroyed.
    const std::weak_ptr<RescuePrincessMissionSet> weak =
        std::static_pointer_cast<RescuePrincessMissionSet>(shared_from_this());
    bool anyMade = false;
    for (const Engine::Ref<Engine::SceneObject>& point : _enemySpawnPoints) {
        if (!point) {
            continue;
        }
        // Each point draws its own type, so several points may get the same one.
        const AIEnemyType type =
            _enemyTypes[Engine::Random::Range(0, static_cast<int>(_enemyTypes.size()))];
        // Counted before the enemy exists, so that a late one still holds the rescue back.
        ++_enemyCount;
        const bool made = MissionServices::Current().MakeRescuePrincessEnemy(
            type, point->Transform().Position(), point->Transform().Rotation(), [weak] {
                if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                    self->OnEnemyKilled();
                }
            });
        if (made) {
            anyMade = true;
        } else {
            // Takes back the count of an enemy that will never fall. With three points, one made,
            // one null and one refused, the count goes 1, 1, 2 and back to 1, so a single kill
            // ends the rescue.
            --_enemyCount;
        }
    }
    // With no enemy made, no kill would ever arrive to finish the mission, so the rescue is
    // recorded at once.
    if (!anyMade) {
        Runtime::Console::LogError("No enemies could be made for the princess rescue.");
        RecordRescue();
    }
}

void RescuePrincessMissionSet::OnEnemyKilled() {
    // Ignores a kill reported when none is outstanding, which keeps the count from going negative
    // and the rescue from being recorded again.
    if (_enemyCount <= 0) {
        return;
    }
    if (--_enemyCount == 0) {
        RecordRescue();
    }
}

void RescuePrincessMissionSet::RecordRescue() {
    if (const auto save = CurrentSaveArea<MissionsArea>()) {
        save->CompleteMissionAction(std::string(Mission::HUB_RescuePrincess));
    }
}

RUNTIME_RECORD_CONVERSIONS(RescuePrincessMissionSet)

void RegisterRescuePrincessMissionSetComponentTypes() {
    Engine::ComponentTypes::Register<RescuePrincessMissionSet>();
}

}  // namespace Game
