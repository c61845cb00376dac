#pragma once

// The clan lists' pull loader: a ring of dots that follows a pull from either end of the list
// (coming in from outside the viewport as the pull grows, turning half a circle and blending from
// the starting to the ending colour) and spins while the pulled fetch runs, until hidden.

#include <numbers>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Clans {

struct PullToRefreshDotsSettings {
    float _radius = 50;
    Engine::Color _startingColor{1, 1, 1, 0};
    Engine::Color _endingColor{1, 1, 1, 1};
    // Radians a second.
    float _loadRotationSpeed = 3;
    float _backDistance = 100;
    float _forwardDistance = 100;
    Engine::Ease _easeIn = Engine::Ease::InSine;
    Engine::Ease _easeOut = Engine::Ease::OutSine;
    float _outTime = 0.5f;

    template <class Self = PullToRefreshDotsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_radius", &Self::_radius),
                          Field("_startingColor", &Self::_startingColor),
                          Field("_endingColor", &Self::_endingColor),
                          Field("_loadRotationSpeed", &Self::_loadRotationSpeed),
                          Field("_backDistance", &Self::_backDistance),
                          Field("_forwardDistance", &Self::_forwardDistance),
                          Field("_easeIn", &Self::_easeIn),
                          Field("_easeOut", &Self::_easeOut),
                          Field("_outTime", &Self::_outTime)};
    }
};

class PullToRefreshControl final : public Engine::Behaviour {
public:
    // The pull's power, positive from the list's start, negative from its end; 1 is a full pull.
    void OnPull(float power);
    void OnRefreshCancelled();

    void StartRotation() { _rotate = true; }

    void StopRotation() { _rotate = false; }

    // The dots fade back to the starting colour.
    void Hide();

    bool IsRotating() const { return _rotate; }

    // How far the dots have blended from the starting to the ending colour, 0 to 1.
    float Blend() const { return _blend; }

    void SetParts(Engine::Ref<Engine::UI::RectTransform> viewport,
                  std::vector<Engine::Ref<Engine::UI::Image>> dots,
                  PullToRefreshDotsSettings settings) {
        _viewport = std::move(viewport);
        _dots = std::move(dots);
        _settings = settings;
    }

    template <class Self = PullToRefreshControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewport", &Self::_viewport), Field("_dots", &Self::_dots),
                          Field("_settings", &Self::_settings)};
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetPositions(float x, float y, float shift);
    void SetColor(const Engine::Color& color);

    Engine::Ref<Engine::UI::RectTransform> _viewport;
    std::vector<Engine::Ref<Engine::UI::Image>> _dots;
    PullToRefreshDotsSettings _settings;
    Engine::Vector2 _lastPosition{0, 0};
    bool _rotate = false;
    float _lastShift = 0;
    Engine::Color _color;
    float _blend = 0;
};

RUNTIME_TYPE_NAME(PullToRefreshControl, "Game.Clans.PullToRefreshControl");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PullToRefreshControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PullToRefreshControl);

}  // namespace Game::Clans
