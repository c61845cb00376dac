#pragma once

// A scroll view: its content rectangle moves inside its viewport (the view's own rectangle when
// none is set) along the axes it scrolls on. The stand-in keeps the content, viewport, axes, the
// inertia switch and a velocity that only StopMovement clears; it places the content at a
// normalised position when asked and follows the drags a component hands it (the event system
// does not: the components beside a view decide whose drag it is), raising OnValueChanged with
// the normalised position after each move. Nothing glides by itself.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class ScrollRect final : public Behaviour {
public:
    // The normalised position after each move of the content by the view.
    Runtime::Event<Vector2> OnValueChanged;

    const Ref<RectTransform>& Content() const { return _content; }

    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }

    // The viewport, or the view's own rectangle when none is set.
    Ref<RectTransform> Viewport() const;

    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }

    bool Inertia() const { return _inertia; }

    void SetInertia(bool value) { _inertia = value; }

    bool Horizontal() const { return _horizontal; }

    void SetHorizontal(bool value) { _horizontal = value; }

    bool Vertical() const { return _vertical; }

    void SetVertical(bool value) { _vertical = value; }

    // Where the content stands along the vertical axis: 1 at its top, 0 at its bottom, read from
    // and written to the content's place under its top edge. A content no taller than the
    // viewport has nowhere to go: it reads 1 and a setting leaves it where it is.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // The same along the horizontal axis: 0 with the content's left edge at the viewport's, 1
    // with its right edge there; a content no wider than the viewport reads 0 and stays.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }

    void SetNormalizedPosition(const Vector2& value);

    const Vector2& Velocity() const { return _velocity; }

    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }

    void StopMovement() { _velocity = {0, 0}; }

    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& eventData);
    // Moves the content by the drag's delta on the axes the view scrolls on.
    void OnDrag(const PointerEventData& eventData);
    void OnEndDrag(const PointerEventData& eventData);

    template <class Self = ScrollRect>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("content", &Self::_content), Field("viewport", &Self::_viewport),
                          Field("horizontal", &Self::_horizontal),
                          Field("vertical", &Self::_vertical), Field("inertia", &Self::_inertia)};
    }

private:
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _inertia = true;
    bool _horizontal = true;
    bool _vertical = true;
    Vector2 _velocity{0, 0};
    bool _dragging = false;
};

RUNTIME_TYPE_NAME(ScrollRect, "Engine.UI.ScrollRect")

}  // namespace Engine::UI
