/*
 * Turns the rays and pulses the glow spots once per frame. OnEnable decides whether the spots
 * pulse and places the rays among their siblings; Update then advances the turn and the current
 * pulse, drawing a new target and length when one ends. New bounds or hidden spots therefore
 * change whether it pulses at the next enabling, while a new rotation speed counts from the next
 * frame.
 */
#include "hud/effects/shining_rays_controller.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kShortestPulseSeconds = 0.1f;
constexpr float kLongestPulseSeconds = 0.3f;

bool SpotShows(const Engine::Ref<Engine::UI::Image>& spot) {
    return spot && spot->SceneObject()->ActiveSelf();
}

}  // namespace

void ShiningRaysController::OnEnable() {
    // A bound of exactly 1 switches the pulse off, and so does having no active spot.
    _pulsing = _spotMinScale != 1 && _spotMaxScale != 1
               && (SpotShows(_backgroundSpot) || SpotShows(_foregroundSpot));
    if (_pulsing) {
        BeginPulse();
    }
    if (_raysImage) {
        if (_raysOnTop) {
            _raysImage->Transform().SetAsLastSibling();
        } else {
            _raysImage->Transform().SetAsFirstSibling();
        }
    }
}

void ShiningRaysController::BeginPulse() {
    // Starting from the scale the background spot has now joins one pulse to the next without a
    // jump.
    _pulseFrom = _backgroundSpot ? _backgroundSpot->Transform().LocalScale().x : 1;
    _pulseTo = DrawBetween(_spotMinScale, _spotMaxScale);
    _pulseSeconds = DrawBetween(kShortestPulseSeconds, kLongestPulseSeconds);
    _pulseElapsed = 0;
}

// Uniform in [low, high]; bounds the wrong way round or not numbers give `low`.
float ShiningRaysController::DrawBetween(float low, float high) {
    // Negated so that NaN, which fails every comparison, returns here too; the distribution below
    // needs ordered bounds.
    if (!(low < high)) {
        return low;
    }
    return std::uniform_real_distribution<float>(low, high)(_random);
}

void ShiningRaysController::SetSpotsScale(float scale) {
    for (const auto* spot : {&_backgroundSpot, &_foregroundSpot}) {
        if (*spot) {
            (*spot)->Transform().SetLocalScale({scale, scale, scale});
        }
    }
}

void ShiningRaysController::Update() {
    const float step = Engine::Time::UnscaledDeltaTime();
    // Comes before the pulse check, so the rays turn even when the spots stand still.
    if (_raysImage && _raysRotationSpeed != 0) {
        _raysImage->Transform().Rotate(Engine::Vector3::Forward(), _raysRotationSpeed * step);
    }
    if (!_pulsing) {
        return;
    }
    // The frame after a pulse reached its end begins the next one.
    if (_pulseElapsed >= _pulseSeconds) {
        BeginPulse();
    }
    // Example: a 0.2 s pulse from 1 to 1.04 with steps of 0.05 s is half done after two frames, at
    // scale 1.02. The clamp makes a long last step land on the target instead of past it.
    _pulseElapsed += step;
    const float progress =
        _pulseSeconds > 0 ? std::clamp(_pulseElapsed / _pulseSeconds, 0.0f, 1.0f) : 1.0f;
    SetSpotsScale(_pulseFrom + progress * (_pulseTo - _pulseFrom));
}

RUNTIME_RECORD_CONVERSIONS(ShiningRaysController)
ENGINE_COMPONENT_TYPE(ShiningRaysController)

}  // namespace Game
