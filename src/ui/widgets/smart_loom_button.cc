/*
 * Stores the released geometry once in Start and works out the held and released rectangles from
 * those values, so repeated presses do not add up. Both pointer handlers move the face first and
 * then pass the event to the base button. A layout group takes precedence: with one, Show returns
 * before it reaches the rectangles.
 */
#include "ui/widgets/smart_loom_button.h"

#include "platform/engine/scene_object.h"

namespace Loomwork::UI {

void SmartLoomButton::Start() {
    if (_parts.side && _parts.top) {
        _offsetMax = _parts.side->OffsetMax();
        _offsetMin = _parts.side->OffsetMin();
        _delta = _parts.top->OffsetMin().y - _parts.side->OffsetMin().y;
    }
    if (_parts.layout) {
        _layoutTransform = _parts.layout->SceneObject()->GetComponent<Engine::UI::RectTransform>();
        _originalPadding = _parts.layout->Padding().bottom;
    }
}

void SmartLoomButton::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    Show(true);
    LoomButton::OnPointerDown(eventData);
}

void SmartLoomButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    Show(false);
    LoomButton::OnPointerUp(eventData);
}

void SmartLoomButton::Show(bool pressed) {
    if (const auto& layout = _parts.layout) {
        Engine::UI::RectOffset padding = layout->Padding();
        // With a top of 4 and a bottom of 12, holding sets the bottom to 4 and release puts 12
        // back. The 12 has to come from Start, since the group's own value is overwritten.
        padding.bottom = pressed ? padding.top : _originalPadding;
        layout->SetPadding(padding);
        layout->SetLayoutHorizontal();
        layout->SetLayoutVertical();
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutTransform);
        return;
    }
    if (!_parts.side || !_parts.top) {
        return;  // a button given neither a layout nor a side and a face does not sink
    }
    const Engine::Vector2 lowered{0, pressed ? -_delta : 0};
    for (const auto& frame : {_parts.background, _parts.overlay}) {
        if (frame) {
            frame->SetOffsetMax(lowered);
        }
    }
    const Engine::Vector2 sideTop = _offsetMax + lowered;
    _parts.side->SetOffsetMax(sideTop);
    // With `_delta` at 10, holding moves the face's lower edge from min y + 10 to min y and its
    // upper edge from max y to max y - 10, so it slides without changing height.
    _parts.top->SetOffsetMin(pressed ? _offsetMin : _offsetMin + Engine::Vector2{0, _delta});
    _parts.top->SetOffsetMax(sideTop);
}

}  // namespace Loomwork::UI
