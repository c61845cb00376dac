#pragma once

// The arrival of an event character by boat during its live event: queued as a new-character
// island action, the scene sails the boat from its start point to its landing point (4 units/s),
// walks the character along the path's waypoints to the handler's place (2.25 s), lets it speak
// and wave, sails the boat back (3 units/s), unlocks the character with its connected receivers
// (shown at once) and shows the boat spawner before the camera goes back to what it followed.
// The scene's tweens carry the handler as their id and run on unscaled time.

#include <tuple>

#include "missions/scripts/event_character_cut_scene_handler.h"
#include "missions/scripts/remembered_camera_target.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PandaCharacterCutSceneHandler final : public EventCharacterCutSceneHandler {
public:
    static constexpr float kArrivalSpeed = 4;
    static constexpr float kReturnSpeed = 3;
    static constexpr float kWalkSeconds = 2.25f;
    static constexpr float kTurnBackSeconds = 0.15f;
    static constexpr float kBoatTurnSeconds = 0.25f;
    static constexpr float kReturnWaitSeconds = 2;
    static constexpr float kBoatSpawnerFocusSeconds = 1;

    // The handler's live event runs.
    bool IsAvailable() const override { return IsEventRunning(); }

    void SetCharacterActive(bool isActive) override;

    // The way the walking character faces: from where it is back towards where it was on the
    // previous update, level; none (keep the facing) when it did not move.
    static Engine::Vector3 WalkFacing(const Engine::Vector3& previous,
                                      const Engine::Vector3& current);

    template <class Self = PandaCharacterCutSceneHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            CharacterFields<Self>(),
            std::tuple{Field("_pathRoot", &Self::_pathRoot),
                       Field("_cutSceneRootStartPoint", &Self::_cutSceneRootStartPoint),
                       Field("_cutSceneRootEndPoint", &Self::_cutSceneRootEndPoint),
                       Field("_boat", &Self::_boat), Field("_cameraAngle", &Self::_cameraAngle),
                       Field("_boatSpawner", &Self::_boatSpawner)});
    }

protected:
    void OnEnable() override { Enable(true); }

    Engine::Routine CutSceneFlowRoutine() override;

private:
    void OnLevelRunning() override { EventCharacterCutSceneHandler::OnLevelRunning(true); }

    // The boat's carrier facing `direction`, upright.
    Engine::Quaternion BoatRotation(const Engine::Vector3& direction) const;

    Engine::Ref<Engine::SceneObject> _pathRoot;
    Engine::Ref<Engine::SceneObject> _cutSceneRootStartPoint;
    Engine::Ref<Engine::SceneObject> _cutSceneRootEndPoint;
    Engine::Ref<Engine::SceneObject> _boat;
    Engine::Ref<Engine::SceneObject> _boatSpawner;
    // What the camera followed before the scene.
    RememberedCameraTarget _originCameraTarget;
};

RUNTIME_TYPE_NAME(PandaCharacterCutSceneHandler, "Game.PandaCharacterCutSceneHandler")

// The conversions of PandaCharacterCutSceneHandler's fields compile once, in
// panda_character_cut_scene_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PandaCharacterCutSceneHandler);

}  // namespace Game
