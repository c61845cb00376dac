/*
 * Two signals, the session starting to run and a mission completing, lead to the same guarded
 * attempt. The first attempt to pass its checks starts a routine that polls each frame for an
 * employed worker and then for its full bag, after which the scene itself runs. During the scene
 * the handler is the camera's target and passes on the worker's position.
 */
#include "missions/scripts/lava_collector_cut_scene_handler.h"

#include <utility>

#include "game/play/game_session.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/mission.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "world/view/gameplay_camera.h"

namespace Game {

// Asked anew on each call, so the target moves with the worker; a worker dismissed during the
// scene leaves the camera the handler's own place.
Engine::Vector3 LavaCollectorFTUECutSceneHandler::Position() const {
    return _collector && _collector->HasWorker() ? _collector->Position() : Transform().Position();
}

void LavaCollectorFTUECutSceneHandler::OnEnable() {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        _session = session;
        _levelRunning =
            session->OnRunning.Subscribe(this, &LavaCollectorFTUECutSceneHandler::TryStartCutScene);
    }
    if (const Engine::Ref<MissionsManager>& manager = MissionsManager::Instance()) {
        _missionsManager = manager;
        _missionCompleted = manager->MissionCompleted.Subscribe(
            this, &LavaCollectorFTUECutSceneHandler::OnMissionCompleted);
    }
}

// Each subscription ends while its event's owner is still referenced.
void LavaCollectorFTUECutSceneHandler::OnDisable() {
    _levelRunning.Reset();
    _session = nullptr;
    _missionCompleted.Reset();
    _missionsManager = nullptr;
    CutSceneHandlerBase::OnDisable();
}

// Which mission completed does not matter, as the attempt looks the required one up in the save.
// With no mission required, a completion changes nothing.
void LavaCollectorFTUECutSceneHandler::OnMissionCompleted(Mission&) {
    if (!_requiredMission.empty()) {
        TryStartCutScene();
    }
}

void LavaCollectorFTUECutSceneHandler::TryStartCutScene() {
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    const auto missions = CurrentSaveArea<MissionsArea>();
    if (!resources || resources->IsLavaStorageTutorialCompleted() || _waitStarted) {
        return;
    }
    if (!_requiredMission.empty() && !missions->IsMissionCompleted(_requiredMission)) {
        return;
    }
    // Set only once the checks have passed, so a refused attempt leaves later signals free to try
    // again.
    _waitStarted = true;
    StartRoutine(WaitForFullBag());
}

Engine::Routine LavaCollectorFTUECutSceneHandler::WaitForFullBag() {
    // The house may get its worker late, so the lookup repeats each frame until it succeeds; the
    // worker found is then kept, even while nobody is employed.
    while (!_collector || !_collector->HasWorker()) {
        if (!_collector && _emploersHouse) {
            _collector = MissionServices::Current().FindHouseWorker(*_emploersHouse);
        }
        co_yield nullptr;
    }
    while (!_collector->IsBagFull()) {
        co_yield nullptr;
    }
    StartCutScene();
}

void LavaCollectorFTUECutSceneHandler::StartCutScene() {
    ShowCutScene([] {});
}

Engine::Routine LavaCollectorFTUECutSceneHandler::CutSceneFlowRoutine() {
    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    // Must come before the change of target, after which the camera follows this handler.
    _originCameraTarget.Remember(camera.Get());
    SetCharacterActive(false);
    if (camera) {
        co_yield camera->ChangeTargetRoutine(this);
    }
    // The condition holds its own share of the worker, and a dismissed worker counts as delivered,
    // so the scene cannot wait for a bag nobody carries.
    const std::shared_ptr<HouseWorker> collector = _collector;
    Engine::WaitUntil delivered{[collector] {
        return !collector || !collector->HasWorker() || collector->CarriedTotal() < 1;
    }};
    co_yield std::move(delivered);
    co_yield Engine::WaitForSeconds{kDeliveredHoldSeconds};
    if (ICameraTarget* origin = _originCameraTarget.Take(); camera && origin != nullptr) {
        co_yield camera->ChangeTargetRoutine(origin);
    }
    // Recorded only after the flight back: a scene broken off earlier leaves the tutorial open.
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->CompleteLavaStorageTutorial();
    }
    SetCharacterActive(true);
}

RUNTIME_RECORD_CONVERSIONS(LavaCollectorFTUECutSceneHandler)

void RegisterLavaCollectorCutSceneHandlerComponentTypes() {
    Engine::ComponentTypes::Register<LavaCollectorFTUECutSceneHandler>();
}

}  // namespace Game
