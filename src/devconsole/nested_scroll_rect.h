#pragma once

// A scroll view that can sit inside one scrolling the other way (a vertical list in a sideways
// pager). At the start of each drag it decides from the drag's direction whether the drag is its
// own: one that starts along an axis it cannot scroll (|dx| > |dy| without horizontal scrolling,
// |dx| < |dy| without vertical) goes on, event by event until it ends, to the linked handlers;
// a start with |dx| = |dy| stays. Press notices always go on. The linked handlers are the
// configured components that take pointer events, else every such component of the nearest
// ancestor with a scroll view, that scroll view first; found on first need and kept. Without
// any, each pass-on logs warnings ending with "Failed to get LinkedComponents" and moves
// nothing. Its own drags move the content along the axes it scrolls. Subscribers hear every
// drag event after it was handled (IsDragging already false at the end).

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {

class NestedScrollRect final : public Engine::Behaviour,
                               public Engine::UI::IInitializePotentialDragHandler,
                               public Engine::UI::IBeginDragHandler,
                               public Engine::UI::IDragHandler,
                               public Engine::UI::IEndDragHandler {
public:
    const Engine::Ref<Engine::UI::RectTransform>& Content() const { return _content; }

    void SetContent(Engine::Ref<Engine::UI::RectTransform> content) {
        _content = std::move(content);
    }

    const Engine::Ref<Engine::UI::RectTransform>& Viewport() const { return _viewport; }

    void SetViewport(Engine::Ref<Engine::UI::RectTransform> viewport) {
        _viewport = std::move(viewport);
    }

    bool Horizontal() const { return _horizontal; }

    void SetHorizontal(bool value) { _horizontal = value; }

    bool Vertical() const { return _vertical; }

    void SetVertical(bool value) { _vertical = value; }

    void SetLinkedComponents(std::vector<Engine::Ref<Engine::Component>> components) {
        _linkedComponents = std::move(components);
    }

    bool IsDragging() const { return _isDragging; }

    // (0, 0) bottom-left, (1, 1) top-right of the scrollable range; 0 on an axis the content
    // does not overflow.
    Engine::Vector2 NormalizedPosition() const;
    // Puts the content where it shows its end: its top at the viewport's top, left edge left.
    void ScrollToEnd();
    // The content's anchored position; raises ScrollPositionChanged.
    void SetContentPosition(const Engine::Vector2& position);

    Runtime::Event<const Engine::UI::PointerEventData&> InitializePotentialDrag;
    Runtime::Event<const Engine::UI::PointerEventData&> BeginDrag;
    Runtime::Event<const Engine::UI::PointerEventData&> Drag;
    Runtime::Event<const Engine::UI::PointerEventData&> EndDrag;
    Runtime::Event<Engine::Vector2> ScrollPositionChanged;

    void OnInitializePotentialDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

private:
    enum class Kind {
        PotentialDrag,
        BeginDrag,
        Drag,
        EndDrag
    };

    void PassOn(Kind kind, const Engine::UI::PointerEventData& eventData);
    // The receivers, searched while none were found.
    const std::optional<std::vector<Engine::Ref<Engine::Component>>>& LinkedHandlers();

    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    std::vector<Engine::Ref<Engine::Component>> _linkedComponents;
    std::optional<std::vector<Engine::Ref<Engine::Component>>> _linkedHandlers;
    bool _retranslated = false;
    bool _isDragging = false;
};

RUNTIME_TYPE_NAME(NestedScrollRect, "Halden.DevConsole.NestedScrollRect")

}  // namespace Halden::DevConsole
