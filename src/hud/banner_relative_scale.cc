/*
 * Multiplies or divides an element's own scale by that of the surrounding banner area. Start puts
 * off the area lookup by one frame, and `_ready` keeps LateUpdate idle until then. Both end in
 * TryScale, which writes only when the area's scale has moved.
 */
#include "hud/banner_relative_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hud/banner_layout_helpers.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The engine's float equality: relative to the larger magnitude, with a floor of a few steps.
bool Approximately(float a, float b) {
    // The floor keeps the tolerance above zero, so 0 and 0 still pass the strict `<` below.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

// `then` is taken by value so that the suspended coroutine owns it.
Engine::Routine AfterFirstFrame(std::function<void()> then) {
    co_yield nullptr;
    then();
}

}  // namespace

void BannerRelativeScale::Start() {
    StartRoutine(AfterFirstFrame([this] {
        if (!_bannerArea) {
            _bannerArea = SceneObject()->GetComponentInParent<BannerScalableArea>();
        }
        _ready = true;
        TryScale();
    }));
}

void BannerRelativeScale::LateUpdate() {
    if (_ready) {
        TryScale();
    }
}

void BannerRelativeScale::TryScale() {
    if (!_bannerArea || !_bannerArea->IsActive()) {
        return;
    }
    const float scale = _bannerArea->Transform().LocalScale().x;
    if (Approximately(scale, _currentRelativeScale)) {
        return;
    }
    // -1 means nothing was applied yet, so the own scale is read before the first write. Later
    // results start from it and do not compound: own scale 2 and area scale 0.9 give 1.8, or about
    // 2.22 inverted.
    if (_currentRelativeScale < 0) {
        _originalScale = Transform().LocalScale().x;
    }
    _currentRelativeScale = scale;
    // A collapsed area leaves an inverting element as it was rather than infinitely large.
    const float relative = _shouldInvert ? (scale != 0 ? _originalScale / scale : _originalScale)
                                         : _originalScale * scale;
    Transform().SetLocalScale(Engine::Vector3{1, 1, 1} * relative);
}

RUNTIME_RECORD_CONVERSIONS(BannerRelativeScale)

}  // namespace Game
