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

}  // namespace

float ScrollRect::VerticalNormalizedPosition() const {
    const float range = VerticalRange(*this);
    if (range <= 0) {
        return 1;
    }
    return 1 - _content->AnchoredPosition().y / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const float range = VerticalRange(*this);
    if (range <= 0) {
        return;
    }
    const Vector2 at = _content->AnchoredPosition();
    _content->SetAnchoredPosition({at.x, (1 - value) * range});
}

}  // namespace Engine::UI
