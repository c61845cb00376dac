/*
 * Measures each drag from its starting point and raises the swipe event at most once, with a flag
 * that the start and end of a drag both clear.
 */
#include "ui/widgets/ui_element_swipe.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UiElementSwipe::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    _swipeDetected = false;
    _startDragPosition = eventData.position;
}

void UiElementSwipe::OnDrag(const Engine::UI::PointerEventData& eventData) {
    if (_swipeDetected) {
        return;
    }
    const Engine::Vector2 delta = eventData.position - _startDragPosition;
    // Strictly further: at the default 10, a move of (6, 8) is exactly 10 long and not yet a
    // swipe.
    if (delta.Magnitude() > _swipeDetectionThreshold) {
        // Set before raising, so a listener that throws cannot cause a second swipe in the same
        // drag.
        _swipeDetected = true;
        OnSwipeDetected.Raise(delta);
    }
}

void UiElementSwipe::OnEndDrag(const Engine::UI::PointerEventData& /*eventData*/) {
    _swipeDetected = false;
}

RUNTIME_RECORD_CONVERSIONS(UiElementSwipe)
ENGINE_COMPONENT_TYPE(UiElementSwipe)

}  // namespace Game
