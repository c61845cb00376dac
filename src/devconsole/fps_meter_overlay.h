#pragma once

// The frame-rate meter on the console's overlay: the frames per second of the last measurement
// interval (0.5 s) and a smoothed mean (a quarter of the gap per interval), "-" for the first
// two seconds after it is shown, then seeded with the last reading. It measures only while
// shown and starts over each time it is shown. A drag moves it inside the overlay; the
// toolbar's "FPS" button shows or hides it. Its visibility ("FpsMeter.OverlayVisible") and a
// dragged position ("FpsMeter.Position") are kept across runs and win over the defaults.
// Touching it lights its background (alpha 0.7) until two seconds after release, then fades
// over one second.

#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class FpsMeterOverlay;
class ToolbarToggleButton;
class UiMovableObject;

// The meter's frame and pointer hooks on its node.
class FpsMeterView final : public Engine::Behaviour,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler {
public:
    void SetMeter(FpsMeterOverlay* meter) { _meter = meter; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    FpsMeterOverlay* _meter = nullptr;
};

RUNTIME_TYPE_NAME(FpsMeterView, "Halden.DevConsole.FpsMeterView")

class FpsMeterOverlay final : public IConsoleOverlayWidget {
public:
    static constexpr const char* PositionKey = "FpsMeter.Position";
    static constexpr const char* OverlayVisibleKey = "FpsMeter.OverlayVisible";
    static constexpr float MeasurementInterval = 0.5f;
    static constexpr float MeanSeedDelay = 2;
    static constexpr float HighlightAlpha = 0.7f;

    // The meter's node "FpsMeterOverlay", shown, not yet initialised.
    FpsMeterOverlay();
    ~FpsMeterOverlay() override;
    FpsMeterOverlay(const FpsMeterOverlay&) = delete;
    FpsMeterOverlay& operator=(const FpsMeterOverlay&) = delete;

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override;

    bool Visible() const override { return _visible; }

    void SetVisible(bool visible) override { SetVisible(visible, false); }

    FpsMeterOverlay& SetOverlayVisibleByDefault(bool value);
    FpsMeterOverlay& SetDefaultPosition(const Engine::Vector2& position,
                                        const Engine::Vector2& anchor);
    FpsMeterOverlay& SetDefaultPosition(const Engine::Vector2& position);

    Engine::Vector2 Position() const;
    void SetPosition(const Engine::Vector2& position);

    // The toolbar button, the stored visibility and position; an initialize action.
    void Init(IDevConsoleDesigner& console);

    const std::string& PeakFpsText() const { return _peakFpsText; }

    const std::string& MeanFpsText() const { return _meanFpsText; }

    const std::shared_ptr<ToolbarToggleButton>& ToolbarToggle() const { return _toolbarToggle; }

    const Engine::Ref<UiMovableObject>& MovableObject() const { return _movableObject; }

    float BackgroundAlpha() const;

private:
    friend class FpsMeterView;

    void SetVisible(bool value, bool keep);
    void SetPosition(const Engine::Vector2& position, const Engine::Vector2& anchor, bool keep);
    void OnShown();
    void OnLateUpdate();
    void RefreshTexts();

    Engine::Ref<FpsMeterView> _view;
    Engine::Ref<UiMovableObject> _movableObject;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::UI::UIText> _peakFpsView;
    Engine::Ref<Engine::UI::UIText> _meanFpsView;
    std::shared_ptr<ToolbarToggleButton> _toolbarToggle;
    Runtime::ScopedSubscription _toolbarChanged;
    Runtime::ScopedSubscription _dragEnded;
    std::string _peakFpsText;
    std::string _meanFpsText;
    bool _initialized = false;
    bool _visible = true;
    Engine::Vector2 _position{150, 100};
    Engine::Vector2 _anchor{0, 0};
    float _backgroundNormalAlpha = 0.4f;
    float _backgroundFadeTime = 0;
    int _framesCount = 0;
    float _time = 0;
    float _lastTs = 0;
    float _meanSeedAt = 0;
    float _peakFps = 0;
    float _meanFps = 0;
    bool _isMeanFpsAvailable = false;
};

class FpsMeterOverlayExtensions {
public:
    FpsMeterOverlayExtensions() = delete;

    // A meter on the console's overlay, initialised once the console is built.
    static std::shared_ptr<FpsMeterOverlay> AddFpsMeterOverlay(IDevConsoleDesigner& console);
};

}  // namespace Halden::DevConsole
