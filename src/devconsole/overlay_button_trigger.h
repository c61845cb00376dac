#pragma once

// The overlay button: a small draggable button on the console's overlay that opens a closed
// console (it never closes one; a click that ended a drag does nothing). The toolbar's "Button"
// shows or hides it. Its visibility ("OverlayButtonTrigger.Visible") and a dragged position
// ("OverlayButtonTrigger.Position") are kept across runs and win over the trigger's defaults:
// shown, 100 units in from the overlay's right and bottom edges (anchor (1, 0)). A press scales
// it to 1.1, the release back to 1.

#include <memory>

#include "devconsole/console_contracts.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

class OverlayButtonTrigger;
class ToolbarToggleButton;
class UiMovableObject;

class OverlayButtonTriggerView final : public Engine::Behaviour,
                                       public IConsoleOverlayWidget,
                                       public Engine::UI::IPointerClickHandler,
                                       public Engine::UI::IPointerDownHandler,
                                       public Engine::UI::IPointerUpHandler {
public:
    static constexpr const char* PositionKey = "OverlayButtonTrigger.Position";
    static constexpr const char* OverlayVisibleKey = "OverlayButtonTrigger.Visible";

    // The view on a new node "OverlayButtonTrigger".
    static Engine::Ref<OverlayButtonTriggerView> Create();

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override;
    bool Visible() const override;

    void SetVisible(bool visible) override { SetVisible(visible, false); }

    Engine::Vector2 Position() const;
    void SetPosition(const Engine::Vector2& position);

    // Anchors, the toolbar button, the stored or default visibility and position.
    void Init(IDevConsoleDesigner& console, const OverlayButtonTrigger& data);

    // A click that was not the end of a drag.
    Runtime::Event<> Clicked;

    const std::shared_ptr<ToolbarToggleButton>& ToolbarToggle() const { return _toolbarToggle; }

    const Engine::Ref<UiMovableObject>& MovableObject() const { return _movableObject; }

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

private:
    void SetVisible(bool value, bool keep);
    void SetPosition(const Engine::Vector2& position, const Engine::Vector2& anchor, bool keep);

    Engine::Ref<UiMovableObject> _movableObject;
    std::shared_ptr<ToolbarToggleButton> _toolbarToggle;
    Runtime::ScopedSubscription _toolbarChanged;
    Runtime::ScopedSubscription _dragEnded;
    // A drag ended since the last press: the click that follows is the drag's.
    bool _dragged = false;
};

RUNTIME_TYPE_NAME(OverlayButtonTriggerView, "Halden.DevConsole.OverlayButtonTriggerView")

class OverlayButtonTrigger final : public IDevConsoleTrigger,
                                   public std::enable_shared_from_this<OverlayButtonTrigger> {
public:
    bool VisibleByDefault() const { return _visibleByDefault; }

    const Engine::Vector2& DefaultPosition() const { return _defaultPosition; }

    const Engine::Vector2& DefaultAnchor() const { return _defaultAnchor; }

    OverlayButtonTrigger& SetVisibleByDefault(bool value) {
        _visibleByDefault = value;
        return *this;
    }

    OverlayButtonTrigger& SetDefaultPosition(const Engine::Vector2& position,
                                             const Engine::Vector2& anchor) {
        _defaultPosition = position;
        _defaultAnchor = anchor;
        return *this;
    }

    OverlayButtonTrigger& SetDefaultPosition(const Engine::Vector2& position) {
        return SetDefaultPosition(position, {0.5f, 0.5f});
    }

    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

    const Engine::Ref<OverlayButtonTriggerView>& View() const { return _view; }

private:
    bool _visibleByDefault = true;
    Engine::Vector2 _defaultPosition{-100, 100};
    Engine::Vector2 _defaultAnchor{1, 0};
    Engine::Ref<OverlayButtonTriggerView> _view;
    Runtime::ScopedSubscription _clicked;
};

}  // namespace Halden::DevConsole
