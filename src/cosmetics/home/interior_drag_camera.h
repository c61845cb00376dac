#pragma once

// The home editor's view: `TouchZone` turns the screen's pointer callbacks into plain gestures in
// screen pixels, and `InteriorDragCamera` pans the game camera over the ground plane with them:
// the ground under the finger stays under the finger, a fast release glides on and brakes, and a
// view pushed into its edge band springs back. The camera's height never changes. A gesture that
// the editor's hand claims for a piece (`OnDragSceneObject`) leaves the view still.

#include <optional>
#include <tuple>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/ray.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Game {

class TouchZone final : public Engine::Behaviour,
                        public Engine::UI::IBeginDragHandler,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler,
                        public Engine::UI::IDragHandler,
                        public Engine::UI::IEndDragHandler {
public:
    // Raw pointer positions, except where said.
    Runtime::Event<Engine::Vector3> BeginDrag;
    Runtime::Event<Engine::Vector3> PointerDown;
    Runtime::Event<> PointerUp;
    // Where the drag began and where it is now, both lifted by the drag offset, and a correction.
    Runtime::Event<Engine::Vector3, Engine::Vector3, Engine::Vector3> Drag;
    // Lifted by the drag offset.
    Runtime::Event<Engine::Vector3> EndDrag;
    // A press and release without a drag between them.
    Runtime::Event<Engine::Vector3> PointerClick;

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    template <class Self = TouchZone>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_dragOffset", &Self::_dragOffset)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Vector3 Lifted(const Engine::Vector2& position) const;

    // Upwards, in units of the parent rectangle's height.
    float _dragOffset = 0;
    Engine::Vector2 _screenDragOffset;
    Engine::Vector3 _beginDragPosition;
    bool _grag = false;
};

class InteriorDragCamera final : public Engine::Behaviour {
public:
    InteriorDragCamera();

    // The game camera's engine camera and the transform that moves; none without a game camera.
    Engine::Camera* Camera() const;
    Engine::Transform* CameraTransform() const;

    const Engine::Plane& RefPlane() const { return _refPlane; }

    bool IsDragging() const { return _isDragging; }

    bool IsSmoothingEnabled() const { return _isSmoothingEnabled; }

    void SetSmoothingEnabled(bool enabled) { _isSmoothingEnabled = enabled; }

    const Engine::Vector2& CamPosMin() const { return _camPosMin; }

    const Engine::Vector2& CamPosMax() const { return _camPosMax; }

    // The edge band per axis.
    Engine::Vector2 CamOverdragMargin2d() const;
    void SetCamOverdragMargin2d(const Engine::Vector2& margin);

    // The nearest guide surface (layer "Default") along the ray, however far.
    [[nodiscard]] std::optional<Engine::RaycastHit> RaycastSurface(const Engine::Ray& ray) const;

    // Where the ray meets the ground plane; a ray that misses it, or meets it farther than the
    // horizon distance, gives the point that distance away horizontally, at height 0.
    [[nodiscard]] Engine::Vector3 GetIntersectionPoint(const Engine::Ray& ray) const;

    // The current gesture moves a piece, not the view (until the pointer is released).
    void OnDragSceneObject() { _isDraggingSceneObject = true; }

    // Computes the camera's limits from what it sees of the ground and the boundary.
    void ComputeCamBoundaries();

    // Scene configuration and tests.
    void SetParts(Engine::Ref<TouchZone> touchZone) { _touchZone = std::move(touchZone); }

    void SetBoundary(const Engine::Vector2& min, const Engine::Vector2& max) {
        _boundaryMin = min;
        _boundaryMax = max;
    }

    template <class Self = InteriorDragCamera>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_touchZone", &Self::_touchZone),
            Field("_camOverdragMargin", &Self::_camOverdragMargin),
            Field("_boundaryMin", &Self::_boundaryMin),
            Field("_boundaryMax", &Self::_boundaryMax),
            Field("_camFollowFactor", &Self::_camFollowFactor),
            Field("_autoScrollDamp", &Self::_autoScrollDamp),
            Field("_autoScrollDampCurve", &Self::_autoScrollDampCurve),
            Field("_dragBackSpringFactor", &Self::_dragBackSpringFactor),
            Field("_autoScrollVelocityMax", &Self::_autoScrollVelocityMax),
            Field("_dampFactorTimeMultiplier", &Self::_dampFactorTimeMultiplier),
            Field("_is2dOverdragMarginEnabled", &Self::_is2dOverdragMarginEnabled),
            Field("_camOverdragMargin2d", &Self::_camOverdragMargin2d),
            Field("_useUntransformedCamBoundary", &Self::_useUntransformedCamBoundary),
            Field("_maxHorizonFallbackDistance", &Self::_maxHorizonFallbackDistance)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnPointerDown(Engine::Vector3 position);
    void OnPointerUp();
    void OnBeginDrag(Engine::Vector3 position);
    void OnDrag(Engine::Vector3 start, Engine::Vector3 current, Engine::Vector3 correction);
    void OnEndDrag(Engine::Vector3 position);
    Engine::Vector3 GroundUnder(const Engine::Vector3& pixel) const;
    Engine::Vector3 Clamp(Engine::Vector3 position) const;
    Engine::Routine ComputeAgainNextFrame();

    Engine::Ref<TouchZone> _touchZone;
    float _camOverdragMargin = 5;
    Engine::Vector2 _boundaryMin{-1000, -1000};
    Engine::Vector2 _boundaryMax{1000, 1000};
    float _camFollowFactor = 15;
    float _autoScrollDamp = 300;
    Engine::AnimationCurve _autoScrollDampCurve;
    float _dragBackSpringFactor = 10;
    float _autoScrollVelocityMax = 60;
    float _dampFactorTimeMultiplier = 2;
    bool _is2dOverdragMarginEnabled = false;
    Engine::Vector2 _camOverdragMargin2d{5, 5};
    Engine::Vector3 _dragStartCamPos;
    // The camera moves by minus this, in world units per second.
    Engine::Vector2 _cameraScrollVelocity;
    Engine::Vector3 _camVelocity;
    Engine::Vector3 _posLastFrame;
    // Unscaled seconds since start-up when the last drag ended: a paused game still glides.
    float _timeRealDragStop = 0;
    bool _isDragging = false;
    bool _isDraggingSceneObject = false;
    Engine::Plane _refPlane;
    Engine::Vector3 _targetPositionClamped;
    bool _isSmoothingEnabled = true;
    Engine::Vector2 _camPosMin;
    Engine::Vector2 _camPosMax;
    bool _useUntransformedCamBoundary = false;
    float _maxHorizonFallbackDistance = 10000;
    Runtime::ScopedSubscription _pointerDown;
    Runtime::ScopedSubscription _pointerUp;
    Runtime::ScopedSubscription _beginDrag;
    Runtime::ScopedSubscription _drag;
    Runtime::ScopedSubscription _endDrag;
};

RUNTIME_TYPE_NAME(TouchZone, "Game.TouchZone");
RUNTIME_TYPE_NAME(InteriorDragCamera, "Game.InteriorDragCamera");

// The conversions of these components' fields compile once, in interior_drag_camera.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TouchZone);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TouchZone);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InteriorDragCamera);
ENGINE_COMPONENT_TYPE_ELSEWHERE(InteriorDragCamera);

}  // namespace Game
