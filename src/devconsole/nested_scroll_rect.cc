/*
 * Scrolls its content along the enabled axes and hands drags along a disabled axis to other
 * components, typically an enclosing scroll view. The choice is made once, when a drag begins, and
 * holds until it ends, so a gesture never switches receiver halfway. PassOn delivers the forwarded
 * events to the handlers LinkedHandlers finds: the linked components first, otherwise the nearest
 * parent with a scroll view. The rect's own drag events are raised in both cases.
 */
#include "devconsole/nested_scroll_rect.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

namespace {

using Engine::UI::PointerEventData;

// Tells whether a component is worth keeping as a receiver. It accepts pointer handlers too,
// although PassOn sends only the four drag events and checks for the matching interface each time.
bool IsUiEventHandler(Engine::Component& component) {
    return dynamic_cast<Engine::UI::IInitializePotentialDragHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IBeginDragHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IDragHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IEndDragHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IPointerDownHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IPointerUpHandler*>(&component) != nullptr
           || dynamic_cast<Engine::UI::IPointerClickHandler*>(&component) != nullptr;
}

// The scroll view on `object`, of either kind.
Engine::Ref<Engine::Component> ScrollViewOn(const Engine::SceneObject& object) {
    if (auto nested = object.GetComponent<NestedScrollRect>()) {
        return nested;
    }
    if (auto scroll = object.GetComponent<Engine::UI::ScrollRect>()) {
        return scroll;
    }
    return {};
}

// Casts across from the component to the handler interface and does nothing when the component
// does not implement it.
template <class Handler, class Call>
void CallIf(Engine::Component& component, Call call) {
    if (auto* handler = dynamic_cast<Handler*>(&component)) {
        call(*handler);
    }
}

}  // namespace

Engine::Vector2 NestedScrollRect::NormalizedPosition() const {
    if (!_content || !_viewport) {
        return {};
    }
    const Engine::Vector2 overflow = _content->Rect().Size() - _viewport->Rect().Size();
    const Engine::Vector2 at = _content->AnchoredPosition();
    // The content's top-left sits at the viewport's top-left at (0, 1); it moves left and up.
    const float x = overflow.x > 0 ? -at.x / overflow.x : 0;
    // With content 300 high in a viewport of 100 the overflow is 200: an offset of 50 gives 0.75
    // and an offset of 200, the end, gives 0. An axis on which the content fits reports 0.
    const float y = overflow.y > 0 ? 1 - at.y / overflow.y : 0;
    return {x, y};
}

void NestedScrollRect::ScrollToEnd() {
    if (!_content || !_viewport) {
        return;
    }
    const float contentHeight = _content->Rect().height;
    const float viewportHeight = _viewport->Rect().height;
    // Content that fits has no end to scroll to and stays where it is. Otherwise 300 in 100 is
    // placed at y = 200, and x goes back to 0.
    if (contentHeight > viewportHeight) {
        SetContentPosition({0, contentHeight - viewportHeight});
    }
}

// Does not test _content itself; ScrollToEnd and OnDrag do so before calling. Going through here
// keeps listeners informed of each move.
void NestedScrollRect::SetContentPosition(const Engine::Vector2& position) {
    _content->SetAnchoredPosition(position);
    ScrollPositionChanged.Raise(NormalizedPosition());
}

void NestedScrollRect::OnInitializePotentialDrag(const PointerEventData& eventData) {
    // Passed on unconditionally, because the direction of the gesture is not known before
    // OnBeginDrag.
    PassOn(Kind::PotentialDrag, eventData);
    InitializePotentialDrag.Raise(eventData);
}

void NestedScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    _isDragging = true;
    const float dx = std::abs(eventData.delta.x);
    const float dy = std::abs(eventData.delta.y);
    // In a rect that scrolls only vertically, a first delta of (8, 3) is passed on and (3, 8) is
    // kept. Equal parts are kept too, and with both axes enabled nothing is passed on.
    _retranslated = (!_horizontal && dx > dy) || (!_vertical && dx < dy);
    if (_retranslated) {
        PassOn(Kind::BeginDrag, eventData);
    }
    BeginDrag.Raise(eventData);
}

void NestedScrollRect::OnDrag(const PointerEventData& eventData) {
    if (_retranslated) {
        PassOn(Kind::Drag, eventData);
    } else if (_content) {
        // Movement along a disabled axis is dropped, so a slanted drag cannot push the content
        // sideways.
        const Engine::Vector2 step{_horizontal ? eventData.delta.x : 0,
                                   _vertical ? eventData.delta.y : 0};
        SetContentPosition(_content->AnchoredPosition() + step);
    }
    Drag.Raise(eventData);
}

void NestedScrollRect::OnEndDrag(const PointerEventData& eventData) {
    _isDragging = false;
    // The flag is cleared only after this, so that receivers that got the beginning of the drag
    // also get its end.
    if (_retranslated) {
        PassOn(Kind::EndDrag, eventData);
    }
    _retranslated = false;
    EndDrag.Raise(eventData);
}

// Finds the receivers on first use and keeps them. Only a successful search is kept: after a
// failure the result is empty, and the next call searches and warns again.
const std::optional<std::vector<Engine::Ref<Engine::Component>>>&
NestedScrollRect::LinkedHandlers() {
    if (_linkedHandlers) {
        return _linkedHandlers;
    }
    if (!_linkedComponents.empty()) {
        std::vector<Engine::Ref<Engine::Component>> handlers;
        for (const Engine::Ref<Engine::Component>& component : _linkedComponents) {
            // Entries may be empty or handle no UI events; both kinds are left out.
            if (component && IsUiEventHandler(*component)) {
                handlers.push_back(component);
            }
        }
        // When no linked component qualifies, the warning is logged and the search goes on among
        // the parents.
        if (!handlers.empty()) {
            _linkedHandlers = std::move(handlers);
            return _linkedHandlers;
        }
        Runtime::Console::LogWarning(
            "The linked components hold no component that handles UI events.");
    }
    // Starts above this object, so the rect cannot pick itself, and stops at the nearest parent
    // that has a scroll view.
    for (const Engine::Transform* each = Transform().Parent(); each != nullptr;
         each = each->Parent()) {
        const Engine::SceneObject& object = *each->SceneObject();
        const Engine::Ref<Engine::Component> scroll = ScrollViewOn(object);
        if (!scroll) {
            continue;
        }
        std::vector<Engine::Ref<Engine::Component>> handlers{scroll};
        for (const std::shared_ptr<Engine::Component>& component : object.Components()) {
            if (IsUiEventHandler(*component)) {
                handlers.emplace_back(component);
            }
        }
        _linkedHandlers = std::move(handlers);
        return _linkedHandlers;
    }
    Runtime::Console::LogWarning("No parent object has a scroll view.");
    Runtime::Console::LogWarning("Failed to get LinkedComponents");
    return _linkedHandlers;
}

void NestedScrollRect::PassOn(Kind kind, const PointerEventData& eventData) {
    const auto& handlers = LinkedHandlers();
    if (!handlers) {
        return;
    }
    for (const Engine::Ref<Engine::Component>& handler : *handlers) {
        // The list is kept between gestures, so a receiver may have been destroyed since it was
        // found.
        if (!handler) {
            continue;
        }
        Engine::Component& component = *handler;
        // A receiver that is itself a nested rect applies its own axis test in OnBeginDrag, so a
        // drag can climb several levels until one keeps it.
        switch (kind) {
        case Kind::PotentialDrag:
            CallIf<Engine::UI::IInitializePotentialDragHandler>(
                component, [&](auto& each) { each.OnInitializePotentialDrag(eventData); });
            break;
        case Kind::BeginDrag:
            CallIf<Engine::UI::IBeginDragHandler>(component,
                                                  [&](auto& each) { each.OnBeginDrag(eventData); });
            break;
        case Kind::Drag:
            CallIf<Engine::UI::IDragHandler>(component,
                                             [&](auto& each) { each.OnDrag(eventData); });
            break;
        case Kind::EndDrag:
            CallIf<Engine::UI::IEndDragHandler>(component,
                                                [&](auto& each) { each.OnEndDrag(eventData); });
            break;
        }
    }
}

}  // namespace Halden::DevConsole
