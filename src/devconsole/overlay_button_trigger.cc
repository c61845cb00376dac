/*
 * Builds the overlay button and ties it to the console in two stages. BindToDevConsole creates the
 * view, links its click to opening the console and queues Init, which later adds the toolbar
 * button and applies the stored or default state. Pointer events and the end of a drag meet in the
 * _dragged flag, which tells a real click from the tail of a drag. Only changes made by the user,
 * through the toolbar or by dragging, are written to ConsoleStateData.
 */
#include "devconsole/overlay_button_trigger.h"

#include <optional>

#include "devconsole/console_state_data.h"
#include "devconsole/console_utils.h"
#include "devconsole/toolbar_toggle_button.h"
#include "devconsole/ui_movable_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace Halden::DevConsole {

namespace {

constexpr float kPressedScale = 1.1f;
constexpr Engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

Engine::Ref<OverlayButtonTriggerView> OverlayButtonTriggerView::Create() {
    Engine::Ref<Engine::SceneObject> node = Engine::SceneObject::Create("OverlayButtonTrigger");
    auto rect = node->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({80, 80});
    node->AddComponent<Engine::UI::Image>();
    auto view = node->AddComponent<OverlayButtonTriggerView>();
    view->_movableObject = node->AddComponent<UiMovableObject>();
    view->_movableObject->SetRectTransform(rect);
    // Makes drags count before Init has run. The raw pointer is enough because the view itself
    // holds the subscription.
    view->_dragEnded = view->_movableObject->EndDrag.Subscribe(
        [raw = view.Get()](UiMovableObject&) { raw->_dragged = true; });
    return view;
}

Engine::Ref<Engine::UI::RectTransform> OverlayButtonTriggerView::RectTransform() const {
    return _movableObject->RectTransform();
}

bool OverlayButtonTriggerView::Visible() const {
    return SceneObject()->ActiveSelf();
}

Engine::Vector2 OverlayButtonTriggerView::Position() const {
    return _movableObject->Position();
}

void OverlayButtonTriggerView::SetPosition(const Engine::Vector2& position) {
    SetPosition(position, kCentre, false);
}

void OverlayButtonTriggerView::Init(IDevConsoleDesigner& console,
                                    const OverlayButtonTrigger& data) {
    _movableObject->ResetTransformAnchors();
    // Takes the place of the subscription made in Create, so it has to set _dragged as well as
    // store the position.
    _dragEnded = _movableObject->EndDrag.Subscribe([this](UiMovableObject& moved) {
        _dragged = true;
        ConsoleStateData::SetVector2(PositionKey, moved.Position());
    });
    _toolbarToggle = ConsoleUtils::CreateToolbarToggleButton("Button", {});
    _toolbarChanged = _toolbarToggle->ValueChanged.Subscribe(
        [this](ToolbarToggleButton& button) { SetVisible(button.Value(), true); });
    if (IConsoleDashboardDesigner* dashboard = console.Dashboard()) {
        dashboard->AddToolbarWidget(_toolbarToggle);
    }
    // Comes after the toolbar button is created so that SetVisible can bring the button's value in
    // line. Nothing is stored here, so a default stays a default until the user changes it.
    SetVisible(ConsoleStateData::GetBool(OverlayVisibleKey, data.VisibleByDefault()), false);
    if (const std::optional<Engine::Vector2> stored = ConsoleStateData::GetVector2(PositionKey)) {
        // Stored positions are put back from the centre; only the default brings its own anchor,
        // such as (-100, 100) from (1, 0).
        SetPosition(*stored, kCentre, false);
    } else {
        SetPosition(data.DefaultPosition(), data.DefaultAnchor(), false);
    }
}

void OverlayButtonTriggerView::SetVisible(bool value, bool keep) {
    SceneObject()->SetActive(value);
    // There is no toolbar button until Init, yet SetVisible may be called before that.
    if (_toolbarToggle != nullptr) {
        _toolbarToggle->SetValue(value);
    }
    if (keep) {
        ConsoleStateData::SetBool(OverlayVisibleKey, value);
    }
}

void OverlayButtonTriggerView::SetPosition(const Engine::Vector2& position,
                                           const Engine::Vector2& anchor, bool keep) {
    _movableObject->SetPosition(position, anchor);
    if (keep) {
        ConsoleStateData::SetVector2(PositionKey, _movableObject->Position());
    }
}

void OverlayButtonTriggerView::OnPointerClick(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    // IsDragging covers a click that arrives while the drag is still going on, _dragged one that
    // arrives after it ended.
    if (!_movableObject->IsDragging() && !_dragged) {
        Clicked.Raise();
    }
}

void OverlayButtonTriggerView::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    // Cleared on the press rather than on the click, so a drag that no click followed cannot
    // swallow the next real click.
    _dragged = false;
    Transform().SetLocalScale({kPressedScale, kPressedScale, kPressedScale});
}

void OverlayButtonTriggerView::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    Transform().SetLocalScale({1, 1, 1});
}

void OverlayButtonTrigger::BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) {
    _view = OverlayButtonTriggerView::Create();
    _clicked = _view->Clicked.Subscribe([&console] { console.Open(); });
    if (IConsoleOverlayDesigner* overlay = designer.Overlay()) {
        // The view belongs to its scene object, which lives as long as the application.
        overlay->AddWidget(
            std::shared_ptr<IConsoleOverlayWidget>(std::shared_ptr<void>(), _view.Get()));
    }
    // The captured pointer keeps the trigger alive until the action has run, which requires the
    // trigger to be owned by a shared_ptr. Init reads the defaults only then, so changes made
    // after binding still count.
    designer.AddInitializeAction(
        [self = shared_from_this()](IDevConsoleDesigner& each) { self->_view->Init(each, *self); });
}

}  // namespace Halden::DevConsole
