/*
 * Drives the edge arrows each frame and the pulse of a single arrow. LateUpdate walks the shared
 * target list, grows the pool of markers to match it, and hands each pair to UpdateMarker, which
 * hides the marker or turns and places it. Activity is the state that links the two types:
 * switching a marker on or off starts or kills its pulse, and whether it was on before decides
 * between jumping and gliding. Listeners hear of the frame once all markers are settled.
 */
#include "hud/island/markers_screen.h"

#include <algorithm>
#include <cmath>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// A direction this short or shorter counts as none.
constexpr float kZeroDirection = 1e-5f;
constexpr float kPulseScale = 1.1f;

}  // namespace

// Clears any tween left under this marker's id and returns to rest scale, so a marker shown again
// starts its pulse from the beginning rather than from a half-grown size.
void Marker::OnEnable() {
    const Engine::TweenId id(this);
    Engine::Tweens::Kill(id);
    Transform().SetLocalScale(Engine::Vector3::One());
    Engine::Tween grow =
        Engine::TransformTweens::Scale(Transform(), kPulseScale, _tweenAnimationInfo.Duration());
    _tweenAnimationInfo.Setup(grow, id);
    // Yoyo plays the wait backwards too. With a 0.5 s wait and 0.5 s growth the peaks fall at 1 s
    // and 3 s, with 1 s of rest between them.
    Engine::Tweens::Sequence()
        .AppendInterval(_delayBetweenScale)
        .Append(grow)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetId(id);
}

// The sequence loops forever, so it has to be killed when the marker is hidden.
void Marker::OnDisable() {
    Engine::Tweens::Kill(Engine::TweenId(this));
}

Runtime::Event<const MarkersScreen&>& MarkersScreen::MarkersUpdated() {
    // One event serves every instance of the screen, which is why the screen is passed as the
    // argument.
    static Runtime::Event<const MarkersScreen&> event;
    return event;
}

void MarkersScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    // Returning before the targets are stored leaves _targets null, so LateUpdate does nothing
    // while the screen closes.
    if (input.id == nullptr) {
        Close();
        return;
    }
    _player = input.player;
    _camera = input.camera;
    _targets = input.targets;
    if (_markerTemplate) {
        _markerTemplate->SceneObject()->SetActive(false);
    }
}

void MarkersScreen::LateUpdate() {
    if (!_targets || !_markerTemplate || !_canvasRect) {
        return;
    }
    const std::size_t count = _targets->size();
    for (std::size_t index = 0; index < count; ++index) {
        // Markers are never removed and the index rises by one, so at most one is lacking here.
        // With 3 markers and 5 targets, indexes 3 and 4 each add one.
        if (index == _markers.size()) {
            const Engine::Ref<Marker> marker =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*_markerTemplate,
                                                                       &_canvasRect->Transform());
            // Starting inactive makes UpdateMarker treat the new marker as just appearing, so it
            // jumps to its place.
            marker->SceneObject()->SetActive(false);
            _markers.push_back(marker);
        }
        const Engine::Ref<Engine::SceneObject>& target = (*_targets)[index];
        UpdateMarker(*_markers[index], target ? target.Get() : nullptr);
    }
    for (std::size_t index = count; index < _markers.size(); ++index) {
        _markers[index]->SceneObject()->SetActive(false);
    }
    MarkersUpdated().Raise(*this);
}

void MarkersScreen::UpdateMarker(Marker& marker, const Engine::SceneObject* target) const {
    // A target destroyed since it was marked shows nothing.
    if (target == nullptr || !_camera || !_player) {
        marker.SceneObject()->SetActive(false);
        return;
    }
    const Engine::Vector3 world = target->Transform().Position();
    Engine::Vector3 viewport = _camera->WorldToViewportPoint(world);
    const bool behind = viewport.z < 0;
    // Projection mirrors a point behind the camera on both axes; x = 0.3 is turned back to 0.7
    // before the edge test.
    if (behind) {
        viewport.x = 1 - viewport.x;
        viewport.y = 1 - viewport.y;
    }
    const bool onScreen = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    // A point the camera cannot place (in its own plane) has no edge to point at either.
    if (onScreen || !std::isfinite(viewport.x) || !std::isfinite(viewport.y)) {
        marker.SceneObject()->SetActive(false);
        return;
    }
    // Must be read before the activation below, or every marker would seem to have been shown
    // already and would glide in from a stale position.
    const bool wasActive = marker.SceneObject()->ActiveSelf();
    marker.SceneObject()->SetActive(true);

    Engine::Vector3 direction = _camera->WorldToScreenPoint(world)
                                - _camera->WorldToScreenPoint(_player->Transform().Position());
    const float length = direction.Magnitude();
    // Guards the division when target and hero project to the same point.
    direction = length > kZeroDirection ? direction * (1 / length) : Engine::Vector3::Zero();
    if (behind) {
        direction = direction * -1;
    }
    if (const auto& rotate = marker.RotatePart()) {
        // A zero direction keeps the arrow's last turn.
        if (direction.SqrMagnitude() > 0) {
            rotate->Transform().SetRotation(
                Engine::Quaternion::FromToRotation(Engine::Vector3::Up(), direction));
            Engine::Vector3 angles = rotate->Transform().LocalEulerAngles();
            angles.y = 0;
            rotate->Transform().SetLocalEulerAngles(angles);
        }
    }
    const Engine::Rect canvas = _canvasRect->Rect();
    // The two limits may be configured in either order; std::clamp needs low not above high. With
    // 0.05 and 0.95 on a canvas 1000 wide, viewport x = 1.4 gives 950.
    const float low = std::min(_rect.x, _rect.y);
    const float high = std::max(_rect.x, _rect.y);
    const Engine::Vector2 goal(std::clamp(viewport.x, low, high) * canvas.width,
                               std::clamp(viewport.y, low, high) * canvas.height);
    if (const auto& rect = marker.RectTransform()) {
        // The step is bounded by speed times frame time: at speed 1000 a 0.1 s frame moves at most
        // 100 units, stopping at the goal.
        rect->SetAnchoredPosition(
            wasActive ? Engine::Vector2::MoveTowards(rect->AnchoredPosition(), goal,
                                                     _markerSpeed * Engine::Time::DeltaTime())
                      : goal);
    }
}

RUNTIME_RECORD_CONVERSIONS(Marker)
ENGINE_COMPONENT_TYPE(Marker)
RUNTIME_RECORD_CONVERSIONS(MarkersScreen)
ENGINE_COMPONENT_TYPE(MarkersScreen)

}  // namespace Game
