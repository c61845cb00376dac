#pragma once

// The on-screen stick that steers the hero: a scene singleton on the HUD canvas. A press shows
// the stick's base where the finger touched, dragging moves the handle within a circle of the
// base, and the stick reports the handle's offset over that radius (a direction of length at
// most 1). The "Joystick" action of the input map's "Player" map (arrows, gamepad pad and left
// stick) drives the same handle, so every device steers through one set of events. On a level
// start the handle swings out and back as a hint until the stick is first moved.

#include <memory>
#include <tuple>
#include <utility>

#include "host/framework/singleton.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Joystick : public Loomwork::Singleton<Joystick>,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IPointerUpHandler {
public:
    // After every handle move, and once when the level skips the hint.
    Runtime::Event<> Moved;
    // The handle's offset over the tilt radius; zero on release and when switched off.
    Runtime::Event<Engine::Vector2> DirectionUpdated;
    // True when a press starts (a touch or the input action), false when it ends.
    Runtime::Event<bool> PointerDown;
    // On a release off-centre, before PointerDown(false): the released direction and the
    // seconds since the last touch press began.
    Runtime::Event<Engine::Vector2, float> PointerSwipe;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    void ShowStick(bool show);

    // The touch area, the stick's base and its handle (a child of the base).
    void SetParts(Engine::Ref<Engine::UI::RectTransform> touchArea,
                  Engine::Ref<Engine::UI::RectTransform> stick,
                  Engine::Ref<Engine::UI::RectTransform> handle) {
        _rectTransform = std::move(touchArea);
        _stick = std::move(stick);
        _stickHandle = std::move(handle);
    }

    // How far the handle travels from the base's centre, in the base's units.
    float MaxStickTilt() const { return _maxStickTilt; }

    bool IsPressed() const { return _pressed; }

    template <class Self = Joystick>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectTransform", &Self::_rectTransform),
                          Field("_stick", &Self::_stick),
                          Field("_stickHandle", &Self::_stickHandle)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The handle at `point` (in the base's space), kept within the tilt radius.
    void UpdateHandle(Engine::Vector2 point);
    void Release();
    Engine::Vector2 Direction(const Engine::Vector2& handle) const;
    Engine::Vector2 HandlePosition() const;
    void SetHandlePosition(const Engine::Vector2& position);
    Engine::Routine HintRoutine();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _stick;
    Engine::Ref<Engine::UI::RectTransform> _stickHandle;
    float _maxStickTilt = 0;
    bool _moved = false;
    bool _pressed = false;
    float _pressTimer = 0;
    // The "Joystick" action of the input map, when the game manager had one.
    std::shared_ptr<Engine::Input::InputAction> _action;
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _performed;
    Runtime::ScopedSubscription _canceled;
};

RUNTIME_TYPE_NAME(Joystick, "Game.Joystick");

// The conversions of Joystick's fields compile once, in joystick.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Joystick);

}  // namespace Game
