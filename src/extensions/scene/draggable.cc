/*
 * Passes drag notifications to lists of handlers and remembers whether one of them cancelled. Each
 * Draggable callback goes through a snapshot of its list to the shared Invoke, and the result
 * stays until the next notification of that kind. DraggableMobile also stores the event data when
 * a drag begins, which marks the drag as active until its end.
 */
#include "extensions/scene/draggable.h"

#include <algorithm>

#include "platform/engine/scene_object.h"

namespace Loomwork {

namespace {

bool InvokeSnapshot(const DragHandlerList& list, const Engine::UI::PointerEventData& eventData) {
    // A copy: a handler may subscribe or unsubscribe while the notification runs.
    const std::vector<DragHandler> handlers(list.Handlers().begin(), list.Handlers().end());
    return DraggableExtensions::Invoke(handlers, eventData);
}

}  // namespace

DragHandler::DragHandler(Function function) : _function(std::move(function)) {
    // A std::function cannot be compared, so each one wrapped here gets a fresh number. Copies
    // share it; wrapping the same lambda twice gives two unequal handlers.
    static std::uint64_t next = 0;
    _identity = ++next;
}

bool DragHandlerList::Remove(const DragHandler& handler) {
    auto found = std::find(_handlers.begin(), _handlers.end(), handler);
    if (found == _handlers.end()) {
        return false;
    }
    _handlers.erase(found);
    return true;
}

bool DraggableExtensions::Invoke(std::span<const DragHandler> handlers,
                                 const Engine::UI::PointerEventData& eventData) {
    bool cancelled = false;
    for (const DragHandler& handler : handlers) {
        // The call stands left of the || on purpose: the other way round, a first true would skip
        // the remaining handlers.
        cancelled = handler(eventData) || cancelled;
    }
    return cancelled;
}

void Draggable::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    _isDragBeganCancelled = InvokeSnapshot(_dragBegan, eventData);
}

void Draggable::OnDrag(const Engine::UI::PointerEventData& eventData) {
    _isDraggedCancelled = InvokeSnapshot(_dragged, eventData);
}

void Draggable::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    _isDragEndedCancelled = InvokeSnapshot(_dragEnded, eventData);
}

void DraggableMobile::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    Draggable::OnBeginDrag(eventData);
    _activeDrag = eventData;
}

void DraggableMobile::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    Draggable::OnEndDrag(eventData);
    _activeDrag.reset();
}

void DraggableMobile::OnApplicationPause(bool paused) {
    if (!paused || !_activeDrag) {
        return;
    }
    // A copy: the receivers clear the stored drag.
    const Engine::UI::PointerEventData eventData = *_activeDrag;
    // Sent through the object, so its other receivers hear it too; this component's own OnEndDrag
    // clears the stored drag, and a second pause sends nothing.
    Engine::UI::PointerEvents::SendEndDrag(*SceneObject(), eventData);
}

}  // namespace Loomwork
