/*
 * Fills a ring over an anchor and then calls back, turns drags on a one-axis stick into a
 * direction, and times out a short camera effect. Indicators and canvases come from scene
 * factories through their Create functions, which return null without a factory, so callers must
 * check. Results leave by two ways: the indicator's completion callback, run at most once per
 * Initialize, and the stick's DirectionUpdated event.
 */
#include "level/diving/bathyscaphe_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "level/diving/bathyscaphe_readouts.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

// --- BathyscapheBoardingIndicator ---

Engine::Ref<BathyscapheBoardingIndicator>
BathyscapheBoardingIndicator::Create(bool enter, Engine::SceneObject& anchor, float time,
                                     std::function<void()> completed) {
    const Engine::Ref<BathyscapheEnterIndicatorFactory>& factory =
        BathyscapheEnterIndicatorFactory::Instance();
    Engine::Ref<BathyscapheBoardingIndicator> indicator = factory ? factory->Create() : nullptr;
    if (indicator) {
        indicator->Initialize(enter, anchor, time, std::move(completed));
    }
    return indicator;
}

// Resets progress, caption, fill and alpha together, so nothing from an earlier run shows when the
// same indicator is set up again.
void BathyscapheBoardingIndicator::Initialize(bool enter, Engine::SceneObject& anchor, float time,
                                              std::function<void()> completed) {
    _enter = enter;
    _anchor = Engine::Ref<Engine::SceneObject>::From(&anchor);
    _time = time;
    _completed = std::move(completed);
    _progress = 0;
    _running = true;
    if (_text) {
        _text->SetKey(enter ? "boarding_key" : "unboarding_key");
    }
    if (_progressImage) {
        _progressImage->SetFillAmount(0);
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
}

void BathyscapheBoardingIndicator::HideAndDestroy() {
    _running = false;
    _completed = nullptr;
    _anchor = {};
    Destroy();
}

void BathyscapheBoardingIndicator::Update() {
    if (!_running) {
        return;
    }
    // A time of 0 or less fills the ring on the first frame.
    _progress += _time > 0 ? Engine::Time::DeltaTime() / _time : 1;
    // Progress can overshoot on the last frame, so the fill is capped. With a time of 2 s, a 0.5 s
    // frame adds 0.25.
    if (_progressImage) {
        _progressImage->SetFillAmount(std::min(_progress, 1.0f));
    }
    if (_progress >= 1) {
        // Moved to a local first because HideAndDestroy clears the member. Running it last lets
        // the callback create another indicator after this one has let go of its state.
        std::function<void()> completed = std::move(_completed);
        HideAndDestroy();
        if (completed) {
            completed();
        }
    }
}

// Follows the anchor's world position every frame; once HideAndDestroy has cleared the anchor, the
// indicator is left where it was.
void BathyscapheBoardingIndicator::LateUpdate() {
    if (!_anchor) {
        return;
    }
    if (auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, _anchor->Transform().Position());
    }
}

// Being switched off midway cancels the wait: the callback is dropped unrun, and enabling again
// stays idle until the next Initialize.
void BathyscapheBoardingIndicator::OnDisable() {
    _running = false;
    _completed = nullptr;
}

// --- BathyscapheJoystick ---

void BathyscapheJoystick::Awake() {
    if (_rectTransform && _stickHandle) {
        // The handle's free travel to each side of the centre: an area 300 high with a handle 100
        // high gives 100. Measured once, on waking.
        _maxStickTilt = (_rectTransform->Rect().height - _stickHandle->Rect().height) * 0.5f;
    }
    if (_maxStickTilt <= 0) {
        Runtime::Console::LogError("The diving stick has no room to tilt: it steers nothing.");
    }
}

// A press alone neither moves the handle nor ends the hint; the first drag or release does.
void BathyscapheJoystick::OnPointerDown(const Engine::UI::PointerEventData&) {}

void BathyscapheJoystick::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (!_rectTransform || !_stickHandle) {
        return;
    }
    const std::optional<Engine::Vector2> local =
        Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_rectTransform,
                                                                             eventData.position);
    if (!local) {
        return;
    }
    // std::clamp needs its low bound no higher than its high one, so a negative tilt becomes 0 and
    // pins the handle to the centre.
    const float tilt = std::max(_maxStickTilt, 0.0f);
    // Sideways movement is dropped. With a tilt of 100, a drag to y = 150 stops at 100 and sends
    // 1; one to y = -50 sends -0.5.
    _stickHandle->Transform().SetLocalPosition({0, std::clamp(local->y, -tilt, tilt), 0});
    UpdateDirection();
}

// Centres the handle before the direction is read from it, so letting go sends 0.
void BathyscapheJoystick::OnPointerUp(const Engine::UI::PointerEventData&) {
    if (_stickHandle) {
        _stickHandle->Transform().SetLocalPosition({});
    }
    UpdateDirection();
}

void BathyscapheJoystick::Update() {
    if (_moved || !_stickHandle) {
        return;
    }
    _hintTime += 3 * Engine::Time::DeltaTime();
    // Only the positive half of the sine shows: the handle dips for about 1 s, then rests at the
    // centre for about 1 s. No direction is raised, so the hint steers nothing.
    const float dip = std::clamp(std::sin(_hintTime), 0.0f, 1.0f);
    _stickHandle->Transform().SetLocalPosition({0, -_maxStickTilt * dip, 0});
}

// Listeners would otherwise keep the last tilt, since no release need arrive once the stick is
// off.
void BathyscapheJoystick::OnDisable() {
    DirectionUpdated.Raise(0.0f);
}

void BathyscapheJoystick::UpdateDirection() {
    _moved = true;
    // A stick without room sends 0, never a division by it.
    const float direction = _maxStickTilt > 0 && _stickHandle
                                ? _stickHandle->Transform().LocalPosition().y / _maxStickTilt
                                : 0.0f;
    DirectionUpdated.Raise(direction);
}

// --- BathyscapheCanvas ---

Engine::Ref<BathyscapheCanvas> BathyscapheCanvas::Create(Bathyscaphe& bathyscaphe) {
    const Engine::Ref<BathyscapheCanvasFactory>& factory = BathyscapheCanvasFactory::Instance();
    Engine::Ref<BathyscapheCanvas> canvas = factory ? factory->Create() : nullptr;
    if (canvas && canvas->_depthIndicator) {
        canvas->_depthIndicator->Initialize(bathyscaphe);
    }
    return canvas;
}

// The depth indicator is detached from the vehicle before the canvas goes, undoing the Initialize
// in Create.
void BathyscapheCanvas::Release() {
    if (_depthIndicator) {
        _depthIndicator->Deinitialize();
    }
    Destroy();
}

// --- BathyscapheCameraEffect ---

void BathyscapheCameraEffect::Start() {
    // The offset is relative to the parent, so the effect has to hang under its camera for this to
    // place it in view.
    Transform().SetLocalPosition({0, -3.2f, 8.6f});
}

void BathyscapheCameraEffect::Update() {
    _age += Engine::Time::DeltaTime();
    if (_age >= kLifeTime) {
        // Removes the whole scene object, not just this component.
        Engine::Object::Destroy(SceneObject().Get());
    }
}

// The header declares these as defined elsewhere; a component added there needs its pair here.
RUNTIME_RECORD_CONVERSIONS(BathyscapheCameraEffect)
ENGINE_COMPONENT_TYPE(BathyscapheCameraEffect)
RUNTIME_RECORD_CONVERSIONS(BathyscapheBoardingIndicator)
ENGINE_COMPONENT_TYPE(BathyscapheBoardingIndicator)
RUNTIME_RECORD_CONVERSIONS(BathyscapheEnterIndicatorFactory)
ENGINE_COMPONENT_TYPE(BathyscapheEnterIndicatorFactory)
RUNTIME_RECORD_CONVERSIONS(BathyscapheJoystick)
ENGINE_COMPONENT_TYPE(BathyscapheJoystick)
RUNTIME_RECORD_CONVERSIONS(BathyscapheCanvas)
ENGINE_COMPONENT_TYPE(BathyscapheCanvas)
RUNTIME_RECORD_CONVERSIONS(BathyscapheCanvasFactory)
ENGINE_COMPONENT_TYPE(BathyscapheCanvasFactory)

}  // namespace Game
