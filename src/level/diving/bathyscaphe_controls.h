#pragma once

// The diving vehicle's screen controls: the boarding indicator over the cabin, whose ring fills
// while the hero waits and then boards or leaves on its own; the diving canvas with its one-axis
// stick, shown while the hero is inside.

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}  // namespace Loomwork::Localization

namespace Loomwork::UI {
class RoundedRectFillImage;
}  // namespace Loomwork::UI

namespace Game {

class BathyscapheBoardingIndicator final : public FactoryProduct {
public:
    // An indicator from the scene's factory over `anchor`, boarding ("boarding_key") or leaving
    // ("unboarding_key"); `completed` runs once `time` seconds have filled its ring, and the
    // indicator goes. None without a factory.
    static Engine::Ref<BathyscapheBoardingIndicator>
    Create(bool enter, Engine::SceneObject& anchor, float time, std::function<void()> completed);

    void Initialize(bool enter, Engine::SceneObject& anchor, float time,
                    std::function<void()> completed);

    // Stops the ring (its callback never runs) and gives the indicator back.
    void HideAndDestroy();

    bool Enter() const { return _enter; }

    float Progress() const { return _progress; }

    template <class Self = BathyscapheBoardingIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progress", &Self::_progressImage), Field("_text", &Self::_text),
                          Field("_canvasGroup", &Self::_canvasGroup)};
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _progressImage;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _anchor;
    std::function<void()> _completed;
    bool _enter = true;
    bool _running = false;
    float _time = 1;
    float _progress = 0;
};

class BathyscapheEnterIndicatorFactory final
    : public Factory<BathyscapheEnterIndicatorFactory, BathyscapheBoardingIndicator> {
public:
    template <class Self = BathyscapheEnterIndicatorFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// The stick: dragging moves its handle up or down within the stick's area and tells the vehicle
// the tilt, -1 (down) to 1 (up); letting go or switching it off tells 0.
class BathyscapheJoystick final : public Engine::Behaviour,
                                  public Engine::UI::IPointerDownHandler,
                                  public Engine::UI::IDragHandler,
                                  public Engine::UI::IPointerUpHandler {
public:
    Runtime::Event<float> DirectionUpdated;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    bool Moved() const { return _moved; }

    // The stick's area and handle, as the scene sets them; before the stick wakes.
    void SetArea(Engine::Ref<Engine::UI::RectTransform> area,
                 Engine::Ref<Engine::UI::RectTransform> handle) {
        _rectTransform = std::move(area);
        _stickHandle = std::move(handle);
    }

    template <class Self = BathyscapheJoystick>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectTransform", &Self::_rectTransform),
                          Field("_stickHandle", &Self::_stickHandle)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateDirection();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _stickHandle;
    bool _moved = false;
    float _maxStickTilt = 0;
    // The hint's clock: the handle dips down and back until the first drag or release.
    float _hintTime = 0;
};

class Bathyscaphe;
class BathyscapheDepthIndicator;

class BathyscapheCanvas final : public FactoryProduct {
public:
    // The canvas from the scene's factory for `bathyscaphe`, its depth scale set up for it; none
    // without a factory.
    static Engine::Ref<BathyscapheCanvas> Create(Bathyscaphe& bathyscaphe);

    // Clears the depth scale and gives the canvas back.
    void Release();

    const Engine::Ref<BathyscapheJoystick>& Joystick() const { return _joystick; }

    const Engine::Ref<BathyscapheDepthIndicator>& DepthIndicator() const { return _depthIndicator; }

    template <class Self = BathyscapheCanvas>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_joystick", &Self::_joystick),
                          Field("_depthIndicator", &Self::_depthIndicator)};
    }

private:
    Engine::Ref<BathyscapheJoystick> _joystick;
    Engine::Ref<BathyscapheDepthIndicator> _depthIndicator;
};

class BathyscapheCanvasFactory final : public Factory<BathyscapheCanvasFactory, BathyscapheCanvas> {
public:
    template <class Self = BathyscapheCanvasFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// The short look through the water as the vehicle dives deep: placed before its camera, gone after
// 5 s.
class BathyscapheCameraEffect final : public Engine::Behaviour {
public:
    static constexpr float kLifeTime = 5;

    template <class Self = BathyscapheCameraEffect>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void Start() override;
    void Update() override;

private:
    float _age = 0;
};

RUNTIME_TYPE_NAME(BathyscapheCameraEffect, "Game.BathyscapheCameraEffect");
RUNTIME_TYPE_NAME(BathyscapheBoardingIndicator, "Game.BathyscapheBoardingIndicator");
RUNTIME_TYPE_NAME(BathyscapheEnterIndicatorFactory, "Game.BathyscapheEnterIndicatorFactory");
RUNTIME_TYPE_NAME(BathyscapheJoystick, "Game.BathyscapheJoystick");
RUNTIME_TYPE_NAME(BathyscapheCanvas, "Game.BathyscapheCanvas");
RUNTIME_TYPE_NAME(BathyscapheCanvasFactory, "Game.BathyscapheCanvasFactory");

// The conversions of the controls' fields compile once, in bathyscaphe_controls.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheCameraEffect);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheCameraEffect);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheBoardingIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheBoardingIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheEnterIndicatorFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheEnterIndicatorFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheJoystick);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheJoystick);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheCanvas);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheCanvas);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheCanvasFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheCanvasFactory);

}  // namespace Game
