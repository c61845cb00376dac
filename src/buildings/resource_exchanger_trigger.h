#pragma once

// Two characters of the island that offer a service once a story mission unlocks it:
// - ResourceExchangerTrigger: the sea creature that trades resources for the universal one. It
//   stays hidden until the exchange is available; the first time, a cut scene queued on the
//   island's action queue walks it in, has it speak, credits the start amount of the universal
//   resource (past the storage limit, once per player) and marks it opened in the save. Later
//   levels show it at once. Its zone opens its screen and button while the hero stands there.
//   A cut scene interrupted by switching the zone off gives the interface, the camera and the
//   zone back and completes its queued action, so the island never waits for it; the opened
//   flag stays unset, so the scene plays again later.
// - AfkRaiderTrigger: the idle-raid raider, hidden until its patrol is available, pointing
//   itself out with an arrow and a camera focus on every enable until its screen was seen.
// - CameraTarget: a point of the scene the game camera can look at from a distance and angle.

#include <functional>
#include <memory>
#include <tuple>

#include "buildings/settlement_control_button.h"
#include "buildings/world_button_zone.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "world/camera_target.h"

namespace Game {

class GameSaveData;
class GameSession;

class CameraTarget final : public Engine::Behaviour, public ICameraTarget {
public:
    void Set(float distance, Engine::Vector2 angle, Engine::Vector3 offset = {}) {
        _distance = distance;
        _angle = angle;
        _offset = offset;
    }

    float Distance() const override { return _distance; }

    Engine::Vector2 Angle() const override { return _angle; }

    Engine::Vector3 Position() const override;

    template <class Self = CameraTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_distance", &Self::_distance), Field("_angle", &Self::_angle),
                          Field("_offset", &Self::_offset)};
    }

private:
    float _distance = 10;
    Engine::Vector2 _angle;
    Engine::Vector3 _offset;
};

// The parts both characters show and hide: the body, the zone's collider and the navigation
// obstacle around it.
struct ServiceCharacterParts {
    Engine::Ref<Engine::SceneObject> anchor = {};
    Engine::Ref<Engine::SceneObject> viewBase = {};
    Engine::Ref<Engine::SphereCollider> collider = {};
    Engine::Ref<Engine::SceneObject> navMeshObstacle = {};
};

class ResourceExchangerTrigger final : public WorldButtonZone<ResourceExchangerButton> {
public:
    static constexpr const char* WaterWalk = "WaterWalk";
    static constexpr const char* Idle = "Idle";
    static constexpr float WalkSpeed = 1.2f;

    struct CutSceneParts {
        Engine::Ref<Engine::SceneObject> triggerRing = {};
        Engine::Ref<Engine::SceneObject> character = {};
        Engine::Ref<Engine::Animator> characterAnimator = {};
        Engine::Ref<Engine::SceneObject> startWalkPoint = {};
        Engine::Ref<Engine::SceneObject> endWalkPoint = {};
        Engine::Ref<CameraTarget> walkCameraTarget = {};
        Engine::Ref<CameraTarget> finalCameraTarget = {};
    };

    void SetParts(ServiceCharacterParts parts, CutSceneParts cutScene);

    bool IsAvailable() const;

    bool IsShown() const { return _isActive; }

    bool IsCutSceneRunning() const { return _cutSceneRoutine.IsRunning(); }

    // Plays the cut scene, then `callback` (also when the scene is cut short).
    void ShowCutScene(std::function<void()> callback);

    template <class Self = ResourceExchangerTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldButtonZone<ResourceExchangerButton>::Fields<Self>(),
                              std::tuple{Field("_viewBase", &Self::_viewBase),
                                         Field("_collider", &Self::_collider),
                                         Field("_navMeshObstacle", &Self::_navMeshObstacle),
                                         Field("_triggerRing", &Self::_triggerRing),
                                         Field("_character", &Self::_character),
                                         Field("_characterAnimator", &Self::_characterAnimator),
                                         Field("_startWalkPoint", &Self::_startWalkPoint),
                                         Field("_endWalkPoint", &Self::_endWalkPoint),
                                         Field("_walkCameraTarget", &Self::_walkCameraTarget),
                                         Field("_finalCameraTarget", &Self::_finalCameraTarget)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<ResourceExchangerButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The button's tap opens the exchanger's screen when it is not open.
    void OnButtonProcessed() override;

private:
    void OnRunning();
    void OnTutorialCompleted(const std::string& mission);
    void QueueCutScene();
    void SetExchangerIsActive(bool active);
    void SetZoneShown(bool shown);
    static void ShowInterface(bool shown);
    void RestoreCamera();
    void FinishCutScene();
    Engine::Routine CutScene();

    Engine::Ref<Engine::SceneObject> _viewBase;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _navMeshObstacle;
    Engine::Ref<Engine::SceneObject> _triggerRing;
    Engine::Ref<Engine::SceneObject> _character;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<Engine::SceneObject> _startWalkPoint;
    Engine::Ref<Engine::SceneObject> _endWalkPoint;
    Engine::Ref<CameraTarget> _walkCameraTarget;
    Engine::Ref<CameraTarget> _finalCameraTarget;

    ICameraTarget* _originCameraTarget = nullptr;
    bool _hasOriginCameraTarget = false;
    bool _isActive = false;
    bool _interfaceHidden = false;
    Engine::RoutineHandle _cutSceneRoutine;
    std::function<void()> _cutSceneCallback;
    std::weak_ptr<GameSaveData> _save;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _tutorialCompleted;
    Runtime::ScopedSubscription _running;
};

class AfkRaiderTrigger final : public WorldButtonZone<AfkRaidButton> {
public:
    void SetParts(ServiceCharacterParts parts, Engine::Ref<Engine::SceneObject> hintArrow);

    bool IsAvailable() const;

    bool IsShown() const { return _isActive; }

    template <class Self = AfkRaiderTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldButtonZone<AfkRaidButton>::Fields<Self>(),
                              std::tuple{Field("_viewBase", &Self::_viewBase),
                                         Field("_collider", &Self::_collider),
                                         Field("_navMeshObstacle", &Self::_navMeshObstacle),
                                         Field("_hintArrow", &Self::_hintArrow)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<AfkRaidButton> CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The floating button opens the raid screen again once it was closed.
    void OnButtonProcessed() override;

private:
    void TryShowHint();
    void SetRaiderIsActive(bool active);

    Engine::Ref<Engine::SceneObject> _viewBase;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _navMeshObstacle;
    Engine::Ref<Engine::SceneObject> _hintArrow;
    bool _isActive = false;
    std::weak_ptr<GameSaveData> _save;
    Runtime::ScopedSubscription _tutorialCompleted;
};

RUNTIME_TYPE_NAME(CameraTarget, "Game.CameraTarget");
RUNTIME_TYPE_NAME(ResourceExchangerTrigger, "Game.ResourceExchangerTrigger");
RUNTIME_TYPE_NAME(AfkRaiderTrigger, "Game.AfkRaiderTrigger");

// The conversions of these components' fields compile once, in resource_exchanger_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CameraTarget);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceExchangerTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AfkRaiderTrigger);

}  // namespace Game
