#pragma once

// The overlay of arrows at the screen's edge for targets in the world that are off the screen,
// each pointing from the hero towards its target. The island's location markers controller opens
// it with the list of targets it keeps (shared: targets it marks later show too) and closes it
// when it goes. After every frame marker i follows target i: hidden while the target is on the
// screen (or gone), else placed at the target's viewport point clamped to the screen's inner
// range, jumping there as it appears and gliding at its speed while it stays. Markers are made
// from the template as needed and only hidden, never destroyed, while the screen lives.
//
// Marker: the arrow; while shown it pulses (a wait, then a scale to 1.1 and back, endlessly).

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "hud/base_animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class Marker final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

    const Engine::Ref<Engine::UI::RectTransform>& RotatePart() const { return _rotatePart; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> rectTransform,
                  Engine::Ref<Engine::UI::RectTransform> rotatePart,
                  Sunmeadow::Utils::TweenAnimationInfo pulse, float delayBetweenScale) {
        _rectTransform = std::move(rectTransform);
        _rotatePart = std::move(rotatePart);
        _tweenAnimationInfo = std::move(pulse);
        _delayBetweenScale = delayBetweenScale;
    }

    template <class Self = Marker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectTransform", &Self::_rectTransform),
                          Field("_rotatePart", &Self::_rotatePart),
                          Field("_tweenAnimationInfo", &Self::_tweenAnimationInfo),
                          Field("_delayBetweenScale", &Self::_delayBetweenScale)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _rotatePart;
    Sunmeadow::Utils::TweenAnimationInfo _tweenAnimationInfo;
    float _delayBetweenScale = 0;
};

RUNTIME_TYPE_NAME(Marker, "Game.Marker")

struct MarkersScreenInput {
    using Targets = std::vector<Engine::Ref<Engine::SceneObject>>;

    // The hero's object.
    Engine::Ref<Engine::SceneObject> player;
    Engine::Ref<Engine::Camera> camera;
    // The opener's own list, read every frame.
    std::shared_ptr<const Targets> targets;
    // The opener; without one the screen closes at once.
    const void* id = nullptr;
};

class MarkersScreen final : public Loomwork::UI::UIScreen<MarkersScreen, MarkersScreenInput> {
public:
    using Input = MarkersScreenInput;

    void Close() { UIScreen::Close(Loomwork::UI::UntypedScreenValue{}); }

    using UIScreen::Close;

    // The island shows the markers by itself while storages are full.
    bool IsOverlay() const override { return true; }

    // Every marker made so far, shown or hidden, in target order.
    const std::vector<Engine::Ref<Marker>>& Markers() const { return _markers; }

    // Raised after each frame's update of the markers.
    static Runtime::Event<const MarkersScreen&>& MarkersUpdated();

    using UIScreen::SetParts;

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> canvasRect, Engine::Ref<Marker> marker,
                  Engine::Vector2 clamp, float markerSpeed) {
        _canvasRect = std::move(canvasRect);
        _markerTemplate = std::move(marker);
        _rect = clamp;
        _markerSpeed = markerSpeed;
    }

    template <class Self = MarkersScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasRect", &Self::_canvasRect),
                          Field("_markerTemplate", &Self::_markerTemplate),
                          Field("_rect", &Self::_rect), Field("_markerSpeed", &Self::_markerSpeed)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void LateUpdate() override;

private:
    void UpdateMarker(Marker& marker, const Engine::SceneObject* target) const;

    Engine::Ref<Engine::UI::RectTransform> _canvasRect;
    Engine::Ref<Marker> _markerTemplate;
    // The lower and upper clamp of viewport coordinates, on both axes.
    Engine::Vector2 _rect{0.05f, 0.95f};
    float _markerSpeed = 1000;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _player;
    std::shared_ptr<const Input::Targets> _targets;
    std::vector<Engine::Ref<Marker>> _markers;
};

RUNTIME_TYPE_NAME(MarkersScreen, "Game.MarkersScreen")

// The conversions of the components' fields compile once, in markers_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Marker);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Marker);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MarkersScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MarkersScreen);

}  // namespace Game
