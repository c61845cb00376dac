#pragma once

// The rays behind a reward: the rays image turns about its own z axis at RaysRotationSpeed
// degrees a second while the two glow spots pulse, each pulse growing or shrinking both spots
// together to a random scale between the two bounds over 0.1 to 0.3 s (drawn from the rays' own
// generator). Both run on unscaled
// time, so a paused game still shines, and only while the component is enabled. The rays stand
// first or last among their siblings, behind or on top of the reward.

#include <random>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/rays_image.h"

namespace Game {

class ShiningRaysController final : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Ref<Loomwork::UI::RaysImage> raysImage;
        Engine::Ref<Engine::UI::Image> backgroundSpot;
        Engine::Ref<Engine::UI::Image> foregroundSpot;
    };

    void SetParts(Parts parts) {
        _raysImage = std::move(parts.raysImage);
        _backgroundSpot = std::move(parts.backgroundSpot);
        _foregroundSpot = std::move(parts.foregroundSpot);
    }

    const Engine::Ref<Loomwork::UI::RaysImage>& RaysImage() const { return _raysImage; }

    // Degrees a second; 0 stops the rays where they stand.
    float RaysRotationSpeed() const { return _raysRotationSpeed; }

    void SetRaysRotationSpeed(float speed) { _raysRotationSpeed = speed; }

    float SpotMinScale() const { return _spotMinScale; }

    float SpotMaxScale() const { return _spotMaxScale; }

    void SetSpotScales(float minScale, float maxScale) {
        _spotMinScale = minScale;
        _spotMaxScale = maxScale;
    }

    void SetRaysOnTop(bool onTop) { _raysOnTop = onTop; }

    template <class Self = ShiningRaysController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_raysImage", &Self::_raysImage),
                          Field("_backgroundSpot", &Self::_backgroundSpot),
                          Field("_foregroundSpot", &Self::_foregroundSpot),
                          Field("_spotMinScale", &Self::_spotMinScale),
                          Field("_spotMaxScale", &Self::_spotMaxScale),
                          Field("_raysRotationSpeed", &Self::_raysRotationSpeed),
                          Field("_raysOnTop", &Self::_raysOnTop)};
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void BeginPulse();
    float DrawBetween(float low, float high);
    void SetSpotsScale(float scale);

    Engine::Ref<Loomwork::UI::RaysImage> _raysImage;
    Engine::Ref<Engine::UI::Image> _backgroundSpot;
    Engine::Ref<Engine::UI::Image> _foregroundSpot;
    float _spotMinScale = 0.95f;
    float _spotMaxScale = 1.05f;
    float _raysRotationSpeed = 30;
    bool _raysOnTop = false;
    // The running pulse: whether the spots pulse at all (decided when enabled), its bounds,
    // length and the time into it.
    bool _pulsing = false;
    float _pulseFrom = 1;
    float _pulseTo = 1;
    float _pulseSeconds = 0;
    float _pulseElapsed = 0;
    // The pulses draw from a generator of their own, so that a reward's rays leave the game's
    // shared draws (drops, catches, spawns) as they would have fallen without them.
    std::minstd_rand _random{0x5eedu};
};

RUNTIME_TYPE_NAME(ShiningRaysController, "Game.ShiningRaysController");

// The conversions of the component's fields compile once, in shining_rays_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShiningRaysController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShiningRaysController);

}  // namespace Game
