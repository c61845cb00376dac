#pragma once

// A scroll view: its content rectangle moves inside its viewport (the view's own rectangle when
// none is set) along the axes it scrolls on. The stand-in keeps the content, viewport, axes and
// the inertia switch and places the content at a normalised position when asked; it moves
// nothing by itself: components beside it take the drags.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class ScrollRect final : public Behaviour {
public:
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
};

RUNTIME_TYPE_NAME(ScrollRect, "Engine.UI.ScrollRect")

}  // namespace Engine::UI
