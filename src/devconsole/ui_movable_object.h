#pragma once

// Makes a rectangle draggable inside its parent and keeps it there: every set of its position,
// and every drag step, shifts it back by what its bounds reach beyond the parent's rectangle.
// Positions are anchored positions; SetPosition(position, anchor) places the pivot `position`
// away from the parent's point `anchor` (fractions, (0, 0) bottom-left), for a rectangle whose
// anchors sit at the parent's centre (ResetTransformAnchors).

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

class UiMovableObject final : public Engine::Behaviour,
                              public Engine::UI::IBeginDragHandler,
                              public Engine::UI::IDragHandler,
                              public Engine::UI::IEndDragHandler {
public:
    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _transform; }

    void SetRectTransform(Engine::Ref<Engine::UI::RectTransform> transform) {
        _transform = std::move(transform);
    }

    bool IsDragging() const { return _isDragging; }

    Engine::Vector2 Position() const { return _transform->AnchoredPosition(); }

    // Anchors at the parent's centre, the rectangle where it stood; then clamped.
    void ResetTransformAnchors();
    void SetPosition(const Engine::Vector2& position);
    void SetPosition(const Engine::Vector2& position, const Engine::Vector2& anchor);

    // Raised when a drag ends, after IsDragging went false.
    Runtime::Event<UiMovableObject&> EndDrag;

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

private:
    void Clamp();

    Engine::Ref<Engine::UI::RectTransform> _transform;
    Engine::Vector2 _offset;
    bool _isDragging = false;
};

RUNTIME_TYPE_NAME(UiMovableObject, "Halden.DevConsole.UiMovableObject")

}  // namespace Halden::DevConsole
