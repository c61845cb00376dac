/*
 * Turns touches and the values of the input action into handle positions, and those into events.
 * Both sources meet in UpdateHandle and Release, and the direction is read back from the handle's
 * local position, so without a handle it is zero. Awake measures the radius and subscribes before
 * OnEnable switches the action on. The hint routine places the handle directly, raising no
 * direction, and ends once a move or release has set _moved.
 */
#include "world/joystick.h"

#include <algorithm>
#include <cmath>

#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "world/location.h"
#include "world/world_component_types.h"

namespace Game {

namespace {

// The map's "Joystick" action, when the game manager has its input set.
std::shared_ptr<Engine::Input::InputAction> JoystickAction() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (!manager || !manager->InputActions()) {
        return nullptr;
    }
    return manager->InputActions()->Player().Joystick();
}

}  // namespace

void Joystick::Awake() {
    if (_stick && _stickHandle) {
        // Half the difference of the widths keeps the handle inside the base: (200 - 80) * 0.5 =
        // 60.
        _maxStickTilt = (_stick->SizeDelta().x - _stickHandle->SizeDelta().x) * 0.5f;
    }
    if (_maxStickTilt <= 0) {
        // Every direction would divide by the radius: the stick reports none instead.
        Runtime::Console::LogWarning(
            "Joystick: the handle is as wide as the stick, so it cannot tilt");
    }
    _action = JoystickAction();
    if (_action) {
        _started = _action->Started.Subscribe(
            [this](Engine::Input::InputAction&) { PointerDown.Raise(true); });
        _performed = _action->Performed.Subscribe([this](Engine::Input::InputAction& action) {
            // Scaled to the base's units, so a full deflection of 1 lands on the edge as a long
            // drag does.
            UpdateHandle(action.ReadVector2() * _maxStickTilt);
        });
        _canceled = _action->Canceled.Subscribe([this](Engine::Input::InputAction&) { Release(); });
    }
}

void Joystick::Start() {
    StartRoutine(HintRoutine());
}

void Joystick::OnEnable() {
    if (_action) {
        _action->Enable();
    }
}

void Joystick::Update() {
    // Runs on after a release; only a touch press sets it back to 0.
    _pressTimer += Engine::Time::DeltaTime();
}

void Joystick::OnDisable() {
    // Raised here and not through Release, so that switching off sends no swipe.
    DirectionUpdated.Raise(Engine::Vector2{});
    PointerDown.Raise(false);
    ShowStick(false);
    if (_action && GameManager::Instance()) {
        _action->Disable();
    }
}

void Joystick::OnDestroy() {
    _started.Reset();
    _performed.Reset();
    _canceled.Reset();
    Singleton::OnDestroy();
}

void Joystick::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (!_rectTransform || !_stick) {
        return;
    }
    const auto point = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *_rectTransform, eventData.position);
    if (!point) {
        return;
    }
    ShowStick(true);
    _stick->Transform().SetLocalPosition({point->x, point->y, 0});
    _pressed = true;
    _pressTimer = 0;
    PointerDown.Raise(true);
}

void Joystick::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (!_stick) {
        return;
    }
    // Measured in the base's own space. The base was moved under the finger on the press, so this
    // is the offset from the press point.
    if (const auto point = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *_stick, eventData.position)) {
        UpdateHandle(*point);
    }
}

void Joystick::OnPointerUp(const Engine::UI::PointerEventData&) {
    ShowStick(false);
    Release();
}

void Joystick::ShowStick(bool show) {
    if (_stick) {
        _stick->SceneObject()->SetActive(show);
    }
}

void Joystick::UpdateHandle(Engine::Vector2 point) {
    const float tilt = std::max(_maxStickTilt, 0.0f);
    // Compares squared lengths and takes a root only when the point must be pulled in: (120, 0)
    // with a radius of 60 becomes (60, 0). A radius of 0 puts the handle at the centre without
    // dividing.
    if (point.SqrMagnitude() > tilt * tilt) {
        point = tilt > 0 ? point / point.Magnitude() * tilt : Engine::Vector2{};
    }
    SetHandlePosition(point);
    _moved = true;
    DirectionUpdated.Raise(Direction(HandlePosition()));
    Moved.Raise();
}

void Joystick::Release() {
    // Read before the handle is centred, as the swipe needs the last offset.
    const Engine::Vector2 handle = HandlePosition();
    SetHandlePosition({});
    _moved = true;
    DirectionUpdated.Raise(Engine::Vector2{});
    const Engine::Vector2 direction = Direction(handle);
    // Cleared before the swipe goes out, so its listeners already see IsPressed as false.
    _pressed = false;
    if (direction != Engine::Vector2{}) {
        PointerSwipe.Raise(direction, _pressTimer);
    }
    PointerDown.Raise(false);
}

Engine::Vector2 Joystick::Direction(const Engine::Vector2& handle) const {
    return _maxStickTilt > 0 ? handle / _maxStickTilt : Engine::Vector2{};
}

Engine::Vector2 Joystick::HandlePosition() const {
    if (!_stickHandle) {
        return {};
    }
    const Engine::Vector3& position = _stickHandle->Transform().LocalPosition();
    return {position.x, position.y};
}

void Joystick::SetHandlePosition(const Engine::Vector2& position) {
    if (_stickHandle) {
        _stickHandle->Transform().SetLocalPosition({position.x, position.y, 0});
    }
}

Engine::Routine Joystick::HintRoutine() {
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    const Engine::Ref<Location>& location = Location::Instance();
    if (location && location->HideTutorial()) {
        ShowStick(false);
        _moved = true;
        Moved.Raise();
        co_return;
    }
    ShowStick(true);
    // Equal x and y shares of a diagonal as long as the radius: 60 / sqrt(2) is about 42.4 each.
    const float offset = std::max(_maxStickTilt, 0.0f) / std::sqrt(2.0f);
    float t = 0;
    while (!_moved) {
        t += Engine::Time::DeltaTime() * 3;
        // The clamp drops the negative half of the sine: the handle is fully out after about 0.52
        // s, back at 1.05 s and rests until 2.09 s.
        SetHandlePosition(Engine::Vector2{offset, offset} * std::clamp(std::sin(t), 0.0f, 1.0f));
        co_yield nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(Joystick)

void RegisterJoystickComponentTypes() {
    Engine::ComponentTypes::Register<Joystick>();
}

}  // namespace Game
