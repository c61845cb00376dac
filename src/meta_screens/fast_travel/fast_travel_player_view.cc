/*
 * Works out where the hero is on the map from sightings, and runs the marker that shows the spot.
 * MapBearing flattens a world direction onto the map's plane, and CrossBearings treats such
 * directions as lines and averages their crossings; neither keeps state. The view's methods share
 * one canvas group: Init collapses it before AnimateIn brings it in, and hiding, disabling and
 * destroying all end its tweens first.
 */
#include "meta_screens/fast_travel/fast_travel_player_view.h"

#include <algorithm>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kShowSeconds = 0.2f;

}  // namespace

Engine::Vector3 MapBearing(const Engine::Vector3& tracker, const Engine::Vector3& hero) {
    const Engine::Vector3 direction = hero - tracker;
    const float length = direction.Magnitude();
    // The negated test also catches a NaN length, and it guards the divisions below.
    if (!(length > 1e-5f)) {
        return Engine::Vector3::Zero();
    }
    // The length includes height, so an offset of (3, 12, 4) has length 13 and gives (3/13, 4/13,
    // 0).
    return {direction.x / length, direction.z / length, 0};
}

Engine::Vector3 CrossBearings(std::span<const Engine::Vector3> points,
                              std::span<const Engine::Vector3> bearings) {
    const size_t count = std::min(points.size(), bearings.size());
    Engine::Vector3 sum = Engine::Vector3::Zero();
    int crossings = 0;
    for (size_t i = 0; i + 1 < count; ++i) {
        const Engine::Vector3 c = Engine::Vector3::Cross(bearings[i], bearings[i + 1]);
        // For unit bearings this is the squared sine of their angle, so the limit drops pairs
        // within about 0.6 degrees of parallel.
        const float c2 = c.SqrMagnitude();
        // Also false for a NaN, which a hostile layout could bring.
        if (!(c2 >= 1e-4f)) {
            continue;
        }
        // Distance along line i to the crossing: from (0, 0) along (0.8, 0.6) and (10, 0) towards
        // (4, 3), t is 5 and the crossing (4, 3).
        const float t = Engine::Vector3::Dot(
                            Engine::Vector3::Cross(points[i + 1] - points[i], bearings[i + 1]), c)
                        / c2;
        const Engine::Vector3 crossing = points[i] + bearings[i] * t;
        if (!(crossing.SqrMagnitude() >= 1e-10f)) {
            continue;
        }
        sum = sum + crossing;
        ++crossings;
    }
    return crossings == 0 ? Engine::Vector3::Zero() : sum / static_cast<float>(crossings);
}

void FastTravelPlayerView::Init() {
    StopTweens();
    if (!_playerViewRoot) {
        return;
    }
    _playerViewRoot->Transform().SetLocalScale({0, 0, 0});
    AnimateIn();
}

void FastTravelPlayerView::AnimateIn() {
    SceneObject()->SetActive(true);
    if (_playerViewRoot) {
        // Unscaled time lets the marker appear even while game time is stopped.
        UIAnimationExtensions::ShowCanvasGroup(*_playerViewRoot, 0, kShowSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
}

void FastTravelPlayerView::Hide() {
    StopTweens();
    SceneObject()->SetActive(false);
}

bool FastTravelPlayerView::IsShown() const {
    return SceneObject()->ActiveInHierarchy();
}

void FastTravelPlayerView::StopTweens() {
    Engine::Tweens::Kill(this);
    if (_playerViewRoot) {
        Engine::Tweens::Kill(_playerViewRoot.Get());
        Engine::Tweens::Kill(&_playerViewRoot->Transform());
    }
}

void FastTravelPlayerView::OnDisable() {
    StopTweens();
}

void FastTravelPlayerView::OnDestroy() {
    StopTweens();
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FastTravelPlayerView)
ENGINE_COMPONENT_TYPE(FastTravelPlayerView)

}  // namespace Game
