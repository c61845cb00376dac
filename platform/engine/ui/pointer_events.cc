/*
 * Passes pointer events to the components of one object that implement the matching handler
 * interface. Each sender gives SendToComponents a callback for its interface and returns true when
 * the resulting number is above zero. No state is kept between calls, so the order of press, drag
 * and release is the caller's to keep.
 */
#include "platform/engine/ui/pointer_events.h"

#include "platform/engine/component_messages.h"

namespace Engine::UI {

bool PointerEvents::SendPointerDown(SceneObject& object, const PointerEventData& eventData) {
    // The callback holds the event data by reference, so the data must outlive the send.
    return 0 < SendToComponents<IPointerDownHandler>(
               object,
               [&eventData](IPointerDownHandler& handler) { handler.OnPointerDown(eventData); });
}

bool PointerEvents::SendPointerUp(SceneObject& object, const PointerEventData& eventData) {
    return 0
           < SendToComponents<IPointerUpHandler>(object, [&eventData](IPointerUpHandler& handler) {
                 handler.OnPointerUp(eventData);
             });
}

// Nothing here derives a click from a press and a release; the caller decides when one happened.
bool PointerEvents::SendPointerClick(SceneObject& object, const PointerEventData& eventData) {
    return 0 < SendToComponents<IPointerClickHandler>(
               object,
               [&eventData](IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
}

// Has its own interface, so a component handling just IBeginDragHandler is not called by this.
bool PointerEvents::SendInitializePotentialDrag(SceneObject& object,
                                                const PointerEventData& eventData) {
    return 0 < SendToComponents<IInitializePotentialDragHandler>(
               object, [&eventData](IInitializePotentialDragHandler& handler) {
                   handler.OnInitializePotentialDrag(eventData);
               });
}

bool PointerEvents::SendBeginDrag(SceneObject& object, const PointerEventData& eventData) {
    return 0
           < SendToComponents<IBeginDragHandler>(object, [&eventData](IBeginDragHandler& handler) {
                 handler.OnBeginDrag(eventData);
             });
}

bool PointerEvents::SendDrag(SceneObject& object, const PointerEventData& eventData) {
    return 0 < SendToComponents<IDragHandler>(
               object, [&eventData](IDragHandler& handler) { handler.OnDrag(eventData); });
}

// Sent without checking for an earlier SendBeginDrag.
bool PointerEvents::SendEndDrag(SceneObject& object, const PointerEventData& eventData) {
    return 0 < SendToComponents<IEndDragHandler>(
               object, [&eventData](IEndDragHandler& handler) { handler.OnEndDrag(eventData); });
}

}  // namespace Engine::UI
