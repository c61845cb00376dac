/*
 * Swaps the height of a button between a resting value, measured on waking, and a pressed one
 * while the pointer is down.
 */
#include "ui/widgets/clickable_loom_button.h"

#include "platform/engine/scene_object.h"

namespace Loomwork::UI {

namespace {

constexpr float kPressedHeightDrop = 15;

}  // namespace

// Derives the pressed height from the current one: 100 gives 85. Waking leaves that value alone.
void ClickableLoomButton::Reset() {
    LoomButton::Reset();
    _transform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    _pressedHeight = _transform->Rect().height - kPressedHeightDrop;
}

void ClickableLoomButton::Awake() {
    _transform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    _initHeight = _transform->Rect().height;
}

// The height changes before the base class handles the press, so its handlers already see the
// pressed size.
void ClickableLoomButton::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    SetHeight(_pressedHeight);
    LoomButton::OnPointerDown(eventData);
}

void ClickableLoomButton::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    SetHeight(_initHeight);
    LoomButton::OnPointerUp(eventData);
}

void ClickableLoomButton::SetHeight(float height) {
    _transform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
}

}  // namespace Loomwork::UI
