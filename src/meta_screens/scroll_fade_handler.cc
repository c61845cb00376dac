/*
 * Sizes up to four edge faders from how far the scrolled content extends past the view. Awake
 * measures the faders, subscribes to scrolling and runs one pass; a scroll event repeats that
 * pass. The pass ignores the event's position and reads the rects afresh, so it can also be called
 * directly.
 */
#include "meta_screens/scroll_fade_handler.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

using Axis = Engine::UI::RectTransform::Axis;

float SizeOf(const Engine::Ref<Engine::UI::RectTransform>& rect, Axis axis) {
    if (!rect) {
        return 0;
    }
    const Engine::Rect box = rect->Rect();
    return axis == Axis::Vertical ? box.height : box.width;
}

void Resize(const Engine::Ref<Engine::UI::RectTransform>& fader, Axis axis, float size,
            float fullSize) {
    if (fader) {
        // The inner max keeps the upper bound from dropping below zero, since std::clamp requires
        // ordered bounds.
        fader->SetSizeWithCurrentAnchors(axis, std::clamp(size, 0.0f, std::max(fullSize, 0.0f)));
    }
}

}  // namespace

void ScrollFadeHandler::Awake() {
    _scrollRectRT = _scrollRect
                        ? _scrollRect->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                        : Engine::Ref<Engine::UI::RectTransform>();
    // Measure before the first RecalculateFadersSize, which overwrites these sizes; read later, a
    // shrunken fader would become its own maximum.
    _topFaderSize = SizeOf(_topFaderRT, Axis::Vertical);
    _bottomFaderSize = SizeOf(_bottomFaderRT, Axis::Vertical);
    _leftFaderSize = SizeOf(_leftFaderRT, Axis::Horizontal);
    _rightFaderSize = SizeOf(_rightFaderRT, Axis::Horizontal);
    if (_scrollRect) {
        _scrolled = _scrollRect->OnValueChanged.Subscribe(
            [this](Engine::Vector2 position) { RecalculateFadersSize(position); });
    }
    RecalculateFadersSize({});
}

void ScrollFadeHandler::RecalculateFadersSize(const Engine::Vector2& /*position*/) {
    if (!_contentRT || !_scrollRectRT) {
        return;
    }
    const Engine::Vector2 offset = _contentRT->AnchoredPosition();
    const Engine::Rect content = _contentRT->Rect();
    const Engine::Rect view = _scrollRectRT->Rect();
    Resize(_topFaderRT, Axis::Vertical, offset.y, _topFaderSize);
    // Content 1000, view 400 and offset 580 leave 20 hidden below, so an 80 high fader shrinks to
    // 20. Content shorter than the view goes negative and clamps to 0.
    Resize(_bottomFaderRT, Axis::Vertical, content.height - view.height - offset.y,
           _bottomFaderSize);
    // Content moved left has a negative x, so -30 means 30 hidden on the left.
    Resize(_leftFaderRT, Axis::Horizontal, -offset.x, _leftFaderSize);
    Resize(_rightFaderRT, Axis::Horizontal, content.width - view.width + offset.x, _rightFaderSize);
}

void ScrollFadeHandler::OnDestroy() {
    _scrolled.Reset();
}

RUNTIME_RECORD_CONVERSIONS(ScrollFadeHandler)

}  // namespace Game
