#pragma once

// Pointer presses and drags as the UI event system delivers them: the interfaces of their
// receivers, and the sending of a notification to every receiver on an object (what a front
// end's event system does once it has found the object under the pointer).

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/pointer_event_data.h"

namespace Engine::UI {

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// A press and release on the same object; the event system sends it after the release, and
// not after a drag.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// A press that may start a drag, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

class PointerEvents {
public:
    PointerEvents() = delete;

    // The notification to every running component of `object` that receives it, in component
    // order; a failing receiver is logged and the others still hear it. Returns whether any
    // receiver was there.
    static bool SendPointerDown(SceneObject& object, const PointerEventData& eventData);
    static bool SendPointerUp(SceneObject& object, const PointerEventData& eventData);
    static bool SendPointerClick(SceneObject& object, const PointerEventData& eventData);
    static bool SendInitializePotentialDrag(SceneObject& object, const PointerEventData& eventData);
    static bool SendBeginDrag(SceneObject& object, const PointerEventData& eventData);
    static bool SendDrag(SceneObject& object, const PointerEventData& eventData);
    static bool SendEndDrag(SceneObject& object, const PointerEventData& eventData);
};

}  // namespace Engine::UI
