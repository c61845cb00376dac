/*
 * Puts a text into its box and, when it is too wide, moves it left frame by frame. Init goes
 * through ResetState, which waits a frame before Place measures both widths. The callback then
 * compares those widths to decide on scrolling, so it has to run after Place. Update does nothing
 * until that callback has set both flags.
 */
#include "hud/scroll_text.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/data_value.h"

namespace Sunmeadow {

void ScrollText::Start() {
    if (_isInitFromStart) {
        Init(true);
    }
}

void ScrollText::Init(bool isStartScrolling) {
    ResetState([this, isStartScrolling] {
        _isScrolling = isStartScrolling && _textWidth > _containerWidth;
        _isInitialized = true;
    });
}

void ScrollText::ResetState(std::function<void()> onComplete) {
    _isInitialized = false;
    _isScrolling = false;
    // A placement still waiting for its frame is dropped together with its callback, so of two
    // resets in one frame the later one's onComplete runs.
    StopRoutine(_placing);
    _placing = StartRoutine(PlaceNextFrame(std::move(onComplete)));
}

Engine::Routine ScrollText::PlaceNextFrame(std::function<void()> onComplete) {
    co_yield nullptr;
    Place();
    if (onComplete) {
        onComplete();
    }
}

Engine::UI::RectTransform* ScrollText::TextRect() const {
    if (!_textComponent) {
        return nullptr;
    }
    const auto rect = _textComponent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    return rect ? rect.Get() : nullptr;
}

void ScrollText::Place() {
    Engine::UI::RectTransform* text = TextRect();
    if (text == nullptr || !_containerRect) {
        return;
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*text);
    _textWidth = text->Rect().width;
    _containerWidth = _containerRect->Rect().width;
    const float free = _containerWidth - _textWidth;
    float x = _startScrollXoffset;
    // In a box of 100, a text of 80 leaves 20 free and goes to x = 10; one of 96 leaves 4, less
    // than the offset of 6.5, and goes to 6.5.
    if (_textWidth <= _containerWidth && _startScrollXoffset <= free) {
        x = free / 2;
    }
    text->SetAnchoredPosition({x, 0});
}

void ScrollText::Update() {
    Engine::UI::RectTransform* text = TextRect();
    if (!_isInitialized || !_isScrolling || text == nullptr) {
        return;
    }
    Engine::Vector2 at = text->AnchoredPosition();
    at.x -= _scrollSpeed * Engine::Time::DeltaTime();
    if (at.x + _textWidth < -_startScrollXoffset) {
        at.x = _containerWidth + _startScrollXoffset;
    }
    text->SetAnchoredPosition(at);
}

RUNTIME_RECORD_CONVERSIONS(ScrollText)
ENGINE_COMPONENT_TYPE(ScrollText)

}  // namespace Sunmeadow
