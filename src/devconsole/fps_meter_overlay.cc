/*
 * Builds the meter's node, counts frames on it and turns the counts into the two texts. A view
 * component on that node forwards enabling, late updates and pointer events to the meter through a
 * raw back pointer, which the meter sets and clears. Before Init the visibility and position
 * setters only record defaults; Init creates the toolbar button, subscribes to it and to the end
 * of drags, and then applies stored state or those defaults. Afterwards showing the node restarts
 * the measurement, and each late update advances the background fade before it counts the frame.
 */
#include "devconsole/fps_meter_overlay.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "devconsole/console_state_data.h"
#include "devconsole/console_utils.h"
#include "devconsole/toolbar_toggle_button.h"
#include "devconsole/ui_movable_object.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Halden::DevConsole {

namespace {

constexpr float kMeanSmoothing = 0.25f;
// Counts down in seconds even while the pointer is held, so it is large enough to keep the
// highlight at full strength through a long press.
constexpr float kPressedFadeTime = 10000;
// The fade clamps the remaining time to 0..1, so of these 3 seconds the first 2 show the full
// highlight and the last one blends back.
constexpr float kReleasedFadeTime = 3;

Engine::Ref<Engine::UI::UIText> TextNode(const char* name, Engine::Transform& parent) {
    Engine::Ref<Engine::SceneObject> node = Engine::SceneObject::Create(name, parent);
    node->AddComponent<Engine::UI::RectTransform>();
    return node->AddComponent<Engine::UI::UIText>();
}

}  // namespace

void FpsMeterView::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    // The pointer is null until SetMeter and again once the meter is destroyed; hooks that arrive
    // then do nothing.
    if (_meter != nullptr) {
        _meter->_backgroundFadeTime = kPressedFadeTime;
    }
}

void FpsMeterView::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    if (_meter != nullptr) {
        _meter->_backgroundFadeTime = kReleasedFadeTime;
    }
}

void FpsMeterView::OnEnable() {
    if (_meter != nullptr) {
        _meter->OnShown();
    }
}

void FpsMeterView::LateUpdate() {
    if (_meter != nullptr) {
        _meter->OnLateUpdate();
    }
}

FpsMeterOverlay::FpsMeterOverlay() {
    Engine::Ref<Engine::SceneObject> node = Engine::SceneObject::Create("FpsMeterOverlay");
    // The node stays inactive until it is complete: enabling it leads to OnShown, which needs the
    // view's meter set and writes to both text views at once.
    node->SetActive(false);
    auto rect = node->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({120, 50});
    _background = node->AddComponent<Engine::UI::Image>();
    _background->SetColor({0, 0, 0, _backgroundNormalAlpha});
    _movableObject = node->AddComponent<UiMovableObject>();
    _movableObject->SetRectTransform(rect);
    _peakFpsView = TextNode("PeakFps", node->Transform());
    _meanFpsView = TextNode("MeanFps", node->Transform());
    _view = node->AddComponent<FpsMeterView>();
    _view->SetMeter(this);
    node->SetActive(true);
}

FpsMeterOverlay::~FpsMeterOverlay() {
    if (_view) {
        // Cut the back pointer before destroying the node, so that no later hook of the view
        // reaches a dead meter.
        _view->SetMeter(nullptr);
        Engine::Object::Destroy(_view->SceneObject().Get());
    }
}

Engine::Ref<Engine::UI::RectTransform> FpsMeterOverlay::RectTransform() const {
    return _movableObject->RectTransform();
}

FpsMeterOverlay& FpsMeterOverlay::SetOverlayVisibleByDefault(bool value) {
    _visible = value;
    return *this;
}

FpsMeterOverlay& FpsMeterOverlay::SetDefaultPosition(const Engine::Vector2& position,
                                                     const Engine::Vector2& anchor) {
    // A default is not written to the stored state, so it cannot pass for a place the user dragged
    // the meter to.
    SetPosition(position, anchor, false);
    return *this;
}

FpsMeterOverlay& FpsMeterOverlay::SetDefaultPosition(const Engine::Vector2& position) {
    return SetDefaultPosition(position, {0.5f, 0.5f});
}

Engine::Vector2 FpsMeterOverlay::Position() const {
    // Asks the movable object, because a drag moves the node without updating _position.
    return _movableObject->Position();
}

void FpsMeterOverlay::SetPosition(const Engine::Vector2& position) {
    SetPosition(position, {0.5f, 0.5f}, false);
}

float FpsMeterOverlay::BackgroundAlpha() const {
    return _background->Color().a;
}

void FpsMeterOverlay::Init(IDevConsoleDesigner& console) {
    // The fade returns to the alpha the image has at this moment.
    _backgroundNormalAlpha = _background->Color().a;
    _toolbarToggle = ConsoleUtils::CreateToolbarToggleButton("FPS", {});
    // The handler captures this, so its subscription is held as a member of the meter.
    _toolbarChanged = _toolbarToggle->ValueChanged.Subscribe(
        [this](ToolbarToggleButton& button) { SetVisible(button.Value(), true); });
    // Without a dashboard the button still exists, just in no toolbar, so SetVisible can use it
    // either way.
    if (IConsoleDashboardDesigner* dashboard = console.Dashboard()) {
        dashboard->AddToolbarWidget(_toolbarToggle);
    }
    _movableObject->ResetTransformAnchors();
    // Position() counts from the centre, which is why a stored value is put back below with the
    // anchor {0.5, 0.5} and not with the default's _anchor.
    _dragEnded = _movableObject->EndDrag.Subscribe([](UiMovableObject& moved) {
        ConsoleStateData::SetVector2(PositionKey, moved.Position());
    });
    // Must come before the calls below: both setters return early while this is false and would
    // leave the node and the button untouched.
    _initialized = true;
    SetVisible(ConsoleStateData::GetBool(OverlayVisibleKey, _visible), false);
    if (const std::optional<Engine::Vector2> stored = ConsoleStateData::GetVector2(PositionKey)) {
        SetPosition(*stored, {0.5f, 0.5f}, false);
    } else {
        SetPosition(_position, _anchor, false);
    }
}

void FpsMeterOverlay::SetVisible(bool value, bool keep) {
    // Recorded even before Init, which uses it as the fallback when no visibility is stored.
    _visible = value;
    if (keep) {
        ConsoleStateData::SetBool(OverlayVisibleKey, value);
    }
    if (!_initialized) {
        return;
    }
    _view->SceneObject()->SetActive(value);
    _toolbarToggle->SetValue(value);
}

void FpsMeterOverlay::SetPosition(const Engine::Vector2& position, const Engine::Vector2& anchor,
                                  bool keep) {
    _position = position;
    _anchor = anchor;
    if (!_initialized) {
        return;
    }
    _movableObject->SetPosition(position, anchor);
    if (keep) {
        ConsoleStateData::SetVector2(PositionKey, _movableObject->Position());
    }
}

// Runs on each enabling of the node, so time spent hidden never enters an interval or the mean.
void FpsMeterOverlay::OnShown() {
    _framesCount = 0;
    _time = 0;
    _lastTs = Engine::Time::RealtimeSinceStartup();
    _meanSeedAt = _lastTs + MeanSeedDelay;
    _peakFps = 0;
    _meanFps = 0;
    _isMeanFpsAvailable = false;
    RefreshTexts();
}

void FpsMeterOverlay::OnLateUpdate() {
    const float now = Engine::Time::RealtimeSinceStartup();
    // Until the seed, the mean climbs from 0 and is not shown: at a steady 60 it would hold 15,
    // 26.3 and 34.7 after three intervals. The seed replaces that with the last reading.
    if (!_isMeanFpsAvailable && now >= _meanSeedAt) {
        _meanFps = _peakFps;
        _isMeanFpsAvailable = true;
        RefreshTexts();
    }
    const float frameTime = Engine::Time::UnscaledDeltaTime();
    if (_backgroundFadeTime > 0) {
        _backgroundFadeTime -= frameTime;
        Engine::Color color = _background->Color();
        // With a normal alpha of 0.4 and 0.5 s left this gives 0.4 + 0.5 * 0.3 = 0.55. The last
        // step goes to zero or below, is clamped to 0 and so lands exactly on the normal alpha.
        color.a = _backgroundNormalAlpha
                  + std::clamp(_backgroundFadeTime, 0.0f, 1.0f)
                        * (HighlightAlpha - _backgroundNormalAlpha);
        _background->SetColor(color);
    }
    ++_framesCount;
    _time += frameTime;
    if (_time < MeasurementInterval) {
        return;
    }
    // Summed frame times decide when an interval ends, but the rate uses the real time passed: 30
    // frames in 0.5 s read 60. If the clock has not moved, dividing by 1 avoids a division by
    // zero.
    const float elapsed = now - _lastTs;
    _peakFps = static_cast<float>(_framesCount) / (elapsed > 0 ? elapsed : 1);
    _meanFps += (_peakFps - _meanFps) * kMeanSmoothing;
    RefreshTexts();
    _lastTs = now;
    _framesCount = 0;
    _time = 0;
}

void FpsMeterOverlay::RefreshTexts() {
    _peakFpsText = fmt::format("{:.1f}", _peakFps);
    _meanFpsText = _isMeanFpsAvailable ? fmt::format("{:.1f}", _meanFps) : "-";
    _peakFpsView->SetText(_peakFpsText);
    _meanFpsView->SetText(_meanFpsText);
}

std::shared_ptr<FpsMeterOverlay>
FpsMeterOverlayExtensions::AddFpsMeterOverlay(IDevConsoleDesigner& console) {
    auto meter = std::make_shared<FpsMeterOverlay>();
    if (IConsoleOverlayDesigner* overlay = console.Overlay()) {
        overlay->AddWidget(meter);
    }
    // The action shares ownership of the meter, and it runs later than this call, so the caller
    // can still set defaults on the returned meter before Init reads them.
    console.AddInitializeAction([meter](IDevConsoleDesigner& designer) { meter->Init(designer); });
    return meter;
}

}  // namespace Halden::DevConsole
