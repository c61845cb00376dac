/*
 * Pans the game camera in two stages: pointer events record what is wanted, and the per-frame
 * methods carry it out. A drag sets a target position and its release sets a glide velocity;
 * `Update` brakes the glide, and `LateUpdate` is the one place that moves the camera. Both stages
 * share the limits from `ComputeCamBoundaries`, which have to be computed again when the boundary,
 * the margin or the camera's view changes. Ground positions and velocities are kept as 2D vectors
 * whose y is the world's z.
 */
#include "cosmetics/home/interior_drag_camera.h"

#include <cmath>
#include <limits>

#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

Engine::Vector3 Pixel(const Engine::Vector2& position) {
    return {position.x, position.y, 0};
}

// Drops the height: world (3, 20, 7) becomes (3, 7), so y stands for z wherever the result is
// used.
Engine::Vector2 Ground(const Engine::Vector3& point) {
    return {point.x, point.z};
}

}  // namespace

// Turns the offset into screen pixels: an offset of 50 under a parent 1000 high, on a screen 2000
// high, lifts by 100 pixels. This happens on enabling alone, so a later change of layout or screen
// size counts from the next enabling.
void TouchZone::OnEnable() {
    // An unlaid parent (height 0) lifts nothing rather than dividing by zero.
    const auto* parent = Transform().Parent();
    const auto rect =
        parent ? parent->SceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const float height = rect ? rect->Rect().height : 0;
    _screenDragOffset = height > 0
                            ? Engine::Vector2{0, _dragOffset / height
                                                     * static_cast<float>(Engine::Screen::Height())}
                            : Engine::Vector2{};
}

Engine::Vector3 TouchZone::Lifted(const Engine::Vector2& position) const {
    return Pixel(position + _screenDragOffset);
}

void TouchZone::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    PointerDown.Raise(Pixel(eventData.position));
}

void TouchZone::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    _grag = true;
    // Kept lifted because `OnDrag` sends it beside a lifted current position; mixing raw and
    // lifted points would add the offset to the movement.
    _beginDragPosition = Lifted(eventData.position);
    BeginDrag.Raise(Pixel(eventData.position));
}

void TouchZone::OnDrag(const Engine::UI::PointerEventData& eventData) {
    Drag.Raise(_beginDragPosition, Lifted(eventData.position), Engine::Vector3::Zero());
}

void TouchZone::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    EndDrag.Raise(Lifted(eventData.position));
}

// A click is raised just when no drag began since the last release, and before `PointerUp`. The
// flag is cleared here and not in `OnEndDrag`, so the release that ends a drag is not taken for a
// click.
void TouchZone::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (!_grag) {
        PointerClick.Raise(Pixel(eventData.position));
    }
    _grag = false;
    PointerUp.Raise();
}

// The curve weighs the brake by how far the glide has slowed: full strength at top speed, 0.9 at
// 30 percent of it, and 0.01 near standstill, which gives a soft end.
InteriorDragCamera::InteriorDragCamera()
    : _autoScrollDampCurve({{0, 1, 0, 0}, {0.7f, 0.9f, -0.5f, -0.5f}, {1, 0.01f, -0.85f, -0.85f}}) {
}

// Looked up on each call and not owned, so callers must check for null and should not keep the
// pointer.
Engine::Camera* InteriorDragCamera::Camera() const {
    const Engine::Ref<GameplayCamera>& game = GameplayCamera::Instance();
    return game && game->Camera() ? game->Camera().Get() : nullptr;
}

Engine::Transform* InteriorDragCamera::CameraTransform() const {
    const Engine::Ref<GameplayCamera>& game = GameplayCamera::Instance();
    return game ? &game->Transform() : nullptr;
}

Engine::Vector2 InteriorDragCamera::CamOverdragMargin2d() const {
    return _is2dOverdragMarginEnabled ? _camOverdragMargin2d
                                      : Engine::Vector2{_camOverdragMargin, _camOverdragMargin};
}

// The single margin takes x, so with the per-axis margin switched off, setting (3, 8) reads back
// as (3, 3).
void InteriorDragCamera::SetCamOverdragMargin2d(const Engine::Vector2& margin) {
    _camOverdragMargin2d = margin;
    _camOverdragMargin = margin.x;
}

std::optional<Engine::RaycastHit> InteriorDragCamera::RaycastSurface(const Engine::Ray& ray) const {
    return Engine::Physics::Raycast(ray.origin, ray.direction, Engine::Mathf::Infinity,
                                    Engine::Layers::GetMask({"Default"}));
}

Engine::Vector3 InteriorDragCamera::GetIntersectionPoint(const Engine::Ray& ray) const {
    const Engine::Camera* camera = Camera();
    const bool orthographic = camera != nullptr && camera->Orthographic();
    // An orthographic hit counts at any distance. Other hits beyond the limit are dropped, since
    // rays close to the horizon meet the plane so far off that a small finger movement would throw
    // the view.
    if (const std::optional<float> t = _refPlane.Raycast(ray);
        t && (orthographic || *t <= _maxHorizonFallbackDistance)) {
        return ray.GetPoint(*t);
    }
    Engine::Vector2 heading = Ground(ray.direction);
    const float length = heading.Magnitude();
    // A vertical ray has no horizontal heading; zero then gives the point at height 0 straight
    // below or above the origin instead of dividing by zero.
    heading = length > 1e-5f ? heading / length : Engine::Vector2{};
    return {ray.origin.x + heading.x * _maxHorizonFallbackDistance, 0,
            ray.origin.z + heading.y * _maxHorizonFallbackDistance};
}

// Without a camera each pixel gives the same zero point, so differences between two pixels come
// out as no movement.
Engine::Vector3 InteriorDragCamera::GroundUnder(const Engine::Vector3& pixel) const {
    const Engine::Camera* camera = Camera();
    return camera ? GetIntersectionPoint(camera->ScreenPointToRay(pixel)) : Engine::Vector3{};
}

// Shrinks the ground boundary by how far the view reaches to each side of the point below the
// camera. A view reaching 10 units each way in a boundary from -50 to 50 lets the camera move from
// -40 to 40. Without a game camera the earlier limits stand.
void InteriorDragCamera::ComputeCamBoundaries() {
    // Here the boundary already means camera positions, so neither the view nor the margin changes
    // it.
    if (_useUntransformedCamBoundary) {
        _camPosMin = _boundaryMin;
        _camPosMax = _boundaryMax;
        return;
    }
    const Engine::Transform* view = CameraTransform();
    const Engine::Camera* camera = Camera();
    if (view == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector2 below =
        Ground(GetIntersectionPoint({view->Position(), -_refPlane.normal}));
    const float width = static_cast<float>(camera->PixelWidth());
    const float height = static_cast<float>(camera->PixelHeight());
    const Engine::Vector3 edges[] = {
        {width, height / 2, 0}, {0, height / 2, 0}, {width / 2, height, 0}, {width / 2, 0, 0}};
    Engine::Vector2 low{std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::infinity()};
    Engine::Vector2 high = -low;
    for (const Engine::Vector3& edge : edges) {
        const Engine::Vector2 point = Ground(GroundUnder(edge));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    _camPosMin = _boundaryMin + (below - low);
    _camPosMax = _boundaryMax + (below - high);
    // A boundary narrower than the view still lets the view be nudged by the margin.
    const Engine::Vector2 margin = CamOverdragMargin2d();
    // A boundary from -5 to 5 with a reach of 10 gives the crossed limits 5 and -5. With a margin
    // of 5 they become -5 and 5 around the middle 0. The two edge bands of `LateUpdate` then meet
    // in the middle, so a released view settles there.
    if (_camPosMax.x - _camPosMin.x < 2 * margin.x) {
        const float middle = (_camPosMin.x + _camPosMax.x) / 2;
        _camPosMin.x = middle - margin.x;
        _camPosMax.x = middle + margin.x;
    }
    if (_camPosMax.y - _camPosMin.y < 2 * margin.y) {
        const float middle = (_camPosMin.y + _camPosMax.y) / 2;
        _camPosMin.y = middle - margin.y;
        _camPosMax.y = middle + margin.y;
    }
}

// The limits' y bounds z; the height passes through unchanged.
Engine::Vector3 InteriorDragCamera::Clamp(Engine::Vector3 position) const {
    position.x = Engine::Mathf::Clamp(position.x, _camPosMin.x, _camPosMax.x);
    position.z = Engine::Mathf::Clamp(position.z, _camPosMin.y, _camPosMax.y);
    return position;
}

void InteriorDragCamera::OnEnable() {
    if (_touchZone) {
        _pointerDown = _touchZone->PointerDown.Subscribe(this, &InteriorDragCamera::OnPointerDown);
        _pointerUp = _touchZone->PointerUp.Subscribe(this, &InteriorDragCamera::OnPointerUp);
        _beginDrag = _touchZone->BeginDrag.Subscribe(this, &InteriorDragCamera::OnBeginDrag);
        _drag = _touchZone->Drag.Subscribe(this, &InteriorDragCamera::OnDrag);
        _endDrag = _touchZone->EndDrag.Subscribe(this, &InteriorDragCamera::OnEndDrag);
    }
    if (const Engine::Transform* view = CameraTransform()) {
        // Without this the first frame would measure its speed from a stale position.
        _posLastFrame = view->Position();
    }
    ComputeCamBoundaries();
    // The second pass picks up changes made to the camera or the boundary during the frame of
    // enabling.
    StartRoutine(ComputeAgainNextFrame());
}

Engine::Routine InteriorDragCamera::ComputeAgainNextFrame() {
    co_yield nullptr;
    ComputeCamBoundaries();
}

void InteriorDragCamera::OnDisable() {
    _pointerDown.Reset();
    _pointerUp.Reset();
    _beginDrag.Reset();
    _drag.Reset();
    _endDrag.Reset();
    // With the subscriptions gone no end of drag can arrive, so the flags are cleared here;
    // otherwise `LateUpdate` would go on pulling towards an old target after the next enabling.
    _isDragging = false;
    _isDraggingSceneObject = false;
}

// A touch stops a running glide at once, even if no drag follows.
void InteriorDragCamera::OnPointerDown(Engine::Vector3) {
    _cameraScrollVelocity = {};
}

void InteriorDragCamera::OnPointerUp() {
    _isDraggingSceneObject = false;
}

void InteriorDragCamera::OnBeginDrag(Engine::Vector3) {
    const Engine::Transform* view = CameraTransform();
    if (_isDraggingSceneObject || view == nullptr) {
        return;
    }
    _cameraScrollVelocity = {};
    _dragStartCamPos = view->Position();
    _isDragging = true;
    // The target starts at the camera itself, so a frame that comes before the first `OnDrag` does
    // not pull the view to the last gesture's target.
    _targetPositionClamped = view->Position();
}

void InteriorDragCamera::OnDrag(Engine::Vector3 start, Engine::Vector3 current,
                                Engine::Vector3 correction) {
    // A piece can be claimed after the view's drag began. The view then stops following, and stays
    // so until a new drag begins.
    if (_isDraggingSceneObject) {
        _isDragging = false;
        return;
    }
    // Both pixels are projected through the camera as it stands now, so its own movement since the
    // start cancels out. If the finger's ground point went from x 2 to x 5, a camera that started
    // at x 10 is sent to x 7.
    const Engine::Vector3 moved = GroundUnder(current + correction) - GroundUnder(start);
    _targetPositionClamped = Clamp(_dragStartCamPos - moved);
}

void InteriorDragCamera::OnEndDrag(Engine::Vector3) {
    if (!_isDraggingSceneObject) {
        // The glide starts at half the measured speed, negated because `LateUpdate` subtracts it:
        // a camera moving at 20 units per second gets -10 and glides on at 10.
        _cameraScrollVelocity = Ground(_camVelocity) * -0.5f;
        _timeRealDragStop = static_cast<float>(Engine::Time::UnscaledTime());
    }
    _isDragging = false;
}

// Takes a little speed off the glide each frame. With the default values, a glide at 60 units per
// second, 0.25 s after release, has a ramp of 0.5; a frame of 0.02 s takes off 300 * 0.5 * 0.02 =
// 3 and leaves 57.
void InteriorDragCamera::Update() {
    const float speed = _cameraScrollVelocity.Magnitude();
    if (speed == 0) {
        return;
    }
    const Engine::Vector2 heading =
        speed > 1e-5f ? _cameraScrollVelocity / speed : Engine::Vector2{};
    // The brake grows from nothing to full strength; a multiplier of 2 spreads this over half a
    // second.
    const float ramp = Engine::Mathf::Clamp01(
        (static_cast<float>(Engine::Time::UnscaledTime()) - _timeRealDragStop)
        * _dampFactorTimeMultiplier);
    // A maximum of 0 or less reads the curve at its start rather than dividing by it.
    const float along =
        _autoScrollVelocityMax > 0 ? Engine::Mathf::Clamp01(1 - speed / _autoScrollVelocityMax) : 0;
    const float factor =
        _autoScrollDampCurve.Keys().empty() ? 1 : _autoScrollDampCurve.Evaluate(along);
    const Engine::Vector2 brake =
        heading * (_autoScrollDamp * ramp * Engine::Time::UnscaledDeltaTime() * factor);
    // Subtracting a brake larger than the speed would send the view backwards, so the glide ends
    // here.
    if (brake.Magnitude() >= speed) {
        _cameraScrollVelocity = {};
    } else {
        _cameraScrollVelocity = _cameraScrollVelocity - brake;
    }
}

// The order matters: follow the drag, add the glide, spring back, clamp, and measure the speed
// last, from where the camera really ended up.
void InteriorDragCamera::LateUpdate() {
    Engine::Transform* view = CameraTransform();
    if (view == nullptr) {
        return;
    }
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (_isDragging) {
        const Engine::Vector3 at = view->Position();
        // Smoothing covers a share of the remaining way: a factor of 15 and a frame of 0.02 s give
        // 30 percent. Capping the share at 1 keeps a long frame from overshooting the target.
        view->SetPosition(
            _isSmoothingEnabled
                ? at + (_targetPositionClamped - at) * Engine::Mathf::Clamp01(dt * _camFollowFactor)
                : _targetPositionClamped);
    }
    Engine::Vector3 p = view->Position();
    p.x -= _cameraScrollVelocity.x * dt;
    p.z -= _cameraScrollVelocity.y * dt;
    // While a drag lasts, the finger may hold the view inside the edge band; the spring works
    // after release. With limits of -40 and 40 and a margin of 5, a view at 38 gets a spring of
    // -3, and at factor 10 a frame of 0.02 s moves it to 37.4.
    if (!_isDragging) {
        const Engine::Vector2 margin = CamOverdragMargin2d();
        Engine::Vector2 spring;
        if (p.x < _camPosMin.x + margin.x) {
            spring.x = _camPosMin.x + margin.x - p.x;
        } else if (p.x > _camPosMax.x - margin.x) {
            spring.x = _camPosMax.x - margin.x - p.x;
        }
        if (p.z < _camPosMin.y + margin.y) {
            spring.y = _camPosMin.y + margin.y - p.z;
        } else if (p.z > _camPosMax.y - margin.y) {
            spring.y = _camPosMax.y - margin.y - p.z;
        }
        // Entering a band ends the glide on that axis alone, so the view can still slide along the
        // edge.
        if (spring.x != 0) {
            _cameraScrollVelocity.x = 0;
        }
        if (spring.y != 0) {
            _cameraScrollVelocity.y = 0;
        }
        p.x += spring.x * dt * _dragBackSpringFactor;
        p.z += spring.y * dt * _dragBackSpringFactor;
    }
    view->SetPosition(Clamp(p));
    // A frame without time measures no speed rather than an infinite one.
    if (dt > 0) {
        // Measured after clamping, so a drag that pushes against a limit shows no speed there and
        // its release starts no glide on that axis.
        _camVelocity = (view->Position() - _posLastFrame) / dt;
    }
    _posLastFrame = view->Position();
}

RUNTIME_RECORD_CONVERSIONS(TouchZone)
ENGINE_COMPONENT_TYPE(TouchZone)
RUNTIME_RECORD_CONVERSIONS(InteriorDragCamera)
ENGINE_COMPONENT_TYPE(InteriorDragCamera)

}  // namespace Game
