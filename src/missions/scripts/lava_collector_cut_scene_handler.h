#pragma once

// The first-play scene of the lava collector: once per installation, when the island runs (or a
// story mission completes) with the required mission done, the handler waits until the worker
// house's worker carries a full bag; then the camera follows the worker until it has delivered
// its bag, holds 2 s, and goes back. The save then records the lava storage tutorial as completed,
// so the scene never comes again. The wait starts at most once in the handler's life.

#include <memory>
#include <string>
#include <tuple>

#include "buildings/cut_scene_handler_base.h"
#include "missions/scripts/remembered_camera_target.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/camera_target.h"

namespace Game {

class GameSession;
class HouseWorker;
class Mission;
class MissionsManager;

class LavaCollectorFTUECutSceneHandler final : public CutSceneHandlerBase, public ICameraTarget {
public:
    static constexpr float kDeliveredHoldSeconds = 2;

    float Distance() const override { return _cameraDistance; }

    Engine::Vector2 Angle() const override { return _cameraAngle; }

    // The worker, else the handler.
    Engine::Vector3 Position() const override;

    // Starts the wait for a full bag, unless the tutorial is completed, the required mission is
    // not, or the wait has started already.
    void TryStartCutScene();
    void StartCutScene();

    template <class Self = LavaCollectorFTUECutSceneHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_requiredMission", &Self::_requiredMission),
                          Field("_emploersHouse", &Self::_emploersHouse),
                          Field("_cameraDistance", &Self::_cameraDistance),
                          Field("_cameraAngle", &Self::_cameraAngle)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine CutSceneFlowRoutine() override;

private:
    Engine::Routine WaitForFullBag();
    void OnMissionCompleted(Mission& mission);

    std::string _requiredMission;
    Engine::Ref<Engine::SceneObject> _emploersHouse;
    float _cameraDistance = 15;
    Engine::Vector2 _cameraAngle{45, 0};

    std::shared_ptr<HouseWorker> _collector;
    // What the camera followed before the scene.
    RememberedCameraTarget _originCameraTarget;
    bool _waitStarted = false;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _levelRunning;
    Engine::Ref<MissionsManager> _missionsManager;
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(LavaCollectorFTUECutSceneHandler, "Sunmeadow.LavaCollectorFTUECutSceneHandler")

// The conversions of LavaCollectorFTUECutSceneHandler's fields compile once, in
// lava_collector_cut_scene_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LavaCollectorFTUECutSceneHandler);

}  // namespace Game
