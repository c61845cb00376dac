/*
 * Converts between the content's anchored position and a normalised position, using the content's
 * size minus the viewport's as the range on each axis. Setters and drags write the anchored
 * position first and then raise OnValueChanged with the value read back from it. No normalised
 * value is stored, so moving or resizing the content elsewhere changes what the getters return
 * without an event.
 */
#include "platform/engine/ui/scroll_rect.h"

#include "platform/engine/scene_object.h"

namespace Engine::UI {

Ref<RectTransform> ScrollRect::Viewport() const {
    return _viewport.IsSet() ? _viewport : SceneObject()->GetComponent<RectTransform>();
}

namespace {

// How far the content can move down its viewport; zero or less when it cannot.
float VerticalRange(const ScrollRect& view) {
    if (!view.Content().IsSet()) {
        return 0;
    }
    return view.Content()->Rect().height - view.Viewport()->Rect().height;
}

// How far the content can move along its viewport; zero or less when it cannot.
float HorizontalRange(const ScrollRect& view) {
    if (!view.Content().IsSet()) {
        return 0;
    }
    return view.Content()->Rect().width - view.Viewport()->Rect().width;
}

}  // namespace

float ScrollRect::HorizontalNormalizedPosition() const {
    const float range = HorizontalRange(*this);
    if (range <= 0) {
        return 0;
    }
    // The content moves left as the value grows: with a range of 200, x = -50 reads 0.25.
    return -_content->AnchoredPosition().x / range;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const float range = HorizontalRange(*this);
    if (range <= 0) {
        return;
    }
    const Vector2 at = _content->AnchoredPosition();
    _content->SetAnchoredPosition({-value * range, at.y});
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    const float horizontal = HorizontalRange(*this);
    const float vertical = VerticalRange(*this);
    // With no room on either axis nothing moves and no event is raised; with room on one, the
    // other keeps its coordinate.
    if (horizontal <= 0 && vertical <= 0) {
        return;
    }
    Vector2 at = _content->AnchoredPosition();
    if (horizontal > 0) {
        at.x = -value.x * horizontal;
    }
    if (vertical > 0) {
        at.y = (1 - value.y) * vertical;
    }
    _content->SetAnchoredPosition(at);
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || !_content.IsSet()) {
        return;
    }
    Vector2 at = _content->AnchoredPosition();
    if (_horizontal) {
        at.x += eventData.delta.x;
    }
    if (_vertical) {
        at.y += eventData.delta.y;
    }
    // The position is not clamped, so a drag can carry the normalised value outside 0 to 1: with a
    // vertical range of 200, y = -20 reads 1.1.
    _content->SetAnchoredPosition(at);
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = VerticalRange(*this);
    if (range <= 0) {
        return 1;
    }
    // Vertical values run against y: with a range of 200, y = 0 reads 1 and y = 200 reads 0.
    return 1 - _content->AnchoredPosition().y / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const float range = VerticalRange(*this);
    if (range <= 0) {
        return;
    }
    const Vector2 at = _content->AnchoredPosition();
    _content->SetAnchoredPosition({at.x, (1 - value) * range});
    OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine::UI
